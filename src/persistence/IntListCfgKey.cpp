/*
 * Keeps an int32 list in the store as one text entry, formatted and parsed by ValueText.
 */
#include "persistence/IntListCfgKey.h"

#include <utility>

#include "persistence/LocalSave.h"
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
    // Blank text fails to parse, so a saved empty list does not survive a reload: with default 1,2
    // an empty list is written as "" and loads as 1,2.
    if (!ValueText::TryParseIntList(text, list, skipped)) return defaultVal;
    // For "1,x,3" the list is 1,3 and skipped is 1; the good pieces are kept.
    if (skipped > 0) {
        Platform::Log::Warning(
            "Stored list {0} has {1} pieces that are not numbers; they are dropped", key, skipped);
    }
    return list;
}

}  // namespace Tandem
