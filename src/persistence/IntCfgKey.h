#pragma once

#include <cstdint>
#include <string>

#include "persistence/CfgKey.h"

namespace Tandem {

// An int32 stored as a store int32; absent gives the default.
class IntCfgKey final : public CfgKey<int32_t> {
public:
    explicit IntCfgKey(int32_t defaultVal);  // memory only
    IntCfgKey(std::string key, int32_t defaultVal);

protected:
    void SaveVal(const std::string& key, const int32_t& val) override;
    int32_t LoadVal(const std::string& key, const int32_t& defaultVal) override;
};

}  // namespace Tandem
