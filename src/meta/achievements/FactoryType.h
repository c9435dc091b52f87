#pragma once

#include <cstdint>
#include <string_view>

namespace Tandem {

// The factory (world) an achievement panel reports on. This game has one.
enum class FactoryType : int32_t {
    A = 1,
};

// The type's name, as the achievement window shows it ("A"); empty for an unknown value.
constexpr std::string_view FactoryTypeName(FactoryType type) {
    return type == FactoryType::A ? "A" : "";
}

}  // namespace Tandem
