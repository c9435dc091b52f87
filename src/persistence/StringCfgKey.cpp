/*
 * Ties a string setting to the store through LocalSave's string calls, with no conversion on the
 * way.
 */
#include "persistence/StringCfgKey.h"

#include <utility>

#include "persistence/LocalSave.h"

namespace Tandem {

StringCfgKey::StringCfgKey(std::string defaultVal) : CfgKey(std::move(defaultVal)) {}

StringCfgKey::StringCfgKey(std::string key, const std::string& defaultVal)
    : CfgKey(std::move(key), defaultVal) {
    // The default is needed a second time here, which is why the base receives it without a move.
    Load(defaultVal);
}

void StringCfgKey::SaveVal(const std::string& key, const std::string& val) {
    LocalSave::SetString(key, val);
}

std::string StringCfgKey::LoadVal(const std::string& key, const std::string& defaultVal) {
    return LocalSave::GetString(key, defaultVal);
}

}  // namespace Tandem
