#include "app/GameApp.h"

#include <cstdio>

namespace Pylon {

// Temporary until the store and the tables land: the full runner replaces this file.
int GameApp::Run(const CommandLine&) {
    std::fprintf(stderr, "pylon: the game runner is not built yet\n");
    return 1;
}

}  // namespace Pylon
