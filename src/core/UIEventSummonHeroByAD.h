#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// A hero summon was paid by a rewarded video.
class UIEventSummonHeroByAD : public GameEvent {
public:
    UIEventSummonHeroByAD() = default;
};

}  // namespace Tandem
