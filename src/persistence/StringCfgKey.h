#pragma once

#include <string>

#include "persistence/CfgKey.h"

namespace Tandem {

// A string stored as a store string; absent gives the default.
class StringCfgKey final : public CfgKey<std::string> {
public:
    explicit StringCfgKey(std::string defaultVal);  // memory only
    StringCfgKey(std::string key, const std::string& defaultVal);

protected:
    void SaveVal(const std::string& key, const std::string& val) override;
    std::string LoadVal(const std::string& key, const std::string& defaultVal) override;
};

}  // namespace Tandem
