#pragma once

#include "meta/tips/TipType.h"
#include "platform/ui/Sprite.h"

namespace Tandem {

// One tip object, built once per table row by its part and reused for the whole run: drawn
// and announced (ShowTip), handed to its window by the tip button, then recycled, which frees
// its place in the part's count. Whoever holds the tip last recycles it exactly once: the tip
// button when it closes without opening a window, otherwise the window when it closes.
class TipInfo {
public:
    TipInfo() = default;
    TipInfo(const TipInfo&) = delete;
    TipInfo& operator=(const TipInfo&) = delete;
    virtual ~TipInfo() = default;

    void Init(TipType type) { tipType = type; }

    // Taken for an offer: not drawable until the kind allows it again.
    virtual void Use() { canUse = false; }
    // Back from an offer.
    virtual void Recycle() { canUse = true; }
    // Per frame, from the part's update.
    virtual void LogicUpdate() {}
    // The icon of the tip button and windows; none by default.
    virtual Platform::Sprite TipSprite() const { return {}; }

    TipType tipType = TipType::Guide;  // which part made it
    bool canUse = true;                // the part may draw it
};

}  // namespace Tandem
