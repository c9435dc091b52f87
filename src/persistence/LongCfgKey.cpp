/*
 * Ties an int64 setting to the store through LocalSave's long calls.
 */
#include "persistence/LongCfgKey.h"

#include "persistence/LocalSave.h"

namespace Tandem {

LongCfgKey::LongCfgKey(int64_t defaultVal) : CfgKey(defaultVal) {}

LongCfgKey::LongCfgKey(std::string key, int64_t defaultVal) : CfgKey(std::move(key), defaultVal) {
    // A virtual call made during the base constructor would not reach this class's overrides, so
    // loading waits for this body.
    Load(defaultVal);
}

void LongCfgKey::SaveVal(const std::string& key, const int64_t& val) {
    LocalSave::SetLong(key, val);
}

int64_t LongCfgKey::LoadVal(const std::string& key, const int64_t& defaultVal) {
    return LocalSave::GetLong(key, defaultVal);
}

}  // namespace Tandem
