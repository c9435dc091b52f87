#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Tandem {

// The one list of the process-wide state the framework holds: every singleton instance
// (ZrSingleton, ZrSceneSingleton, LogicSingleton) and every filled table cache registers here
// when it comes into being, and leaves when it is forgotten on its own. ForgetAll forgets them
// all, the last created first, so that a run (a test) can start over with nothing left of the
// previous one:
//   Tandem::GlobalState::ForgetAll();
// Main thread only.
class GlobalState {
public:
    using Forget = void (*)(void* key);

    GlobalState() = delete;

    // Registers the piece of state `key` (its slot or cache), forgotten by forget(key); `name`
    // tells it apart in Live(). Registering a key that is registered does nothing.
    static void Register(void* key, std::string name, Forget forget);
    // The piece `key` was forgotten on its own (DestroyInstance, Clear).
    static void Unregister(void* key);

    // Forgets every registered piece in reverse order of registration. Pieces registered
    // meanwhile (a forget that makes another instance) are forgotten too.
    static void ForgetAll();

    // Names of the registered pieces, in order of registration.
    static std::vector<std::string> Live();
    static size_t LiveCount();
};

}  // namespace Tandem
