#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tandem {

// What each stored key may hold, by its meaning: the numeric range of a number key and the
// longest list an id list may hold. The loaders (LocalSave, IntListCfgKey) check every value
// they read against these rules and repair a value that breaks one; an import checks the same
// rules before it replaces anything. Main thread only.
struct StoredValueRule {
    std::string pattern;   // the key; "*" matches any run of characters ("Hero_*_LV")
    double mMin = -1e308;  // smallest allowed value (numbers, and each list element)
    double mMax = 1e308;   // largest allowed value
    size_t mMaxItems = 0;  // id lists: most elements kept; 0 = no limit
};

class StoredValueRules {
public:
    // The rule of `key`, or none when the key has no rule beyond its kind.
    static const StoredValueRule* Find(std::string_view key);
    // Sets the limit of list elements for the rule of `pattern` (the roster knows how many
    // heroes the floor holds). Creates the rule when absent.
    static void SetMaxItems(std::string_view pattern, size_t maxItems);

    // Why `value` cannot be kept under `key` ("not a finite number", "below 1", ...), or none.
    // Non-finite numbers are refused for every key.
    static std::optional<std::string> Check(std::string_view key, double value);
    // `value` when it passes, else the repair: `fallback` when that passes, else the nearest
    // allowed value (0 when the range has no finite nearest value).
    static double Repair(std::string_view key, double value, double fallback);

    // True when `key` matches `pattern` ("*" any run of characters).
    static bool Matches(std::string_view pattern, std::string_view key);
    // Back to the built-in rules (tests).
    static void Reset();
};

}  // namespace Tandem
