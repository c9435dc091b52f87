#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "persistence/CfgKey.h"
#include "persistence/LocalSave.h"

namespace Tandem {

// An enumeration stored as a store int32 holding its numeric value; absent gives the default.
// A stored number outside the enumeration's values is kept as it is.
template <class TEnum>
class EnumCfgKey final : public CfgKey<TEnum> {
    static_assert(std::is_enum_v<TEnum>, "EnumCfgKey holds an enumeration");

public:
    explicit EnumCfgKey(TEnum defaultVal) : CfgKey<TEnum>(defaultVal) {}  // memory only
    EnumCfgKey(std::string key, TEnum defaultVal) : CfgKey<TEnum>(std::move(key), defaultVal) {
        this->Load(defaultVal);
    }

protected:
    void SaveVal(const std::string& key, const TEnum& val) override {
        LocalSave::SetInt(key, static_cast<int32_t>(val));
    }
    TEnum LoadVal(const std::string& key, const TEnum& defaultVal) override {
        return static_cast<TEnum>(LocalSave::GetInt(key, static_cast<int32_t>(defaultVal)));
    }
};

}  // namespace Tandem
