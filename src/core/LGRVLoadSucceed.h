#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// The advertising service loaded a rewarded video.
class LGRVLoadSucceed : public GameEvent {
public:
    LGRVLoadSucceed() = default;
};

}  // namespace Tandem
