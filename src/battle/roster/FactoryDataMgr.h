#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/roster/HeroInfo.h"
#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/roster/RefHero.h"
#include "battle/roster/RosterRules.h"
#include "core/CheckResult.h"
#include "core/LogicSingleton.h"
#include "economy/IModeFacory.h"
#include "economy/IModeHero.h"
#include "economy/IModeIncome.h"
#include "persistence/BoolCfgKey.h"
#include "persistence/DoubleCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/IntListCfgKey.h"

namespace Pylon {

// The player's progress in the battle game: the main level, the owned heroes and their slots,
// summoning, merging and moving heroes, the level rise after a won fight, the enemy wave of the
// level, the fight's coin total, the income per second the meta rewards are priced by, and
// the game's one world (factory id 1) for the factory-bound meta content.
// Holds no scene objects; the floor mirrors the roster through bus events (LGEventAddHero,
// LGEventMergeHero, LGEventReloadHero, LGEventFloorUnlock).
//
// Created by the game's logic set-up (GameSetup::OnInitLogic). Its tuning comes from the
// game's launcher when there is one, else the defaults below. Refused commands return a
// CheckResult and change nothing. Main thread only.
class FactoryDataMgr : public Tandem::LogicSingleton<FactoryDataMgr>,
                       public Tandem::IModeIncome,
                       public Tandem::IModeHero,
                       public Tandem::IModeFacory {
public:
    static constexpr double kFirstRunCoins = 75.0;  // balance after the first-run set-up
    static constexpr int32_t kFactoryID = 1;        // the game has one world

    void Init() override;
    void LogicUpdate() {}  // nothing per frame

    // Tuning, copied from the game's launcher at Init (defaults: 15 slots, a boss every sixth
    // level, the merge cap at the table's top level).
    int32_t MaxHeroNum = 15;
    int32_t mLevelForBoss = 6;  // at least 1
    HeroMaxLevelRelateType mHeroMaxLevelRelateType = HeroMaxLevelRelateType::Fixed;

    // Values.
    int32_t mMainLV() const { return mKeyMainLV->Val(); }
    bool mIsBossLV() const;
    // ceil(main level / mLevelForBoss), capped at MaxSummonHeroLevel.
    int32_t mSummonDefaultLV() const;
    // The level the waves are as strong as (RosterRules::StrengthLevel).
    int32_t StrengthLevel() const;
    // How much stronger than their rows the enemies of this level are.
    RosterRules::EnemyScale EnemyScale() const;
    // An ordinary enemy's (hit points, attack) on this level.
    std::pair<int32_t, int32_t> EnemyStrength(const RefEnemy& row) const;
    bool IsUnlock() const { return mKeyInited->Val(); }
    int32_t mHeroNum() const { return static_cast<int32_t>(mKeyHeroIDs->Val().size()); }
    int32_t mHeroMaxNum() const { return MaxHeroNum; }
    int32_t MaxRefHeroLevel() const { return RefHero::MaxRefHeroLevel(); }
    int32_t Layout2MaxHeroLevel() const { return mMainLV(); }
    int32_t MaxSummonHeroLevel() const;
    int32_t CurMaxHeroLevel() const override;
    double SummonTimesUpCost() const;
    bool CheckSummonUpCoin() const;
    Tandem::CheckResult CanSummonUp() const;
    Tandem::CheckResult CanADSummonUp() const;
    double IncomeBasePerSec() const override;
    static double HP2Reward(double attack);
    std::string CurMaxHeroShowModel() const override;
    // The one world: factory-bound meta content (upgrades, tips, achievements) reads id 1.
    int32_t CurFacID() const override { return kFactoryID; }
    // There is no next world to unlock: logs that and changes nothing.
    void UnlockCurWorld() override;

    // Lookups: the first hero with that id or slot, or null.
    HeroPtr HeroOfID(int32_t id) const;
    HeroPtr HeroOfPos(int32_t slot) const;
    const std::vector<HeroPtr>& mHeros() const { return mHeroList; }

    // Commands.
    void UpSummon();  // paid summon, or the "Check Failed!" tip
    HeroPtr OnSuccessUpSummon(int32_t summonLV, int32_t showRate);
    HeroPtr SummonHero(int32_t level);
    Tandem::CheckResult MergeHero(HeroInfo* from, HeroInfo* target);
    Tandem::CheckResult MoveHero(HeroInfo* hero, int32_t slot);
    void DeleteHero(HeroInfo* hero);
    int32_t TakeHeroPos() const;
    void UpMainLevel();
    std::vector<int32_t> RondomLevels() const;
    std::pair<int32_t, RefPtr<RefEnemy>> mBossEnemy();
    // The flying rewards: a free hero at the summon level (not counted as a summon; the tip
    // kFloorFullTip when no slot is free), and one auto-collect tick of income.
    HeroPtr SummonHeroByAD();
    void AutoCollectIncome();
    static constexpr const char* kFloorFullTip = "No Free Slot!";
    void ResetHP() { mTotalAttack = 0; }
    void AccumulateHP(int32_t hp);

    // The fight reward on offer in the end window, stored until it is paid ("0": none). A
    // reward left stored by a quit or a crash is paid at the next start, once.
    void SetPendingReward(double coins);
    double PendingReward() const { return mKeyPendingReward ? mKeyPendingReward->Val() : 0; }

    int32_t mSummonLV() const { return mKeySummonLV->Val(); }
    const RefPtr<RefFloor>& mRefFloor() const { return mFloorRow; }
    int64_t mTotalAttack = 0;  // attack landed in the current fight; not persisted

    std::unique_ptr<Tandem::BoolCfgKey> mKeyInited;      // "FactoryDataMgr_Inited": first run done
    std::unique_ptr<Tandem::IntCfgKey> mKeyMainLV;       // "FactoryDataMgr_MainLV": main level
    std::unique_ptr<Tandem::IntCfgKey> mKeySummonLV;     // "FactoryDataMgr_MainLV_Summon"
    std::unique_ptr<Tandem::IntListCfgKey> mKeyHeroIDs;  // "FactoryDataMgr_HeroIDs", creation order
    std::unique_ptr<Tandem::DoubleCfgKey> mKeyPendingReward;  // "FactoryDataMgr_FightReward"

private:
    void ReadLauncherSettings();
    void ListenFlyRewards();
    void LoadHeroes();
    void PayLeftReward();
    void RepairSlots();
    int32_t NewHeroID() const;
    void RemoveHeroID(int32_t id);

    // The outside world: coins, tips, analytics, the rating prompt and the two windows.
    double CoinBalance() const;
    void AddCoins(double amount) const;
    void ForceSetCoins(double amount) const;
    void ShowCheckFailedTip() const;
    void SendDesignEvent(const std::string& text) const;
    void ShowRatePrompt() const;
    void OpenNewHeroWindow(const std::string& modelPath) const;
    void OpenUpgradeLevelWindow(const RefPtr<RefHero>& cur, const RefPtr<RefHero>& next) const;

    RefPtr<RefFloor> mFloorRow;      // floor row of the main level
    std::vector<HeroPtr> mHeroList;  // owned heroes, in creation order
};

}  // namespace Pylon
