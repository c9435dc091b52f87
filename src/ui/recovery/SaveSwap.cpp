#include "ui/recovery/SaveSwap.h"

#include <utility>

namespace Tandem {
namespace {

SaveSwap::Handler& Installed() {
    static SaveSwap::Handler handler;
    return handler;
}

}  // namespace

void SaveSwap::SetHandler(Handler handler) {
    Installed() = std::move(handler);
}

bool SaveSwap::Replaced(const std::string& what, const std::string& note) {
    // A copy: the handler may replace itself.
    Handler handler = Installed();
    if (!handler) return false;
    handler(what, note);
    return true;
}

}  // namespace Tandem
