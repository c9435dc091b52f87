#include "meta/missions/MissionData.h"

#include "persistence/LocalSave.h"
#include "platform/Log.h"

namespace Tandem {

namespace {

// The stored state, or Idle (with an error) for a number that names no state: a mission left in
// no state would never be offered again.
MissionState LoadState(const std::string& key) {
    const int32_t stored = LocalSave::GetInt(key, static_cast<int32_t>(MissionState::Idle));
    if (stored >= static_cast<int32_t>(MissionState::Idle) &&
        stored <= static_cast<int32_t>(MissionState::Complete)) {
        return static_cast<MissionState>(stored);
    }
    Platform::Log::Error("{0} holds the unknown state {1}; the mission is offered anew", key,
                         stored);
    return MissionState::Idle;
}

}  // namespace

MissionData::MissionData(const RefMission& ref)
    : mRef(&ref), m_state(LoadState(StateKey(ref.MissionId))) {}

std::string MissionData::StateKey(int32_t missionId) {
    return "MissionState_" + std::to_string(missionId);
}

void MissionData::State(MissionState state) {
    m_state = state;
    LocalSave::SetInt(StateKey(mRef->MissionId), static_cast<int32_t>(state));
}

}  // namespace Tandem
