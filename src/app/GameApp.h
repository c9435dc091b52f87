#pragma once

#include "app/CommandLine.h"

namespace Platform {
struct Recording;
}

namespace Pylon {

// One run of the game: sets up the data folder, the log, the store, the assets and the script,
// creates the launcher in the scene, runs frames until the run ends, and shuts down in order.
class GameApp {
public:
    // Returns the process exit code: 0 on a normal end, 1 when the run cannot start
    // (data folder unusable, another instance running), 2 for a bad script.
    // With --replay, the recording is read first: a bad one exits with code 2.
    static int Run(const CommandLine& cl);

private:
    // The run; `replay` (not owned) drives its frames when given.
    static int Run(const CommandLine& cl, const Platform::Recording* replay);
};

}  // namespace Pylon
