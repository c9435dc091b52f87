#pragma once

#include <cstdint>

#include "platform/ui/Sprite.h"

namespace Tandem {

// The kind of a tip: which part draws it and which window presents it.
enum class TipType : int32_t {
    Guide = 0,  // points the player to a feature
    News = 1,   // a news text, shown at most once per run
    Gift = 2,   // a cash gift or a treasure chest
};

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
