#pragma once

namespace Tandem {

// Installs the interface's side of the hooks through which the layers below reach it: toasts
// show in the message-tip window, the offline offer and the rating prompt open their windows,
// and the mock ad panel goes on the top canvas. Idempotent; the window manager calls it when
// it is made, before any lower layer can need a window.
void InstallViewHooks();

}  // namespace Tandem
