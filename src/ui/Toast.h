#pragma once

#include <functional>
#include <string>

namespace Tandem {

// The short message shown to the player when an action is refused ("Please wait, AD not
// ready"). Until the message-tip window exists it is the information line "Toast {0}"; the
// window framework takes it over by installing its handler (MsgTipWindow.ShowTip).
class Toast {
public:
    using Handler = std::function<void(const std::string& text)>;

    static void Show(const std::string& text);
    // Replaces the log line; an empty handler restores it.
    static void SetHandler(Handler handler);
};

}  // namespace Tandem
