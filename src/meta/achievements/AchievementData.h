#pragma once

#include <cstdint>
#include <string>

#include "meta/achievements/RefAchievement.h"

namespace Tandem {

// The life of an achievement. There is no value 2.
enum class AchievementState : int32_t {
    Doing = 1,     // open: counting, or waiting to be claimed
    Complete = 3,  // claimed for good
};

// One achievement with its count and state, persisted under "AchievementCurValue_<Index>" and
// "AchievementState_<Index>" and written at every change. The row lives in the table cache,
// which never changes after start-up.
class AchievementData {
public:
    explicit AchievementData(const RefAchievement& ref);

    static std::string CurValueKey(int32_t index);
    static std::string StateKey(int32_t index);

    const RefAchievement& refAchievement() const { return *mRef; }
    int32_t CurValue() const { return m_curValue; }
    void CurValue(int32_t value);
    AchievementState State() const { return m_state; }
    void State(AchievementState state);

    // Counts `value` when the row's floor is `floorNum` (or every floor), while open and not
    // yet completable; sends AchievementCanComplete(FactoryID) when the count reaches the target.
    void AddValue(int32_t floorNum, int32_t value);
    bool CanComplete() const;
    // CurValue / target, not clamped; 1 for a target of 0 or less (completable at once).
    float GetProgress() const;
    int32_t GetCondition() const { return mRef->Target(); }
    // Claims it when completable: state Complete, the manager's observers, then the message
    // AchievementProfitChange. Otherwise nothing.
    void Complete();

private:
    const RefAchievement* mRef;  // the table row; never null
    int32_t m_curValue;          // counted value
    AchievementState m_state;    // Doing or Complete
};

}  // namespace Tandem
