#pragma once

#include <functional>
#include <string>

namespace Tandem {

// The short message shown to the player when an action is refused ("Please wait, AD not
// ready"). Every toast is logged as the information line "Toast {0}" and shown by the window
// the interface installs (the message-tip window, MsgTipWindow); a handler set with SetHandler
// takes the window's place (tests, tools).
class Toast {
public:
    using Handler = std::function<void(const std::string& text)>;

    static void Show(const std::string& text);
    // Replaces the window; an empty handler restores it.
    static void SetHandler(Handler handler);
    // The window that shows toasts, installed by the interface; without one a toast is only
    // logged.
    static void SetWindow(Handler window);
};

}  // namespace Tandem
