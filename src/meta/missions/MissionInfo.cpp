/*
 * Keeps one mission slot in persistent keys and moves it through its mission. SetData starts a
 * mission without announcing it; IncData and ResetData then change the progress and announce it,
 * and CanComplete compares the progress with the target.
 */
#include "meta/missions/MissionInfo.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "platform/Time.h"

namespace Tandem {
namespace {

std::string Key(const char* prefix, int32_t index) {
    return prefix + std::to_string(index);
}

}  // namespace

MissionInfo::MissionInfo(int32_t index)
    : MissionIndex(index),
      mMissionID(Key("Missiont_ID_", index), 0),
      mData(Key("Missiont_Data_", index), 0),
      mTarget(Key("Missiont_Target_", index), 0),
      mReward(Key("Missiont_Reward_", index), 0),
      mRewardType(Key("Missiont_RewardType_", index), RewardType::Diamond),
      mDesc(Key("Missiont_Desc_", index), ""),
      mType(Key("Missiont_Type_", index), MissionType::Null) {}

bool MissionInfo::CanComplete() const {
    return Type() != MissionType::Null && mTarget.Val() > 0 && mData.Val() >= mTarget.Val();
}

bool MissionInfo::mIsLimitedIn(float secs) const {
    // A slot restored from the store has a born time of 0, so its limit is measured from game time
    // 0.
    return Platform::Time::Now() - mMissionBornTime < secs;
}

void MissionInfo::IncData(double v) {
    mData.Val(mData.Val() + v);
    EventManager::Broadcast(LGMissionChange(MissionIndex));
}

void MissionInfo::ResetData(double v) {
    mData.Val(v);
    EventManager::Broadcast(LGMissionChange(MissionIndex));
}

void MissionInfo::SetData(int32_t missionId, double target, int32_t reward, RewardType rewardType,
                          const std::string& desc, MissionType type) {
    mData.Val(0);
    mMissionID.Val(missionId);
    mTarget.Val(target);
    mReward.Val(reward);
    mRewardType.Val(rewardType);
    mDesc.Val(desc);
    // The kind is written last: until then an emptied slot still reads as Null, so it cannot be
    // found by kind or claimed with half of its fields replaced.
    mType.Val(type);
    mMissionBornTime = Platform::Time::Now();
}

std::string MissionInfo::DescText(bool showDecimal) const {
    std::string text = mDesc.Val();
    const std::string target = Util::ShortStr(mTarget.Val(), showDecimal);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
        text.replace(at, 3, target);
        // The search goes on behind the inserted text, so that text is not itself searched for a
        // placeholder.
        at += target.size();
    }
    return text;
}

}  // namespace Tandem
