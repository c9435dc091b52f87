#pragma once

#include <memory>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/tips/TipMgr.h"
#include "platform/Random.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "support/FixedProviders.h"
#include "support/ProbeWindows.h"
#include "support/TipTestSupport.h"
#include "support/UiFixture.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// The tip windows over the real interface templates: the economy managers, a base income of
// 2 coins a second, the local ad service (no presenter: an ad stays on screen until EndAd),
// small tip tables, a fresh tip manager, and probes standing in for the mission and spin
// windows that guide tips open.
//   gifts:  1 Cash, 2 Cash, 3 GoldProduct
//   guides: 1 Mission, 2 Spin, 3 Farm, 4 Research (rest 100 s each)
//   news:   1, 2
class TipUiFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Platform::AdService::Start(true);
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        mIncome.mPerSec = 2.0;
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Platform::Random::InitState(11);
        Tips::LoadGift(Tips::GiftTable({"Cash", "Cash", "GoldProduct"}));
        Tips::LoadGuide(
            Tips::GuideTable({{"Mission", 100}, {"Spin", 100}, {"Farm", 100}, {"Research", 100}}));
        Tips::LoadNews(Tips::NewsTable(2));
        mTips = &Tandem::TipMgr::Create();
        mPictures = std::make_unique<Tips::IconFolder>(std::initializer_list<std::string>{
            "GiftIcon1", "GiftIcon2", "GiftIcon3", "Title1", "Title2", "Title3", "Title4",
            "GuideIcon1", "GuideIcon2", "GuideIcon3", "GuideIcon4", "NewsIcon1", "NewsIcon2"});
        RegisterProbe<AlphaWindow>({}, "ui/Win_MissionWindow");
        RegisterProbe<BetaWindow>({}, "ui/Win_SpinWindow");
        Tandem::EventManager::AddListener<Tandem::LGCoinFly>(this, &TipUiFixture::OnCoinFly);
    }

    void TearDown() override {
        Tandem::EventManager::RemoveListener<Tandem::LGCoinFly>(this, &TipUiFixture::OnCoinFly);
        mPictures.reset();
        Tips::ClearTables();
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        UiFixture::TearDown();
    }

    Tandem::TipGiftInfo* Gift(size_t i) const { return mTips->tipGift.infoList[i].get(); }
    Tandem::TipGuideInfo* Guide(size_t i) const { return mTips->tipGuide.infoList[i].get(); }
    Tandem::TipNewsInfo* News(size_t i) const { return mTips->tipNews.infoList[i].get(); }

    // Puts a tip on offer as its part's draw would: counted, and taken if its kind says so.
    static Tandem::TipInfo* Offer(Tandem::TipGiftInfo* tip) {
        tip->tipGift->ChangeShowCount(1);
        return tip;
    }
    static Tandem::TipInfo* Offer(Tandem::TipGuideInfo* tip) {
        tip->Use();
        tip->tipGuide->ChangeShowCount(1);
        return tip;
    }
    static Tandem::TipInfo* Offer(Tandem::TipNewsInfo* tip) {
        tip->Use();
        tip->tipNews->ChangeShowCount(1);
        return tip;
    }

    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }

    // A tap on the centre of a button, once the window's pop-in has ended.
    void TapButton(Tandem::ZrButton* button) {
        ASSERT_NE(button, nullptr);
        RunFor(0.5f);
        Platform::Vector3 c = button->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }

    void OnCoinFly(const Tandem::LGCoinFly& evt) {
        ++mFlights;
        mFlownCoins += evt.mCount;
    }

    FixedIncome mIncome;  // 2 coins a second
    Tandem::TipMgr* mTips = nullptr;
    std::unique_ptr<Tips::IconFolder> mPictures;  // every picture of the tables above
    int mFlights = 0;                             // LGCoinFly broadcasts
    int mFlownCoins = 0;                          // coins they carried
};

}  // namespace PylonTest
