/*
 * Forwards each settings call to one current store: the installed one, or a built-in fallback.
 * Write results travel the other way, from the installed store through TellAll to the registered
 * listeners. Those listeners belong to Prefs and not to a store, so they survive a change of
 * store.
 */
#include "platform/Prefs.h"

#include <utility>
#include <vector>

#include "platform/KeyValueStore.h"

namespace Platform {
namespace {

KeyValueStore* sInstalled = nullptr;

// Created on first use and kept for the whole process, so its values are still there when an
// installed store is removed.
KeyValueStore& MemoryStore() {
    static KeyValueStore store;
    return store;
}

struct Listener {
    uint64_t mId;
    Prefs::WriteListener mFn;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

// Copies the list first: a listener may add or remove listeners.
void TellAll(bool ok, const std::string& error) {
    // A listener removed during the round is still called from this copy; one added waits for the
    // next result.
    const std::vector<Listener> snapshot = Listeners();
    for (const Listener& l : snapshot) l.mFn(ok, error);
}

}  // namespace

void Prefs::Use(KeyValueStore* store) {
    // Touches the outgoing store, which must therefore still exist.
    if (sInstalled) sInstalled->SetWriteListener(nullptr);
    sInstalled = store;
    if (sInstalled) sInstalled->SetWriteListener(TellAll);
}

Subscription Prefs::AddWriteListener(WriteListener listener) {
    static uint64_t nextId = 1;
    static SubscriptionAnchor anchor;  // the listener list lives as long as the process
    Listeners().push_back({nextId, std::move(listener)});
    // Passes on the id just stored, then advances it, so ids are not reused.
    return Subscription(anchor.Token(), &RemoveWriteListener, nullptr, nextId++);
}

// The source pointer is unused, as there is one list for the process. An unknown id removes
// nothing.
void Prefs::RemoveWriteListener(void*, uint64_t id) {
    std::erase_if(Listeners(), [id](const Listener& l) { return l.mId == id; });
}

KeyValueStore& Prefs::Current() {
    return sInstalled ? *sInstalled : MemoryStore();
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Current().GetInt(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    Current().SetInt(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Current().SetFloat(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Current().SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Current().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Current().DeleteAll();
}
bool Prefs::Save() {
    return Current().Save();
}

}  // namespace Platform
