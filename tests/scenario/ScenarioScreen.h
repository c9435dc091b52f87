#pragma once

#include "platform/Math.h"

namespace PylonTest {

// Where slot `slot` of the battle floor shows in a headless run, in script pixels (origin at
// the top-left corner, y downwards, as `press X Y` reads them). The game's own scene objects and
// camera manager are built in this process, exactly as the binary builds them, and the slot's
// centre is projected through that camera: a change of the camera or of the arena moves the
// points with it instead of silently missing the slots.
Platform::Vector2 SlotInScript(int slot);

// A point of the arena's ground between the front row of slots and the enemies: no slot
// collider is under it.
Platform::Vector2 OpenGroundInScript();

}  // namespace PylonTest
