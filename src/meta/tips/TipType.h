#pragma once

#include <cstdint>

namespace Tandem {

// The kind of a tip: which part draws it and which window presents it.
enum class TipType : int32_t {
    Guide = 0,  // points the player to a feature
    News = 1,   // a news text, shown at most once per run
    Gift = 2,   // a cash gift or a treasure chest
};

}  // namespace Tandem
