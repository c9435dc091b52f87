#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/CoinBean.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/RefSpin.h"
#include "meta/spin/SpinMgr.h"
#include "persistence/LocalSave.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "support/FixedProviders.h"
#include "support/UiFixture.h"
#include "tables/D2TableMgr.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// The spin, shop and offer windows in a headless world with the interface: the data manager,
// the ad-free manager and the coin account as the launcher makes them, an income of 2.5 coins
// a second, a ready ad service, and the per-frame updates of the coin account and the window
// manager. Coin flights and toasts are recorded; clicks go through the pointer.
class ShopSpinWindowTest : public UiFixture {
protected:
    struct Flight {
        Tandem::CurrencyType currency;
        int count;
        bool operator==(const Flight&) const = default;
    };

    void SetUp() override {
        UiFixture::SetUp();
        Platform::Random::InitState(2199032);
        Platform::AdService::Start(true);
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Platform::Application::Get().AddAfterUpdateHook([this] {
            if (!mLive) return;
            Tandem::CoinMgr::Instance()->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
        mLive = true;
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
        Tandem::EventManager::AddListener<Tandem::LGCoinFly>(
            this, [this](const Tandem::LGCoinFly& e) {
                flights.push_back({e.mCurrencyType, e.mCount});
            });
    }

    void TearDown() override {
        mLive = false;
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        UiFixture::TearDown();
    }

    // Rows "Index RewardType Value Probability"; then the spin manager is made over them.
    static Tandem::SpinMgr& MakeSpin(const std::string& rows) {
        Tandem::RefSpin::cacheMap.Clear();
        Tandem::D2TableMgr::LoadByTable(
            Tandem::RefSpin::cacheMap,
            Tandem::D2TableMgr::LoadTableByText(
                "spin", "prizes\nIndex\tRewardType\tValue\tProbability\n" + rows, 2, 3));
        return Tandem::SpinMgr::Create();
    }
    // Rows "ItemId ItemType Param Value Desc"; then the shop manager is made over them.
    static Tandem::ShopMgr& MakeShop(const std::string& rows) {
        Tandem::RefShop::cacheMap.Clear();
        Tandem::D2TableMgr::LoadByTable(
            Tandem::RefShop::cacheMap,
            Tandem::D2TableMgr::LoadTableByText(
                "shop", "items\nItemId\tItemType\tParam\tValue\tDesc\n" + rows, 2, 3));
        return Tandem::ShopMgr::Create();
    }

    static Tandem::DataMgr* Data() { return Tandem::DataMgr::Instance(); }
    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }
    static void SetCoins(double coins) {
        Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(coins);
    }
    static void SetDiamonds(double diamonds) { Data()->AddDiamond(diamonds - Data()->mDiamond()); }

    // Opens window T and lets its show effect end.
    template <class T>
    T* Open() {
        Mgr().OpenWindow<T>();
        RunFor(0.35f);
        return T::Instance();
    }

    // A pointer click at the centre of `button`.
    void Click(const Tandem::ZrButton* button) {
        ASSERT_NE(button, nullptr);
        const auto* rect = button->gameObject().GetComponent<Platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Platform::Vector3 c = rect->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }

    FixedIncome mIncome{2.5};         // 2.5 coins a second unless a test changes it
    std::vector<std::string> toasts;  // toasts shown
    std::vector<Flight> flights;      // LGCoinFly events

private:
    bool mLive = false;  // the managers exist (the frame hook may run them)
};

}  // namespace PylonTest
