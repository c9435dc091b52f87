/*
 * Walks a canvas's object tree depth first, carrying opacity, raycast blocking and a clip
 * rectangle from parent to child, and calls a visitor for each enabled graphic. Building a draw
 * list is one such visit: it drops invisible graphics and lets the others add their shapes under
 * the current clip. Parents are visited before their children, and that order becomes the drawing
 * order.
 */
#include "platform/ui/UiTraversal.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0 instead of a negative one: spans 0..10 and 20..30
    // yield x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Bounds on the frame of a rectangle's corners.
Rect FrameBounds(const RectTransform& rt, const Matrix4& worldToFrame) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // All four corners are mapped because a rotated rectangle has its extremes at any of them. The
    // result is the upright box around it, so a rotated mask clips to more than its own shape.
    Vector3 first = worldToFrame.MultiplyPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = worldToFrame.MultiplyPoint(corners[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void UiTraversal::Walk(const Canvas& canvas, const Matrix4& worldToFrame, const Visitor& visit) {
    // Groups above the canvas still apply (a canvas may sit under a faded object).
    UiNodeState state;
    if (const Transform* parent = canvas.transform().Parent()) {
        state.mAlpha = CanvasGroup::EffectiveAlpha(parent->gameObject());
        state.mBlocksRaycasts = CanvasGroup::AllowsRaycasts(parent->gameObject());
    }
    if (auto* rt = canvas.GetComponent<RectTransform>()) rt->Refresh();
    WalkNode(canvas.transform(), state, worldToFrame, visit);
}

// The state is taken by value: what a node changes reaches its own graphics and its descendants,
// but not its siblings.
void UiTraversal::WalkNode(const Transform& node, UiNodeState state, const Matrix4& worldToFrame,
                           const Visitor& visit) {
    const GameObject& go = node.gameObject();
    // Returning here leaves out the whole subtree, not just this object.
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (rt) rt->RefreshSelf();
    go.ForEachComponent<CanvasGroup>([&](const CanvasGroup* g) {
        if (!g->Enabled()) return;
        // Under an inherited alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 if it ignores its
        // parents.
        if (g->IgnoreParentGroups()) {
            state.mAlpha = g->Alpha();
            state.mBlocksRaycasts = g->BlocksRaycasts();
        } else {
            state.mAlpha *= g->Alpha();
            state.mBlocksRaycasts = state.mBlocksRaycasts && g->BlocksRaycasts();
        }
    });
    for (const Graphic* g : go.GetComponents<Graphic>()) {
        if (g->Enabled() && !g->IsPendingDestroy()) visit(*g, state);
    }
    // Masks are applied after this node's graphics were visited, so a mask clips its descendants
    // but not the graphics on its own object. Nested masks can only narrow the clip.
    if (rt) {
        go.ForEachComponent<RectMask>([&](const RectMask* mask) {
            if (!mask->Enabled()) return;
            Rect bounds = FrameBounds(*rt, worldToFrame);
            state.mClip = state.mClipped ? Intersect(state.mClip, bounds) : bounds;
            state.mClipped = true;
        });
    }
    for (const Transform* child : node.Children()) WalkNode(*child, state, worldToFrame, visit);
}

void UiTraversal::BuildDrawList(const Canvas& canvas, const Matrix4& worldToFrame,
                                UiDrawList& out) {
    Walk(canvas, worldToFrame, [&](const Graphic& g, const UiNodeState& state) {
        if (state.mAlpha <= 0.f || g.DrawColor(state.mAlpha).a <= 0.f) return;  // invisible
        // Set before Populate, since a clip applies to the shapes added after it.
        out.SetClip(state.mClipped ? &state.mClip : nullptr);
        g.Populate(out, worldToFrame * g.transform().LocalToWorld(), state.mAlpha);
    });
    // Ends the list unclipped, so that shapes appended later are not cut by the last mask.
    out.SetClip(nullptr);
}

}  // namespace Platform
