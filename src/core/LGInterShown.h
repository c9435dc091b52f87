#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// An interstitial advertisement was shown.
class LGInterShown : public GameEvent {
public:
    LGInterShown() = default;
};

}  // namespace Tandem
