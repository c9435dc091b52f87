/*
 * Passes short messages to the installed handler, or to the log when there is none.
 */
#include "ui/Toast.h"

#include <utility>

#include "platform/Log.h"

namespace Tandem {
namespace {

Toast::Handler& CurrentHandler() {
    static Toast::Handler handler;
    return handler;
}

}  // namespace

void Toast::Show(const std::string& text) {
    // Calls a copy, so a handler may replace itself through SetHandler while it runs.
    if (Handler handler = CurrentHandler()) {
        handler(text);
        return;
    }
    Platform::Log::Info("Toast {0}", text);
}

void Toast::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

}  // namespace Tandem
