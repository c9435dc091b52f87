#pragma once

namespace Pylon {

// What an editor would hold: registers every template of the game (arenas, units, effects and
// texts) under its resource path. Call once at start, before the launcher starts.
class Content {
public:
    Content() = delete;
    static void RegisterAll();
};

}  // namespace Pylon
