#pragma once

#include <string>

namespace Tandem {

// The kinds of timed buff.
enum class BuffType : int {
    Profit_2 = 0,  // doubled profit
};

// The value's name ("Profit_2"); a value that is not defined is written as its number.
std::string ToString(BuffType type);

}  // namespace Tandem
