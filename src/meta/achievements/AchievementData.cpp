/*
 * Counts progress towards one achievement's target and lets it be claimed once. The constructor
 * restores count and state from LocalSave, and the two setters write every later change through.
 * AddValue raises the count until CanComplete holds; Complete then moves the state from Doing to
 * Complete, after which neither has any further effect.
 */
#include "meta/achievements/AchievementData.h"

#include <algorithm>
#include <climits>

#include "core/BaseSend.h"
#include "core/Send.h"
#include "meta/achievements/AchievementMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

namespace Tandem {

namespace {

// The stored state, or Doing (with an error) for a number that names no state: an achievement
// left in no state would neither count nor ever be claimed.
AchievementState LoadState(const std::string& key) {
    // A key never written reads as Doing, so a new achievement starts open without an error.
    const int32_t stored = LocalSave::GetInt(key, static_cast<int32_t>(AchievementState::Doing));
    if (stored == static_cast<int32_t>(AchievementState::Doing) ||
        stored == static_cast<int32_t>(AchievementState::Complete)) {
        return static_cast<AchievementState>(stored);
    }
    Platform::Log::Error("{0} holds the unknown state {1}; it counts as open", key, stored);
    return AchievementState::Doing;
}

}  // namespace

AchievementData::AchievementData(const RefAchievement& ref)
    : mRef(&ref),
      m_curValue(LocalSave::GetInt(CurValueKey(ref.Index), 0)),
      m_state(LoadState(StateKey(ref.Index))) {}

std::string AchievementData::CurValueKey(int32_t index) {
    return "AchievementCurValue_" + std::to_string(index);
}

std::string AchievementData::StateKey(int32_t index) {
    return "AchievementState_" + std::to_string(index);
}

void AchievementData::CurValue(int32_t value) {
    m_curValue = value;
    LocalSave::SetInt(CurValueKey(mRef->Index), value);
}

void AchievementData::State(AchievementState state) {
    m_state = state;
    LocalSave::SetInt(StateKey(mRef->Index), static_cast<int32_t>(state));
}

void AchievementData::AddValue(int32_t floorNum, int32_t value) {
    // A row with FloorNum 0 counts for every floor.
    if (mRef->FloorNum != floorNum && mRef->FloorNum != 0) return;
    // Counting stops at the target, so the message below goes out once: with target 10 and count
    // 8, adding 5 stores 13 and sends it, and the next call returns here.
    if (m_state != AchievementState::Doing || CanComplete()) return;
    // Saturates instead of wrapping round on an absurd value.
    const int64_t sum = static_cast<int64_t>(m_curValue) + value;
    CurValue(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    if (CanComplete()) Send::SendMsg(SendType::AchievementCanComplete, mRef->FactoryID);
}

bool AchievementData::CanComplete() const {
    return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

float AchievementData::GetProgress() const {
    const int32_t target = GetCondition();
    // Also keeps the division below away from zero.
    if (target <= 0) return 1.f;
    return static_cast<float>(m_curValue) / static_cast<float>(target);
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    // The state changes before anyone is told, because AchievementMgr::GetProfit adds up only
    // Complete entries and listeners may ask for it straight away.
    State(AchievementState::Complete);
    if (AchievementMgr* mgr = AchievementMgr::Instance()) mgr->mSubject.Notify();
    Send::SendMsg(SendType::AchievementProfitChange);
}

}  // namespace Tandem
