#include "ui/base/LoadingWindow.h"

#include "core/Send.h"

namespace Tandem {

void LoadingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LoadingProgress,
                      BroadcastCallBack(this, 0, [this](MsgArgs) { ++mProgressCount; }));
}

void LoadingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LoadingProgress, BroadcastCallBack(this, 0));
}

}  // namespace Tandem
