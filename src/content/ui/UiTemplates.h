#pragma once

namespace Pylon {

// Registers the interface templates: the UI root, the backdrop, the framework's windows
// (coin window, toast, loading screen), the flying coin, the priced button and the windows of
// the fight flow (ready, running, end, level-up, hero book). Call once at
// start, before the launcher starts (the loading window opens first).
void RegisterUiTemplates();

}  // namespace Pylon
