#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// Enemies died.
class LGEventKillEnemy : public GameEvent {
public:
    explicit LGEventKillEnemy(int32_t num) : mNum(num) {}

    int32_t mNum;  // number of enemies killed
};

}  // namespace Tandem
