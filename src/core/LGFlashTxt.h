#pragma once

#include "core/FlashTxtType.h"
#include "core/GameEvent.h"

namespace Tandem {

// Show or hide a banner line of the flash-text window.
class LGFlashTxt : public GameEvent {
public:
    LGFlashTxt(FlashTxtType flashTxtType, bool isShow)
        : mFlashTxtType(flashTxtType), mIsShow(isShow) {}

    FlashTxtType mFlashTxtType;  // which line
    bool mIsShow;                // true to show, false to hide
};

}  // namespace Tandem
