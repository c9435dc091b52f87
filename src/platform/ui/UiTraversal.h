#pragma once

#include <functional>

#include "platform/Math.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

class Canvas;
class Graphic;
class Transform;
class UiDrawList;

// What applies to a graphic from the objects above it, as the traversal sees it.
struct UiNodeState {
    float mAlpha = 1.f;           // product of the canvas groups' alphas
    bool mBlocksRaycasts = true;  // no group above lets the pointer pass through
    bool mClipped = false;        // a RectMask above clips it
    Rect mClip;                   // the clip rectangle in frame pixels
};

// The walk over a canvas's tree shared by drawing and pointer ray casts: drawing order
// (a parent before its children, siblings in order), inactive objects and their subtrees
// skipped, disabled graphics skipped, layout brought up to date on the way down.
class UiTraversal {
public:
    using Visitor = std::function<void(const Graphic& graphic, const UiNodeState& state)>;

    // `worldToFrame` maps world space to frame pixels: identity for an overlay canvas, the
    // camera's view-projection and viewport for a world-space one.
    static void Walk(const Canvas& canvas, const Matrix4& worldToFrame, const Visitor& visit);
    // The canvas's shapes in drawing order, with the clip changes of its masks.
    static void BuildDrawList(const Canvas& canvas, const Matrix4& worldToFrame, UiDrawList& out);

private:
    static void WalkNode(const Transform& node, UiNodeState state, const Matrix4& worldToFrame,
                         const Visitor& visit);
};

}  // namespace Platform
