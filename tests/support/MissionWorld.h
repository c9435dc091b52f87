#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/missions/RefMission.h"
#include "persistence/LocalSave.h"
#include "platform/Random.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "support/FixedProviders.h"
#include "support/UiFixture.h"
#include "tables/D2TableMgr.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// The managers the missions live among, as the launcher makes them, in a headless world with
// the interface: the data manager, the ad-free manager, an ad service whose readiness the test
// sets, an income of 1.1 per second (the roster's at level 1) and the mission table the test
// loads. StartMissions() creates the mission manager, then the coin account (the launcher's
// order), and runs the scheduler tick that builds the slots. Hints, coin flights and toasts
// are recorded.
class MissionWorld : public UiFixture {
protected:
    // The roster's level-1 income: 1.1 computed in single precision, then widened.
    static constexpr double kLevel1Income = static_cast<double>(1.1f);

    void SetUp() override {
        UiFixture::SetUp();
        Platform::Random::InitState(2199032);
        Platform::AdService::Start(true);
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        mIncome.mPerSec = kLevel1Income;
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
        Platform::Application::Get().AddAfterUpdateHook([this] {
            if (!mLive) return;
            if (mCoins) Tandem::CoinMgr::Instance()->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
        mLive = true;
        hints.clear();
        flights.clear();
        toasts.clear();
        Tandem::EventManager::AddListener<Tandem::LGMissionHint>(
            this, [this](const Tandem::LGMissionHint& e) { hints.push_back(e.mNum); });
        Tandem::EventManager::AddListener<Tandem::LGCoinFly>(
            this, [this](const Tandem::LGCoinFly& e) { flights.push_back(e); });
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
    }

    void TearDown() override {
        mLive = false;
        StopMissions();
        mCoins = false;
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        UiFixture::TearDown();
    }

    // Fills the mission table from `rows` (data lines under the standard header).
    static void LoadMissions(const std::string& rows) {
        Tandem::RefMission::cacheMap.Clear();
        const std::string text =
            "test missions\nMissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\t"
            "RewardValue\n" +
            rows;
        Tandem::D2TableMgr::LoadByTable(Tandem::RefMission::cacheMap,
                                        Tandem::D2TableMgr::LoadTableByText("mission", text, 2, 3));
    }

    // Creates the mission manager (and the coin account after it) with `rewardType` as the
    // generated missions' reward; `kinds`, when given, replaces the generator's kinds before
    // the slots are built. `beforeSlots` runs after the creation and before the scheduler tick
    // that builds the slots, where the rest of the launcher's start-up runs.
    Tandem::MissionMgr& StartMissions(Tandem::RewardType rewardType = Tandem::RewardType::Coin,
                                      const std::vector<Tandem::MissionType>& kinds = {},
                                      const std::function<void()>& beforeSlots = {}) {
        Tandem::MissionMgr& missions = Tandem::MissionMgr::Create();
        missions.mDefaultRewardType = rewardType;
        if (!kinds.empty()) missions.mRandomTypeList = kinds;
        if (!mCoins) Tandem::CoinMgr::Create();
        mCoins = true;
        if (beforeSlots) beforeSlots();
        Tandem::Simulation::Tick();
        return missions;
    }

    // Stops the current mission manager listening, as a process end would.
    static void StopMissions() {
        if (Tandem::MissionMgr* missions = CurrentMissions()) missions->ClearMsg();
        Tandem::MissionMgr::DestroyInstance();
    }

    // The mission manager, without the lookup's error when there is none.
    static Tandem::MissionMgr* CurrentMissions() {
        Platform::ScopedCapture quiet;
        return Tandem::MissionMgr::Instance();
    }

    static Tandem::MissionInfo& Slot(int index) {
        return *Tandem::MissionMgr::Instance()->mCurMissionList.at(static_cast<size_t>(index));
    }
    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }
    static double Diamonds() { return Tandem::DataMgr::Instance()->mDiamond(); }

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
    std::vector<int> hints;                  // LGMissionHint counts, in order
    std::vector<Tandem::LGCoinFly> flights;  // coin flights
    std::vector<std::string> toasts;         // toasts shown

private:
    bool mLive = false;   // the managers exist (the frame hook may run them)
    bool mCoins = false;  // the coin account was created
};

}  // namespace PylonTest
