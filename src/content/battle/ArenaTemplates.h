#pragma once

#include <array>
#include <string_view>

#include "platform/Math.h"

namespace Pylon {

// The arena templates "Floor/<PrefabName>": a ground, 15 slot colliders on the pick layer in
// three rows of five on the heroes' side (near, z < 0), the enemy spawn points on the far side,
// the box shown while preparing, the tutorial finger and the win effect. The arenas differ by
// their ground colour.
class ArenaTemplates {
public:
    ArenaTemplates() = delete;

    struct Arena {
        std::string_view mName;   // the floor table's PrefabName
        Platform::Color mGround;  // ground colour
    };
    static constexpr int kSlotColumns = 5;
    static constexpr int kSlotRows = 3;
    static constexpr float kSlotSpacing = 2.f;   // between slot centres
    static constexpr float kSlotSize = 1.8f;     // edge of a slot's square
    static constexpr int kSpawnColumns = 5;
    static constexpr int kSpawnRows = 5;

    static const std::array<Arena, 6>& Arenas();
    static void Register();

    // Centre of slot `index` (row-major from the front row) and of spawn point `index`.
    static Platform::Vector3 SlotPosition(int index);
    static Platform::Vector3 SpawnPosition(int index);
};

}  // namespace Pylon
