#pragma once

#include <string>

#include "persistence/CfgKey.h"

namespace Tandem {

// A bool stored as a store int32, 1 for true and 0 for false. Absent gives the default;
// any stored value other than 1 reads as false.
class BoolCfgKey final : public CfgKey<bool> {
public:
    explicit BoolCfgKey(bool defaultVal);  // memory only
    BoolCfgKey(std::string key, bool defaultVal);
    BoolCfgKey(const char*) = delete;  // a lone key text would otherwise become the default

protected:
    void SaveVal(const std::string& key, const bool& val) override;
    bool LoadVal(const std::string& key, const bool& defaultVal) override;
};

}  // namespace Tandem
