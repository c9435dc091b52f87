/*
 * Connects a float key to LocalSave's float calls.
 */
#include "persistence/FloatCfgKey.h"

#include "persistence/LocalSave.h"

namespace Tandem {

FloatCfgKey::FloatCfgKey(float defaultVal) : CfgKey(defaultVal) {}

FloatCfgKey::FloatCfgKey(std::string key, float defaultVal) : CfgKey(std::move(key), defaultVal) {
    Load(defaultVal);
}

// Val calls this before it changes _val, so val is the new value while _val still holds the old
// one.
void FloatCfgKey::SaveVal(const std::string& key, const float& val) {
    LocalSave::SetFloat(key, val);
}

float FloatCfgKey::LoadVal(const std::string& key, const float& defaultVal) {
    return LocalSave::GetFloat(key, defaultVal);
}

}  // namespace Tandem
