/*
 * Maps each defined sub-status to its name. The cases compare whole values, not bits, so a
 * combination such as Ready with Running matches none and is written as "6".
 */
#include "economy/GameSubStatus.h"

namespace Tandem {

std::string ToString(GameSubStatus status) {
    switch (status) {
        case GameSubStatus::Idle:
            return "Idle";
        case GameSubStatus::Ready:
            return "Ready";
        case GameSubStatus::Running:
            return "Running";
        case GameSubStatus::Continue:
            return "Continue";
        case GameSubStatus::Pause:
            return "Pause";
        case GameSubStatus::EndSuccess:
            return "EndSuccess";
        case GameSubStatus::EndFail:
            return "EndFail";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace Tandem
