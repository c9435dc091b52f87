/*
 * Counts progress messages while open; the count carries over between openings.
 */
#include "ui/base/LoadingWindow.h"

#include "core/Send.h"

namespace Tandem {

void LoadingWindow::InitMsg() {
    mWhileOpen += Send::Subscribe(SendType::LoadingProgress, [this](MsgArgs) { ++mProgressCount; });
}

}  // namespace Tandem
