#pragma once

namespace Pylon {

// Registers the interface templates: the UI root, the backdrop, the framework's windows
// (coin window, toast, loading screen), the flying coin and the priced button. Call once at
// start, before the launcher starts (the loading window opens first).
void RegisterUiTemplates();

}  // namespace Pylon
