#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tween/TweenValue.h"

namespace Tandem {

// The argument table of a tween: string keys to boxed values, in insertion order. Keys are
// matched exactly; `Clean()` gives the form every entry point works on (lower-case keys,
// whole numbers and doubles as floats).
class TweenArgs {
public:
    TweenArgs() = default;

    void Set(std::string key, TweenValue value);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Erase(std::string_view key);
    size_t Size() const { return mEntries.size(); }
    const std::vector<std::pair<std::string, TweenValue>>& Entries() const { return mEntries; }

    // The entry, or null when absent.
    const TweenValue* Find(std::string_view key) const;

    // The entry when it holds a T, else none.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const TweenValue* v = Find(key);
        if (!v) return std::nullopt;
        if (const T* t = std::get_if<T>(v)) return *t;
        return std::nullopt;
    }
    // A number entry (float, int or double) as a float, else `fallback`.
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key) const;  // "" when absent or not a string
    // Scene object of the entry (an object or a transform entry).
    Platform::GameObject* GetObject(std::string_view key) const;

    // A copy with lower-case keys, and every int32 and double value as a float.
    TweenArgs Clean() const;

private:
    std::vector<std::pair<std::string, TweenValue>> mEntries;
};

}  // namespace Tandem
