#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// Asks the data manager to flush the store (focus loss, quit, ad-free changes).
class LGEventGameSave : public GameEvent {
public:
    LGEventGameSave() = default;
};

}  // namespace Tandem
