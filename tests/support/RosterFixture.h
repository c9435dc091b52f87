#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/LGEventReloadHero.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinBean.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "support/BattleTables.h"
#include "support/HeadlessFixture.h"
#include "ui/base/WindowMgr.h"

namespace Pylon::Tables {

// A roster over small tables (heroes 1..20, enemies 1..10 with bosses at 6 and 12, floors
// 1..12), a fresh in-memory store, the data manager and the coin account. The roster is made
// by the test (MakeRoster), so that a test can prepare the store first. Events of the roster
// are recorded.
class RosterTest : public PylonTest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadSmallBattleTables();
        StartServices();
        Listen();
    }

    // The data manager and the coin account, as the launcher creates them before the game.
    void StartServices() {
        Tandem::DataMgr::Instance()->Init();
        Tandem::CoinMgr::Create();
    }

    FactoryDataMgr& MakeRoster() { return FactoryDataMgr::Create(); }

    double Coins() const { return Tandem::CoinMgr::Instance()->mCoin(); }
    void SetCoins(double coins) { Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(coins); }

    void Listen() {
        mListening += Tandem::EventManager::Subscribe<Tandem::LGEventAddHero>(
            [this](const Tandem::LGEventAddHero& e) { added.push_back(e.mHeroID); });
        mListening += Tandem::EventManager::Subscribe<Tandem::LGEventMergeHero>(
            [this](const Tandem::LGEventMergeHero& e) { merged.push_back(e); });
        mListening += Tandem::EventManager::Subscribe<LGEventReloadHero>(
            [this](const LGEventReloadHero& e) { reloaded.push_back(e.mHeroID); });
        mListening += Tandem::EventManager::Subscribe<Tandem::LGEventFloorUnlock>(
            [this](const Tandem::LGEventFloorUnlock& e) { unlocked.push_back(e); });
    }

    // Summons `count` heroes of `level` through the ad path (no coins needed).
    std::vector<HeroPtr> Summon(FactoryDataMgr& roster, int count, int level) {
        std::vector<HeroPtr> heroes;
        for (int i = 0; i < count; ++i) heroes.push_back(roster.OnSuccessUpSummon(level, 0));
        return heroes;
    }

    std::vector<int32_t> added;
    std::vector<Tandem::LGEventMergeHero> merged;
    std::vector<int32_t> reloaded;
    std::vector<Tandem::LGEventFloorUnlock> unlocked;
    Platform::Subscriptions mListening;  // the roster's events, recorded above
};

}  // namespace Pylon::Tables
