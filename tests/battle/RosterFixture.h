#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleTables.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/GameSetup.h"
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
#include "ui/base/WindowMgr.h"

namespace Pylon::Tables {

// A roster over small tables (heroes 1..20, enemies 1..10 with bosses at 6 and 12, floors
// 1..12), a fresh in-memory store, the data manager and the coin account. The roster is made
// by the test (MakeRoster), so that a test can prepare the store first. Events of the roster
// are recorded.
class RosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Prefs::Use(nullptr);
        Tandem::LocalSave::DeleteAll();
        Tandem::EventManager::Clear();
        GameSetup::Forget();
        Platform::Random::InitState(2199032);
        LoadHeroText(HeroTable(1, 20));
        LoadEnemyText(EnemyTable(10, {6, 12}));
        LoadFloorText(FloorTable(12));
        StartServices();
        Listen();
    }

    void TearDown() override {
        FactoryDataMgr::DestroyInstance();
        Tandem::CoinMgr::DestroyInstance();
        Tandem::FactoryMgr::DestroyInstance();
        Tandem::EventManager::Clear();
        Platform::Scene::Active().Clear();
        // The window manager outlives the test: a window that failed to load here (no
        // templates registered) would stay failed for every later test of this process.
        Tandem::WindowMgr::Instance().Clear();
        ClearBattleTables();
        Tandem::LocalSave::DeleteAll();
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
        Tandem::EventManager::AddListener<Tandem::LGEventAddHero>(
            this, [this](const Tandem::LGEventAddHero& e) { added.push_back(e.mHeroID); });
        Tandem::EventManager::AddListener<Tandem::LGEventMergeHero>(
            this, [this](const Tandem::LGEventMergeHero& e) { merged.push_back(e); });
        Tandem::EventManager::AddListener<LGEventReloadHero>(
            this, [this](const LGEventReloadHero& e) { reloaded.push_back(e.mHeroID); });
        Tandem::EventManager::AddListener<Tandem::LGEventFloorUnlock>(
            this, [this](const Tandem::LGEventFloorUnlock& e) { unlocked.push_back(e); });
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
};

}  // namespace Pylon::Tables
