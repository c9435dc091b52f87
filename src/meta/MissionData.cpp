/*
 * Keeps one mission's state in memory next to its table row, restores it from LocalSave with Idle
 * as the default, and writes each change back at once.
 */
#include "meta/MissionData.h"

#include "persistence/LocalSave.h"

namespace Tandem {

MissionData::MissionData(const RefMission& ref)
    : mRef(&ref),
      m_state(static_cast<MissionState>(
          LocalSave::GetInt(StateKey(ref.MissionId), static_cast<int32_t>(MissionState::Idle)))) {}

std::string MissionData::StateKey(int32_t missionId) {
    return "MissionState_" + std::to_string(missionId);
}

void MissionData::State(MissionState state) {
    m_state = state;
    LocalSave::SetInt(StateKey(mRef->MissionId), static_cast<int32_t>(state));
}

}  // namespace Tandem
