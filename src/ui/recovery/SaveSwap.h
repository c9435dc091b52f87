#pragma once

#include <functional>
#include <string>

namespace Tandem {

// After a restore or an import during a run the save holds other values than the running
// managers, which read their keys once at start and write every change through: they must not
// write again. The app installs a handler that stops the game's writes at once and starts the
// game again on the replaced save.
class SaveSwap {
public:
    // `what` names the new save for the log; `note` tells the player once the game is up again.
    using Handler = std::function<void(const std::string& what, const std::string& note)>;

    SaveSwap() = delete;

    // The app's handler; empty to remove.
    static void SetHandler(Handler handler);
    // Tells the handler that the save was replaced by `what` ("backup save-....db", "import of
    // FILE"). False when no handler is installed (a test, a tool): the game plays on unchanged.
    static bool Replaced(const std::string& what, const std::string& note);
};

}  // namespace Tandem
