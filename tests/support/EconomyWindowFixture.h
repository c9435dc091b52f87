#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/GameObject.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "support/FixedProviders.h"
#include "support/UiFixture.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// The economy's windows in a headless world with the interface (UiFixture): the data
// manager, the ad-free manager and the coin account as the launcher makes them, an ad service
// that has a video ready, income (1.1 a second) and factory (id 1) providers, and the
// per-frame updates of the coin account and the window manager. Coin flights and toasts are
// recorded. Clicks go through the pointer, at a button's centre.
class EconomyWindowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Platform::AdService::Start(true);
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
        Platform::Application::Get().AddAfterUpdateHook([this] {
            if (!mLive) return;
            Tandem::CoinMgr::Instance()->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
        mLive = true;
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
        Tandem::EventManager::AddListener<Tandem::LGCoinFly>(
            this, [this](const Tandem::LGCoinFly& e) { flights.push_back(e.mCount); });
    }

    void TearDown() override {
        mLive = false;
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        UiFixture::TearDown();
    }

    static Tandem::DataMgr* Data() { return Tandem::DataMgr::Instance(); }
    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }
    static void SetCoins(double coins) {
        Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(coins);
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

    FixedIncome mIncome;
    FixedFactory mFactory;
    std::vector<std::string> toasts;  // toasts shown
    std::vector<int> flights;         // LGCoinFly counts

private:
    bool mLive = false;  // the managers exist (the frame hook may run them)
};

}  // namespace PylonTest
