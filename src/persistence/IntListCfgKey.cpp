/*
 * Stores a list of int32 as one text value and repairs it while loading. LoadVal parses the text,
 * rewrites it if pieces were dropped, then lets Enforce apply the key's stored-value rule, which
 * may rewrite it once more; SaveVal writes the list as given, without that check.
 */
#include "persistence/IntListCfgKey.h"

#include <utility>

#include "persistence/LocalSave.h"
#include "persistence/StoredValueRules.h"
#include "persistence/ValueText.h"
#include "platform/Log.h"

namespace Tandem {

IntListCfgKey::IntListCfgKey(List defaultVal) : CfgKey(std::move(defaultVal)) {}

IntListCfgKey::IntListCfgKey(std::string key, const List& defaultVal)
    : CfgKey(std::move(key), defaultVal) {
    Load(defaultVal);
}

void IntListCfgKey::SaveVal(const std::string& key, const List& val) {
    LocalSave::SetString(key, ValueText::FormatIntList(val));
}

IntListCfgKey::List IntListCfgKey::LoadVal(const std::string& key, const List& defaultVal) {
    if (!LocalSave::HasKey(key)) return defaultVal;
    std::string text = LocalSave::GetString(key);
    List list;
    int skipped = 0;
    // Text that does not parse as a list gives the default and stays in the store as it is.
    if (!ValueText::TryParseIntList(text, list, skipped)) return defaultVal;
    if (skipped > 0) {
        Platform::Log::Error(
            "Stored list {0} has {1} pieces that are not int32 numbers; they are dropped", key,
            skipped);
        LocalSave::SetString(key, ValueText::FormatIntList(list));
    }
    Enforce(key, list);
    return list;
}

// Drops elements outside the key's range and elements past its length limit, with one error
// line naming the key, and writes the repaired list back.
void IntListCfgKey::Enforce(const std::string& key, List& list) {
    const StoredValueRule* rule = StoredValueRules::Find(key);
    if (!rule) return;
    size_t before = list.size();
    // Range comes first, so bad values take no places under the limit: with a limit of 3, five
    // values of which one is out of range leave four, and the last of these is cut. A limit of 0
    // means none.
    std::erase_if(list, [&](int32_t v) { return StoredValueRules::Check(key, v).has_value(); });
    size_t outOfRange = before - list.size();
    size_t overLimit = 0;
    if (rule->mMaxItems > 0 && list.size() > rule->mMaxItems) {
        overLimit = list.size() - rule->mMaxItems;
        list.resize(rule->mMaxItems);
    }
    if (outOfRange == 0 && overLimit == 0) return;
    Platform::Log::Error(
        "Stored list {0} holds {1} values out of range and {2} past its limit of {3}; they are "
        "dropped",
        key, outOfRange, overLimit, rule->mMaxItems);
    LocalSave::SetString(key, ValueText::FormatIntList(list));
}

}  // namespace Tandem
