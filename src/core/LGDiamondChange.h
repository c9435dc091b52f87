#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// The diamond balance changed.
class LGDiamondChange : public GameEvent {
public:
    LGDiamondChange() = default;
};

}  // namespace Tandem
