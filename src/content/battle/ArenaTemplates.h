#pragma once

#include <array>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/RenderTypes.h"

namespace Pylon {

// The arena templates "Floor/<PrefabName>": a ground, 15 slot colliders on the pick layer in
// three rows of five on the heroes' side (near, z < 0), the enemy spawn points on the far side,
// the box shown while preparing, the tutorial finger (a hand that shows the merge drag) and the
// win effect. Each arena is a walled field with a patterned ground (grass, sand, ice, rock,
// paving, or the boss pit's glowing cracks) and its own props outside the walls.
class ArenaTemplates {
public:
    ArenaTemplates() = delete;

    enum class Props { Trees, Rocks, Ice, Spires, Columns, Torches };
    struct Arena {
        std::string_view mName;   // the floor table's PrefabName
        Platform::Color mGround;  // ground colour
        Platform::Color mWall;    // the edge around the field
        int mPattern;             // Platform::SurfacePattern of the ground
        Props mProps;             // what stands outside the walls
    };
    static constexpr int kSlotColumns = 5;
    static constexpr int kSlotRows = 3;
    static constexpr float kSlotSpacing = 2.f;  // between slot centres
    static constexpr float kSlotSize = 1.8f;    // edge of a slot's square
    static constexpr int kSpawnColumns = 5;
    static constexpr int kSpawnRows = 5;

    static const std::array<Arena, 6>& Arenas();
    static void Register();

    // Centre of slot `index` (row-major from the front row) and of spawn point `index`.
    static Platform::Vector3 SlotPosition(int index);
    static Platform::Vector3 SpawnPosition(int index);
};

}  // namespace Pylon
