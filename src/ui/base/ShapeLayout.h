#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Tandem {

// Where a UI object stands on one shape of screen: one anchor point, a pivot, the anchored
// position and a uniform scale.
struct ShapePlacement {
    Platform::Vector2 mAnchor{0.5f, 0.5f};  // in fractions of the parent
    Platform::Vector2 mPivot{0.5f, 0.5f};   // in fractions of the own size
    Platform::Vector2 mPosition;            // from the anchor, canvas units
    float mScale = 1.f;
};

// Places its object one way on a tall screen (portrait, height >= width) and another on a
// wide one (landscape), and again whenever the window changes between the two. The layout
// canvases keep the whole reference screen in view either way; this moves the pieces that
// would otherwise stand on the battle area of a wide screen into its free sides.
class ShapeLayout : public Platform::Component {
public:
    ShapePlacement mTall;                     // height >= width
    ShapePlacement mWide;                     // width > height
    std::function<void(bool wide)> mOnShape;  // after every change of shape (and the first)

    // Sets both placements and applies the one of the current shape at once.
    void SetPlacements(const ShapePlacement& tall, const ShapePlacement& wide);
    // Whether the screen is wider than tall.
    static bool IsWide();
    // The shape applied last (IsWide() before the first).
    bool Wide() const { return mApplied == 1; }

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    int mApplied = -1;  // -1 not yet, 0 tall, 1 wide
};

}  // namespace Tandem
