#include "core/GlobalState.h"

#include <algorithm>
#include <utility>

#include "core/Immortal.h"

namespace Tandem {
namespace {

struct Entry {
    void* mKey;
    std::string mName;
    GlobalState::Forget mForget;
};

// Immortal: singletons and caches may still unregister while statics are torn down at exit.
std::vector<Entry>& Entries() {
    static Immortal<std::vector<Entry>> entries;
    return *entries;
}

}  // namespace

void GlobalState::Register(void* key, std::string name, Forget forget) {
    std::vector<Entry>& entries = Entries();
    auto same = [key](const Entry& e) { return e.mKey == key; };
    if (std::any_of(entries.begin(), entries.end(), same)) return;
    entries.push_back(Entry{key, std::move(name), forget});
}

void GlobalState::Unregister(void* key) {
    std::erase_if(Entries(), [key](const Entry& e) { return e.mKey == key; });
}

void GlobalState::ForgetAll() {
    std::vector<Entry>& entries = Entries();
    while (!entries.empty()) {
        const Entry last = entries.back();
        entries.pop_back();  // first: the forget may unregister it again, or register others
        last.mForget(last.mKey);
    }
}

std::vector<std::string> GlobalState::Live() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.mName);
    return names;
}

size_t GlobalState::LiveCount() {
    return Entries().size();
}

}  // namespace Tandem
