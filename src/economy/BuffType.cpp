/*
 * Names a buff type through a switch without default; undefined values fall through to their
 * number.
 */
#include "economy/BuffType.h"

namespace Tandem {

std::string ToString(BuffType type) {
    switch (type) {
        case BuffType::Profit_2:
            return "Profit_2";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Tandem
