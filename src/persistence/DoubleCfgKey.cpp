/*
 * Connects a double key to LocalSave's double calls.
 */
#include "persistence/DoubleCfgKey.h"

#include "persistence/LocalSave.h"

namespace Tandem {

DoubleCfgKey::DoubleCfgKey(double defaultVal) : CfgKey(defaultVal) {}

DoubleCfgKey::DoubleCfgKey(std::string key, double defaultVal)
    : CfgKey(std::move(key), defaultVal) {
    Load(defaultVal);
}

void DoubleCfgKey::SaveVal(const std::string& key, const double& val) {
    LocalSave::SetDouble(key, val);
}

// With nothing stored, a default of 1.0 / 3 comes back as 0.333333333333333, because it passes
// through the 15-digit text.
double DoubleCfgKey::LoadVal(const std::string& key, const double& defaultVal) {
    return LocalSave::GetDouble(key, defaultVal);
}

}  // namespace Tandem
