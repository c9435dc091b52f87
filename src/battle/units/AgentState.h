#pragma once

#include <cstdint>

namespace Pylon {

// The three states of a combat unit.
enum class AgentState : int32_t {
    None = 0,   // idle on the floor
    Fight = 1,  // moving and fighting
    Fly = 2,    // dead, flying away
};

// "None", "Fight" or "Fly"; the state machine builds its handler names from it.
inline const char* AgentStateName(AgentState state) {
    switch (state) {
        case AgentState::None:
            return "None";
        case AgentState::Fight:
            return "Fight";
        case AgentState::Fly:
            return "Fly";
    }
    return "None";
}

}  // namespace Pylon
