#pragma once

#include <cstdint>

namespace Tandem {

// Which banner line the flash-text window shows.
enum class FlashTxtType : int32_t {
    None = 0,         // nothing shown
    Intertitial = 1,  // an interstitial advertisement is about to play
    SpeedUp = 2,      // the speed boost runs
};

}  // namespace Tandem
