#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/LogicSingleton.h"
#include "meta/missions/MissionData.h"
#include "meta/missions/MissionInfo.h"
#include "meta/missions/MissionTrigger.h"
#include "meta/missions/MissionType.h"
#include "meta/missions/RewardType.h"

namespace Tandem {

class LGCoinChange;
class LGEventAddHero;
class LGEventFactoryUnlock;
class LGEventFloorUnlock;
class LGEventKillBoss;
class LGEventKillEnemy;
class LGEventMergeHero;
class LGEventUpgradeAttr;
class LGRVRewardUser;

// The missions on offer: up to mMaxMissionCount slots, each a fixed mission of the mission
// table (offered once ever) or, when none is free, a generated one scaled to the income. Game
// events move the progress; a slot whose progress reaches its target can be claimed for its
// reward, after which it is refilled at once. Slots, counters and fixed-mission states are all
// persisted. Created by the launcher under mEnableMission, so callers test that flag first.
//
//   MissionMgr* missions = MissionMgr::Instance();
//   for (auto& info : missions->mCurMissionList) { ... info->CanComplete() ... }
//   missions->CompleteMission(0);
//
// Events sent: LGMissionChange on every progress change of a slot, LGMissionHint when the
// number of claimable slots changes, LGMissionComplete when a slot is claimed.
class MissionMgr : public LogicSingleton<MissionMgr> {
public:
    MissionMgr();
    ~MissionMgr() override;

    // Tuning; copied into the working values at Init.
    RewardType DefaultRewardType = RewardType::Diamond;  // reward of generated missions
    int32_t DefaultMaxMissionCount = 3;                  // number of slots

    RewardType mDefaultRewardType = RewardType::Diamond;  // set to Coin by the game's start-up
    float mDynamicCoinRewardSecs = 100;        // income seconds a generated coin mission pays
    int32_t mMaxMissionCount = 3;              // number of slots
    std::vector<MissionType> mRandomTypeList;  // kinds the generator may draw
    int32_t CompleteCount = 0;                 // slots claimable now
    std::vector<std::unique_ptr<MissionInfo>> mCurMissionList;  // the slots, by index
    std::vector<MissionData> mMissionDataList;                  // the active fixed missions

    // Lifetime counters of the fixed missions.
    DoubleMT mKeyTotalEarn{"MissionMgr_TotalEarn", 0};
    DoubleMT mKeyTotalSpend{"MissionMgr_TotalSpend", 0};
    IntMT mKeyReachFac{"MissionMgr_ReachFac", 0};
    IntMT mKeyReachFloor{"MissionMgr_ReachFloor", 0};
    IntMT mKeySummonHeroTimes{"MissionMgr_SummonHeroTimes", 0};
    IntMT mKeyMergeHeroTimes{"MissionMgr_MergeHeroTimes", 0};
    IntMT mKeyUpgradeAttrTimes{"MissionMgr_UpgradeTimes", 0};

    // Listens to the game events and schedules InitMissionData for the next scheduler tick,
    // after the rest of start-up (which sets the reward type).
    void Init() override;
    void Clear() {}
    // Stops listening (before a manager is replaced).
    void ClearMsg();

    // Builds the fixed missions and the slots (stored slots come back, empty ones are filled).
    void InitMissionData();

    // The kinds of all slots, in slot order.
    std::vector<MissionType> mCurMissionTypes() const;
    // The first slot of `type`, or null.
    MissionInfo* MissionInfoByType(MissionType type);
    // The fixed mission with table id `id`, or null.
    MissionData* GetMissionData(int32_t id);
    // The slot at `index`, or null.
    MissionInfo* GetMissionInfo(int32_t index);

    // Claims slot `index` if it can be completed.
    void CompleteMission(int32_t index);
    // Claims slot `index` without the progress check (the claim and the video skip); refused,
    // with an error, for an index out of range or an empty slot.
    void OnCompleteMission(int32_t index);

    // Puts a new mission into `info`: a free fixed mission, else a generated one.
    void FillMissionInfo(MissionInfo& info);
    // Brings a counter-kind slot up to its lifetime counter; other kinds are left alone.
    void UpdateDataByGlobal(MissionInfo* info);
    // Recounts the claimable slots; announces LGMissionHint when the count changed.
    void RefreshMissionTip();

    // The texts of generated missions, by kind.
    static const char* GeneratedDesc(MissionType type);

private:
    bool FillFixedMission(MissionInfo& info, const std::vector<MissionType>& used, double income);
    void FillGeneratedMission(MissionInfo& info, const std::vector<MissionType>& used,
                              double income);
    void FillEmptySlots();
    void IncByType(MissionType type, double v);

    void OnCoinChange(const LGCoinChange& e);
    void OnKillEnemy(const LGEventKillEnemy& e);
    void OnKillBoss(const LGEventKillBoss& e);
    void OnPlaySecondsChange(double newVal, double oldVal);
    void OnFactoryUnlock(const LGEventFactoryUnlock& e);
    void OnFloorUnlock(const LGEventFloorUnlock& e);
    void OnAddHero(const LGEventAddHero& e);
    void OnMergeHero(const LGEventMergeHero& e);
    void OnUpgradeAttr(const LGEventUpgradeAttr& e);
    void OnRVRewardUser(const LGRVRewardUser& e);
};

}  // namespace Tandem
