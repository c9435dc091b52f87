#pragma once

#include <string>

#include "persistence/CfgKey.h"

namespace Tandem {

// A float stored as a store float; absent gives the default.
class FloatCfgKey final : public CfgKey<float> {
public:
    explicit FloatCfgKey(float defaultVal);  // memory only
    FloatCfgKey(std::string key, float defaultVal);

protected:
    void SaveVal(const std::string& key, const float& val) override;
    float LoadVal(const std::string& key, const float& defaultVal) override;
};

}  // namespace Tandem
