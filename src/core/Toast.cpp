#include "core/Toast.h"

#include <utility>

#include "core/GlobalState.h"
#include "platform/Log.h"

namespace Tandem {
namespace {

Toast::Handler& CurrentHandler() {
    static Toast::Handler handler;
    return handler;
}

Toast::Handler& CurrentWindow() {
    static Toast::Handler window;
    return window;
}

}  // namespace

void Toast::Show(const std::string& text) {
    Platform::Log::Info("Toast {0}", text);
    if (const Handler& handler = CurrentHandler()) {
        Handler copy = handler;  // the handler may replace itself
        copy(text);
        return;
    }
    if (const Handler& window = CurrentWindow()) window(text);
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

void Toast::SetWindow(Handler window) {
    CurrentWindow() = std::move(window);
}

}  // namespace Tandem
