#pragma once

#include "economy/GameMainStatus.h"
#include "economy/GameSubStatus.h"

namespace Tandem {

// What a status change announces.
struct GameStatusData {
    GameMainStatus OldStatus = GameMainStatus::Idle;   // main status before the change
    GameMainStatus NewStatus = GameMainStatus::Idle;   // main status after it
    GameSubStatus NewSubStatus = GameSubStatus::Idle;  // the sub-status just set

    bool operator==(const GameStatusData&) const = default;
};

}  // namespace Tandem
