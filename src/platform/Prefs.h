#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Subscription.h"

namespace Platform {

class KeyValueStore;

// The engine-style settings store everyone calls: static, forwarding to the store the app
// installed with Use(). Until one is installed (unit tests, tools) the calls go to a built-in
// store that lives in memory only. Main thread only.
class Prefs {
public:
    // Installs `store` (not owned; it must outlive its use here). nullptr goes back to the
    // built-in memory store. Uninstall before destroying the store.
    static void Use(KeyValueStore* store);
    static KeyValueStore& Current();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes to disk now; true when nothing is left pending.
    static bool Save();

    // Listeners told the result of every write of the installed store to disk (true, or false
    // with the reason); the memory store writes nothing. A listener stays until its
    // subscription goes.
    using WriteListener = std::function<void(bool ok, const std::string& error)>;
    static Subscription AddWriteListener(WriteListener listener);

private:
    static void RemoveWriteListener(void* source, uint64_t id);
};

}  // namespace Platform
