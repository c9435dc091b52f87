#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// An attribute was upgraded (not sent by this game).
class LGEventUpgradeAttr : public GameEvent {
public:
    LGEventUpgradeAttr() = default;
};

}  // namespace Tandem
