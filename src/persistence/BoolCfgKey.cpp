/*
 * Connects a bool key to LocalSave's bool calls.
 */
#include "persistence/BoolCfgKey.h"

#include "persistence/LocalSave.h"

namespace Tandem {

BoolCfgKey::BoolCfgKey(bool defaultVal) : CfgKey(defaultVal) {}

BoolCfgKey::BoolCfgKey(std::string key, bool defaultVal) : CfgKey(std::move(key), defaultVal) {
    // This has to run in the derived body: during the base constructor the virtual call would
    // reach the base LoadVal.
    Load(defaultVal);
}

void BoolCfgKey::SaveVal(const std::string& key, const bool& val) {
    LocalSave::SetBool(key, val);
}

bool BoolCfgKey::LoadVal(const std::string& key, const bool& defaultVal) {
    return LocalSave::GetBool(key, defaultVal);
}

}  // namespace Tandem
