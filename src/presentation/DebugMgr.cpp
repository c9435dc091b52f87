/*
 * Keeps debug actions and information lines in the order they were registered, and runs the first
 * action that matches a label or key.
 */
#include "presentation/DebugMgr.h"

namespace Tandem {

void DebugMgr::AddDebugMenu(const std::string& menuName, std::function<void()> action) {
    _menus.push_back({menuName, {}, std::move(action)});
}

void DebugMgr::AddDebugMenu(const std::string& menuName, const std::string& key,
                            std::function<void()> action) {
    _menus.push_back({menuName, key, std::move(action)});
}

void DebugMgr::DebugForever(TextProvider provider) {
    mDebugInfoForever.push_back(std::move(provider));
}

bool DebugMgr::RunMenu(std::string_view label) {
    for (const Menu& m : _menus) {
        if (m.name == label) {
            // An entry with an empty function still counts as found.
            if (m.action) m.action();
            return true;
        }
    }
    return false;
}

bool DebugMgr::RunKey(std::string_view key) {
    // Actions without a shortcut store an empty key, so an empty request would otherwise run the
    // first of them.
    if (key.empty()) return false;
    for (const Menu& m : _menus) {
        if (m.key == key) {
            if (m.action) m.action();
            return true;
        }
    }
    return false;
}

}  // namespace Tandem
