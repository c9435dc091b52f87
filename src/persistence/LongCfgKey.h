#pragma once

#include <cstdint>
#include <string>

#include "persistence/CfgKey.h"

namespace Tandem {

// An int64 stored as decimal text. Absent gives the default; text that is no int64 loads as 0.
class LongCfgKey final : public CfgKey<int64_t> {
public:
    explicit LongCfgKey(int64_t defaultVal);  // memory only
    LongCfgKey(std::string key, int64_t defaultVal);

protected:
    void SaveVal(const std::string& key, const int64_t& val) override;
    int64_t LoadVal(const std::string& key, const int64_t& defaultVal) override;
};

}  // namespace Tandem
