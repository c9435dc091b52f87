#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// One step of the flying-reward auto-collect.
class LGEventAutoCollectTrigger : public GameEvent {
public:
    LGEventAutoCollectTrigger() = default;
};

}  // namespace Tandem
