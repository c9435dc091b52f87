#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/CoinBean.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "presentation/ObjectPool.h"
#include "support/BattleTables.h"
#include "support/UiFixture.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// The fight windows in a headless world with the interface (UiFixture) over small battle
// tables (heroes 1..20, floors 1..12): the data manager, the ad-free manager, the coin account
// and the roster as the launcher makes them, an ad service whose readiness the test sets, and
// the per-frame updates of the coin account and the window manager. Coin flights and toasts
// are recorded. Clicks go through the pointer, at a button's centre.
class FightWindowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Pylon::Tables::LoadSmallBattleTables();
        Platform::AdService::Start(mAdsReady);
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Platform::Application::Get().AddAfterUpdateHook([this] {
            if (!mLive) return;
            Tandem::CoinMgr::Instance()->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
        mLive = true;
        toasts.clear();
        flights.clear();
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
        Tandem::EventManager::AddListener<Tandem::LGCoinFly>(
            this, [this](const Tandem::LGCoinFly& e) { flights.push_back(e.mCount); });
    }

    void TearDown() override {
        mLive = false;
        mRoster = nullptr;
        UiFixture::TearDown();
    }

    // The roster's first run: one level-1 hero and 75 coins.
    Pylon::FactoryDataMgr& Roster() {
        if (!mRoster) mRoster = &Pylon::FactoryDataMgr::Create();
        return *mRoster;
    }

    static Tandem::DataMgr* Data() { return Tandem::DataMgr::Instance(); }
    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }
    static void SetCoins(double coins) {
        Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(coins);
    }

    // Opens window T and lets its show effect and its buttons' start-up run.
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

    bool mAdsReady = true;            // the run's --ads setting
    std::vector<std::string> toasts;  // toasts shown
    std::vector<int> flights;         // LGCoinFly counts

private:
    bool mLive = false;  // the managers exist (the frame hook may run them)
    Pylon::FactoryDataMgr* mRoster = nullptr;
};

}  // namespace PylonTest
