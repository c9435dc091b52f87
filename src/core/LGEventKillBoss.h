#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// A boss enemy died.
class LGEventKillBoss : public GameEvent {
public:
    LGEventKillBoss() = default;
};

}  // namespace Tandem
