#include "ui/base/Toast.h"

#include <utility>

#include "core/GlobalState.h"
#include "platform/Log.h"
#include "ui/base/WindowMgr.h"
#include "ui/hud/MsgTipWindow.h"

namespace Tandem {
namespace {

Toast::Handler& CurrentHandler() {
    static Toast::Handler handler;
    return handler;
}

}  // namespace

void Toast::Show(const std::string& text) {
    Platform::Log::Info("Toast {0}", text);
    if (const Handler& handler = CurrentHandler()) {
        Handler copy = handler;  // the handler may replace itself
        copy(text);
        return;
    }
    // Without the window's asset (a build or test without the interface) the log line is all.
    if (WindowMgr::Instance().HasAsset(WindowMgr::WindowName<MsgTipWindow>())) {
        MsgTipWindow::ShowTip(text);
    }
}

void Toast::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
    // A handler set (tests, the launcher) is process state: forgetting it all drops it.
    if (CurrentHandler()) {
        GlobalState::Register(&CurrentHandler(), "Toast handler",
                              [](void*) { CurrentHandler() = nullptr; });
    } else {
        GlobalState::Unregister(&CurrentHandler());
    }
}

}  // namespace Tandem
