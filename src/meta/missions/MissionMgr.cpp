/*
 * Turns game events into mission progress, pays claimed missions and keeps the slots filled. Kinds
 * starting with C_ count in the slot itself, from the moment the mission is set. Kinds starting
 * with T_ have a lifetime counter that moves whether or not such a mission is on offer, and the
 * slot is then brought up to it. Init only subscribes and prepares; until the scheduled
 * InitMissionData has built the slots, events move the counters alone. A claim pays, empties the
 * slot, refills it and recounts the claimable slots.
 */
#include "meta/missions/MissionMgr.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Tandem {
namespace {

bool Contains(const std::vector<MissionType>& types, MissionType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A kind a slot can hold: any named one but the empty slot and the family marker.
bool IsOfferable(MissionType type) {
    return type != MissionType::Null && type != MissionType::DynamicMission &&
           !MissionTypeName(type).empty();
}

// An enum read back from the store can hold any number, so it is looked up in the name table
// before it is relied on.
bool IsRewardType(RewardType type) {
    for (const EnumName<RewardType>& entry : kRewardTypeNames) {
        if (entry.value == type) return true;
    }
    return false;
}

}  // namespace

MissionMgr::MissionMgr() = default;
MissionMgr::~MissionMgr() = default;

void MissionMgr::Init() {
    mSubscriptions += EventManager::Subscribe<LGCoinChange>(this, &MissionMgr::OnCoinChange);
    mSubscriptions += EventManager::Subscribe<LGEventKillEnemy>(this, &MissionMgr::OnKillEnemy);
    mSubscriptions += EventManager::Subscribe<LGEventKillBoss>(this, &MissionMgr::OnKillBoss);
    mSubscriptions +=
        EventManager::Subscribe<LGEventFactoryUnlock>(this, &MissionMgr::OnFactoryUnlock);
    mSubscriptions += EventManager::Subscribe<LGEventFloorUnlock>(this, &MissionMgr::OnFloorUnlock);
    mSubscriptions += EventManager::Subscribe<LGEventAddHero>(this, &MissionMgr::OnAddHero);
    mSubscriptions += EventManager::Subscribe<LGEventMergeHero>(this, &MissionMgr::OnMergeHero);
    mSubscriptions += EventManager::Subscribe<LGEventUpgradeAttr>(this, &MissionMgr::OnUpgradeAttr);
    mSubscriptions += EventManager::Subscribe<LGRVRewardUser>(this, &MissionMgr::OnRVRewardUser);
    DataMgr* data = DataMgr::Instance();
    if (data && data->mKeyPlaySeconds) {
        mSubscriptions += data->mKeyPlaySeconds->OnChange.Add(
            [this](const double& now, const double& old) { OnPlaySecondsChange(now, old); });
    } else {
        Platform::Log::Error("MissionMgr: no play-time key; play-time missions will not move");
    }

    // Init overwrites the working values, so a reward type set before Init is lost; one set after
    // it still reaches the first fill, which waits for the scheduled call.
    mDefaultRewardType = DefaultRewardType;
    mMaxMissionCount = DefaultMaxMissionCount;
    mRandomTypeList.clear();
    for (const EnumName<MissionType>& entry : kMissionTypeNames) {
        // The numeric order of the enumeration matters here: a kind numbered above the marker
        // joins the draw, and then needs a target in FillGeneratedMission and a text in
        // GeneratedDesc.
        if (static_cast<int32_t>(entry.value) > static_cast<int32_t>(MissionType::DynamicMission))
            mRandomTypeList.push_back(entry.value);
    }
    Simulation::ScheduleCall(0, [this] { InitMissionData(); });
}

void MissionMgr::ClearMsg() {
    StopListening();
}

void MissionMgr::InitMissionData() {
    mMissionDataList.clear();
    // The row must be bound by reference, because MissionData keeps a pointer to it; a copy would
    // be gone after the loop step.
    for (const auto& [id, row] : RefMission::cacheMap) {
        if (row.IsActive == 0) continue;
        // A row no slot could ever show or complete would be used up for nothing.
        if (!IsOfferable(row.Type) || row.Condition <= 0) {
            Platform::Log::Error("RefMission {0}: kind {1} with target {2} cannot be offered",
                                 row.MissionId, static_cast<int32_t>(row.Type), row.Condition);
            continue;
        }
        mMissionDataList.emplace_back(row);
    }
    // Every stored slot is loaded before any empty one is filled, so that a refill after a
    // restart sees the kinds of the later slots too and never doubles one of them.
    mCurMissionList.clear();
    for (int32_t i = 0; i < mMaxMissionCount; ++i) {
        auto info = std::make_unique<MissionInfo>(i);
        if (info->Type() != MissionType::Null && !IsOfferable(info->Type())) {
            Platform::Log::Error("Mission slot {0} holds the unknown kind {1}; it is filled anew",
                                 i, static_cast<int32_t>(info->Type()));
            // Null in the kind is enough to empty a slot; the other fields keep their old values
            // until SetData replaces them.
            info->mType.Val(MissionType::Null);
        } else if (info->Type() != MissionType::Null && !IsRewardType(info->mRewardType.Val())) {
            // A claim of it would pay nothing.
            Platform::Log::Error(
                "Mission slot {0} holds the unknown reward kind {1}; it is filled anew", i,
                static_cast<int32_t>(info->mRewardType.Val()));
            info->mType.Val(MissionType::Null);
        }
        mCurMissionList.push_back(std::move(info));
    }
    FillEmptySlots();
    // A restored slot may already be claimable, and no progress event would announce that.
    RefreshMissionTip();
}

std::vector<MissionType> MissionMgr::mCurMissionTypes() const {
    std::vector<MissionType> types;
    types.reserve(mCurMissionList.size());
    // Empty slots contribute Null, which does no harm when the list is used as a filter, since
    // Null is never a candidate.
    for (const auto& info : mCurMissionList) types.push_back(info->Type());
    return types;
}

// Filling never repeats a kind held by another slot, so the first match is the one to move. Asking
// for Null would give an empty slot.
MissionInfo* MissionMgr::MissionInfoByType(MissionType type) {
    for (auto& info : mCurMissionList) {
        if (info->Type() == type) return info.get();
    }
    return nullptr;
}

// The result points into the vector, so it must not be held across InitMissionData, which rebuilds
// the list.
MissionData* MissionMgr::GetMissionData(int32_t id) {
    for (MissionData& data : mMissionDataList) {
        if (data.Ref().MissionId == id) return &data;
    }
    return nullptr;
}

MissionInfo* MissionMgr::GetMissionInfo(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(mCurMissionList.size())) return nullptr;
    return mCurMissionList[static_cast<size_t>(index)].get();
}

void MissionMgr::FillMissionInfo(MissionInfo& info) {
    const double income = FactoryMgr::Instance().IncomeBasePerSec();
    // The kinds on offer in the other slots; no two slots hold the same kind.
    const std::vector<MissionType> used = mCurMissionTypes();
    if (!FillFixedMission(info, used, income)) FillGeneratedMission(info, used, income);
    // A counter kind starts with what was done before it was offered: after 40 lifetime merges, a
    // merge mission with a target of 30 can be claimed at once. The kind is still Null here if no
    // mission was free.
    if (info.Type() != MissionType::Null) UpdateDataByGlobal(&info);
}

bool MissionMgr::FillFixedMission(MissionInfo& info, const std::vector<MissionType>& used,
                                  double income) {
    for (MissionData& data : mMissionDataList) {
        const RefMission& row = data.Ref();
        // The first free row in the table's order wins. A row whose kind is on offer in another
        // slot is passed over but stays Idle, so it gets its turn at a later fill.
        if (data.State() != MissionState::Idle || Contains(used, row.Type)) continue;
        Platform::Log::Info("FillMissionInfo MissionId:{0}", row.MissionId);
        // Doing is written to the store at once, so neither another slot nor a restart picks this
        // row again while it is on offer.
        data.State(MissionState::Doing);
        int32_t reward = row.RewardValue;
        // For this kind the table value is seconds of income, fixed when the mission is offered:
        // 12.5 per second and a value of 100 give 1250, whatever the income is at the claim.
        if (row.Reward == RewardType::DynamicCoin)
            reward = static_cast<int32_t>(income * row.RewardValue);
        info.SetData(row.MissionId, row.Condition, reward, row.Reward, row.Desc, row.Type);
        return true;
    }
    return false;
}

void MissionMgr::FillGeneratedMission(MissionInfo& info, const std::vector<MissionType>& used,
                                      double income) {
    // Works on a copy, since the erasing below would otherwise shrink the list for later fills
    // too.
    std::vector<MissionType> candidates = mRandomTypeList;
    // Without income these two kinds would get a target of 0, which CanComplete never accepts, and
    // the slot would be stuck.
    if (income == 0) {
        std::erase(candidates, MissionType::C_Earn);
        std::erase(candidates, MissionType::C_Spend);
    }
    std::erase_if(candidates, [&used](MissionType t) { return Contains(used, t); });
    if (candidates.empty()) {
        Platform::Log::Warning("not find mission");
        // The slot stays Null and is tried again whenever FillEmptySlots next runs, for example
        // after a claim in another slot.
        return;
    }
    const MissionType type = candidates[static_cast<size_t>(
        Platform::Random::Range(0, static_cast<int>(candidates.size())))];
    Platform::Log::Info("FillMissionInfo type:{0}", MissionTypeName(type));

    double target = 1;
    switch (type) {
        case MissionType::C_Earn:
        case MissionType::C_Spend:
            // The draw is in minutes of income: 10 per second and a draw of 30 give 10 * 60 * 30 =
            // 18000, half an hour's earnings.
            target = income * 60 * Util::RangeWithMax(20, 50);
            break;
        case MissionType::C_KillEnemyCount:
        case MissionType::C_WinFloor:
            target = Util::RangeWithMax(2, 4);
            break;
        case MissionType::C_MergeHeroTimes:
        // This target is in minutes, which is why OnPlaySecondsChange divides by 60.
        case MissionType::C_PlayTime:
        case MissionType::C_AdClickCount:
            target = Util::RangeWithMax(3, 5);
            break;
        default:  // C_KillBossCount, C_AdClickMulti
            break;
    }
    // The amount for a reward that is not coins. A coin reward pays seconds of income instead: at
    // 10 per second and the default 100 seconds, 1000.
    const int32_t count = Util::RangeWithMax(6, 10);
    const RewardType rewardType = mDefaultRewardType;
    const int32_t reward =
        IsCoinReward(rewardType) ? static_cast<int32_t>(income * mDynamicCoinRewardSecs) : count;
    Platform::Log::Info("Mission setData target {0}", target);
    // Id 0 marks the mission as generated, so the claim leaves the fixed-mission states alone.
    info.SetData(0, target, reward, rewardType, GeneratedDesc(type), type);
}

// The placeholder is filled in by MissionInfo::DescText. The boss and multi-ad texts have none,
// because their target stays at 1.
const char* MissionMgr::GeneratedDesc(MissionType type) {
    switch (type) {
        case MissionType::C_Earn:
            return "Earn {0} cash";
        case MissionType::C_Spend:
            return "Spend {0} cash";
        case MissionType::C_KillEnemyCount:
            return "Kill Enemy {0} times";
        case MissionType::C_KillBossCount:
            return "Kill Boss";
        case MissionType::C_WinFloor:
            return "Win for {0} times";
        case MissionType::C_MergeHeroTimes:
            return "Merge for {0} times";
        case MissionType::C_PlayTime:
            return "Play for {0}m";
        case MissionType::C_AdClickCount:
            return "Click AD {0} Times";
        case MissionType::C_AdClickMulti:
            return "Click Multi AD";
        default:
            return "";
    }
}

void MissionMgr::UpdateDataByGlobal(MissionInfo* info) {
    // Null is accepted so that the event handlers can pass on the result of MissionInfoByType as
    // it is, found or not.
    if (!info) return;
    switch (info->Type()) {
        case MissionType::T_ReachFactory:
            mKeyReachFac.ProcessMission(*info);
            break;
        case MissionType::T_ReachFloor:
            mKeyReachFloor.ProcessMission(*info);
            break;
        case MissionType::T_SummonHeroTimes:
            mKeySummonHeroTimes.ProcessMission(*info);
            break;
        case MissionType::T_MergeHeroTimes:
            mKeyMergeHeroTimes.ProcessMission(*info);
            break;
        case MissionType::T_UpgradeAttrTimes:
            mKeyUpgradeAttrTimes.ProcessMission(*info);
            break;
        case MissionType::T_Earn:
            mKeyTotalEarn.ProcessMission(*info);
            break;
        case MissionType::T_Spend:
            mKeyTotalSpend.ProcessMission(*info);
            break;
        default:
            // Returns without a recount, since nothing was changed; IncByType does the recount for
            // the kinds that count in the slot.
            return;
    }
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    int32_t count = 0;
    for (const auto& info : mCurMissionList) count += info->CanComplete() ? 1 : 0;
    // Only the number is compared: when a claimed slot is refilled with a mission that is
    // claimable at once, the count stays the same and no hint is sent.
    if (count == CompleteCount) return;
    // Stored before the broadcast, so a listener that reads CompleteCount sees the new number.
    CompleteCount = count;
    EventManager::Broadcast(LGMissionHint(count));
}

void MissionMgr::CompleteMission(int32_t index) {
    MissionInfo* info = GetMissionInfo(index);
    if (info && info->CanComplete()) OnCompleteMission(index);
}

void MissionMgr::OnCompleteMission(int32_t index) {
    Platform::Log::Info("OnCompleteMission {0}", index);
    MissionInfo* info = GetMissionInfo(index);
    if (!info || info->Type() == MissionType::Null) {
        Platform::Log::Error("OnCompleteMission: slot {0} holds no mission; nothing paid", index);
        return;
    }
    if (info->mMissionID.Val() != 0) {
        // The list holds active rows only, so a stored slot whose row has since been switched off
        // finds no entry here; its claim is still paid from the slot's own fields.
        if (MissionData* data = GetMissionData(info->mMissionID.Val()))
            data->State(MissionState::Complete);
    }
    const int32_t reward = info->mReward.Val();
    switch (info->mRewardType.Val()) {
        case RewardType::Diamond:
            DataMgr::Instance()->AddDiamond(reward);
            break;
        case RewardType::Coin:
        case RewardType::DynamicCoin:
            // Income-based rewards were turned into a fixed amount when the mission was set, so
            // both coin kinds are paid alike.
            CoinMgr::Instance()->AddCoin(reward);
            break;
        default:
            break;  // Item: nothing to pay
    }
    // Sent while the slot still holds the claimed mission, so listeners can read its kind and
    // reward; after the refill the same index may hold the next one.
    EventManager::Broadcast(LGMissionComplete(index));
    // Must come before the refill, which touches Null slots only. It also frees the kind, so the
    // next mission may be of the same one.
    info->mType.Val(MissionType::Null);
    FillEmptySlots();
    RefreshMissionTip();
}

// Goes over all slots, not just the one claimed, so a slot left empty earlier gets another try.
// They are filled one by one, and each fill sees the kinds chosen before it.
void MissionMgr::FillEmptySlots() {
    for (auto& slot : mCurMissionList) {
        if (slot->Type() == MissionType::Null) FillMissionInfo(*slot);
    }
}

// Progress for a kind that no slot holds is dropped; only the lifetime counters remember it.
void MissionMgr::IncByType(MissionType type, double v) {
    if (MissionInfo* info = MissionInfoByType(type)) {
        info->IncData(v);
        RefreshMissionTip();
    }
}

void MissionMgr::OnCoinChange(const LGCoinChange& e) {
    if (e.mChangeVal > 0) {
        IncByType(MissionType::C_Earn, e.mChangeVal);
        // The counter has to move before the slot is brought up to it, or the slot would lag one
        // event behind. The other counter handlers keep the same order.
        mKeyTotalEarn.IncData(e.mChangeVal);
        UpdateDataByGlobal(MissionInfoByType(MissionType::T_Earn));
    } else {
        // Spending arrives as a negative change and is negated so that progress grows: -30 adds
        // 30. A change of 0 also lands here and adds nothing.
        IncByType(MissionType::C_Spend, -e.mChangeVal);
        mKeyTotalSpend.IncData(-e.mChangeVal);
        UpdateDataByGlobal(MissionInfoByType(MissionType::T_Spend));
    }
}

void MissionMgr::OnKillEnemy(const LGEventKillEnemy& e) {
    IncByType(MissionType::C_KillEnemyCount, e.mNum);
}

void MissionMgr::OnKillBoss(const LGEventKillBoss&) {
    IncByType(MissionType::C_KillBossCount, 1);
}

void MissionMgr::OnPlaySecondsChange(double newVal, double oldVal) {
    // The progress is the difference in minutes, fractions included: going from 600 to 690 seconds
    // adds 1.5.
    IncByType(MissionType::C_PlayTime, (newVal - oldVal) / 60);
}

void MissionMgr::OnFactoryUnlock(const LGEventFactoryUnlock& e) {
    // The event carries the id that was reached, not a step, so the counter is set instead of
    // raised by one.
    mKeyReachFac.SetData(e.mFactoryID);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_ReachFactory));
}

void MissionMgr::OnFloorUnlock(const LGEventFloorUnlock& e) {
    mKeyReachFloor.SetData(e.mFloorID);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_ReachFloor));
    // The same unlock also counts as one win, whatever the number of the floor.
    IncByType(MissionType::C_WinFloor, 1);
}

void MissionMgr::OnAddHero(const LGEventAddHero&) {
    mKeySummonHeroTimes.IncData(1);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_SummonHeroTimes));
}

void MissionMgr::OnMergeHero(const LGEventMergeHero&) {
    Platform::Log::Info("MissionMgrOnMergeHero");
    IncByType(MissionType::C_MergeHeroTimes, 1);
    mKeyMergeHeroTimes.IncData(1);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_MergeHeroTimes));
}

void MissionMgr::OnUpgradeAttr(const LGEventUpgradeAttr&) {
    mKeyUpgradeAttrTimes.IncData(1);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_UpgradeAttrTimes));
}

void MissionMgr::OnRVRewardUser(const LGRVRewardUser& e) {
    MissionInfo* ad = MissionInfoByType(MissionType::C_AdClickCount);
    // A reward within the first second after the mission was set does not count towards it. This
    // test is why the handler does not use IncByType and has to recount by itself.
    if (ad && !ad->mIsLimitedIn(1)) {
        ad->IncData(1);
        RefreshMissionTip();
    }
    // Has no such wait, and a multi ad can move both missions with one event.
    if (e.mRewardType == CommonAdType::CommonAD_Multi) IncByType(MissionType::C_AdClickMulti, 1);
}

}  // namespace Tandem
