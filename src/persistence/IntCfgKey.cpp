/*
 * Connects an int32 key to LocalSave's int calls.
 */
#include "persistence/IntCfgKey.h"

#include "persistence/LocalSave.h"

namespace Tandem {

IntCfgKey::IntCfgKey(int32_t defaultVal) : CfgKey(defaultVal) {}

IntCfgKey::IntCfgKey(std::string key, int32_t defaultVal) : CfgKey(std::move(key), defaultVal) {
    Load(defaultVal);
}

void IntCfgKey::SaveVal(const std::string& key, const int32_t& val) {
    LocalSave::SetInt(key, val);
}

// Load puts the result only into _val, so a default used for an absent key is not written back
// here.
int32_t IntCfgKey::LoadVal(const std::string& key, const int32_t& defaultVal) {
    return LocalSave::GetInt(key, defaultVal);
}

}  // namespace Tandem
