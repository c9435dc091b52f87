/*
 * Stores tween options as a flat list of key and value pairs that is searched from the front, with
 * typed readers that fall back when an entry is absent or of another type. Set keeps keys unique,
 * and Clean relies on it to build a normalised copy. Lookups are case-sensitive, so code that asks
 * for lower-case keys should read from the result of Clean.
 */
#include "tween/TweenArgs.h"

#include <algorithm>
#include <cctype>

#include "platform/GameObject.h"

namespace Tandem {

void TweenArgs::Set(std::string key, TweenValue value) {
    for (auto& entry : mEntries) {
        if (entry.first == key) {
            // Replacing in place keeps the entry's original position.
            entry.second = std::move(value);
            return;
        }
    }
    mEntries.emplace_back(std::move(key), std::move(value));
}

void TweenArgs::Erase(std::string_view key) {
    std::erase_if(mEntries, [key](const auto& e) { return e.first == key; });
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
    for (const auto& entry : mEntries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

float TweenArgs::GetFloat(std::string_view key, float fallback) const {
    const TweenValue* v = Find(key);
    if (!v) return fallback;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int32_t* i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
    if (const double* d = std::get_if<double>(v)) return static_cast<float>(*d);
    // Bools and strings are not converted; they give the fallback.
    return fallback;
}

bool TweenArgs::GetBool(std::string_view key, bool fallback) const {
    return Get<bool>(key).value_or(fallback);
}

std::string TweenArgs::GetString(std::string_view key) const {
    return Get<std::string>(key).value_or(std::string());
}

Platform::GameObject* TweenArgs::GetObject(std::string_view key) const {
    if (auto o = Get<TweenObject>(key)) return o->object.Get();
    if (auto t = Get<TweenTransform>(key)) return t->object.Get();
    return nullptr;
}

TweenArgs TweenArgs::Clean() const {
    TweenArgs out;
    for (const auto& [key, value] : mEntries) {
        std::string lower = key;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        TweenValue v = value;
        if (const int32_t* i = std::get_if<int32_t>(&value)) v = static_cast<float>(*i);
        if (const double* d = std::get_if<double>(&value)) v = static_cast<float>(*d);
        // Keys that differ only in case merge here: "Time" then "time" leaves one entry, with the
        // later value in the earlier position.
        out.Set(std::move(lower), std::move(v));
    }
    return out;
}

}  // namespace Tandem
