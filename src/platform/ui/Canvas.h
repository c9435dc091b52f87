#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

// How a root overlay canvas with a reference resolution fits other screens.
enum class CanvasScaleMode {
    MatchWidthOrHeight = 0,  // between the width's and the height's factor (see Canvas)
    Expand = 1,              // the smaller factor: the whole reference screen fits inside, and
                             // the canvas is at least as wide and as tall as the reference
};

enum class CanvasRenderMode {
    ScreenSpaceOverlay = 0,  // drawn over the scene in screen pixels; receives pointer events
    WorldSpace = 1,          // drawn where its rectangle stands in the world, through the main
                             // camera, over the scene (hit-point bars, floating texts); no events
};

// The root of a tree of UI objects that is drawn as one layer. Root canvases (no enabled
// canvas above them) are drawn after the scene: world-space ones first, farthest first, then
// the overlay ones by ascending sorting order (ties: the one enabled first goes first), so the
// four layer canvases of the UI root are four canvases with sorting orders 0 to 3. Inside a
// canvas objects draw in tree order: a parent before its children, siblings in order, so the
// last sibling is in front. A canvas below another canvas is part of that one's tree.
//
// A root overlay canvas covers the screen. With a reference resolution it scales its tree by
// the factor 2^lerp(log2(screen w / ref w), log2(screen h / ref h), match) so that a layout
// made for the reference screen fits other screens (CanvasScaleMode::Expand: the smaller of
// the two factors); its rectangle is then the screen in canvas units. Without one (the
// default) a canvas unit is a pixel.
// Adds a RectTransform to its object if it has none.
class Canvas final : public Component {
public:
    // Layout caches must see this object's activity change (see GameObject::WatchActivity).
    static constexpr bool kWatchesActivity = true;

    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    CanvasRenderMode GetRenderMode() const { return mRenderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    // (0, 0): no scaling.
    Vector2 ReferenceResolution() const { return mReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return mMatch; }
    void SetMatchWidthOrHeight(float match);
    CanvasScaleMode ScaleMode() const { return mScaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    // Pixels per canvas unit of a root overlay canvas.
    float ScaleFactor() const;
    // Moves whenever any canvas's reference resolution, match or scale mode changes, or a canvas
    // is made, enabled, disabled or destroyed, so that a root canvas found earlier and its
    // scale may be kept while it, the hierarchy and the screen's size stay.
    static uint64_t ScaleEpoch() { return sScaleEpoch; }

    // No enabled canvas on an object above this one.
    bool IsRootCanvas() const;
    // The root canvas of this canvas's tree (itself when it is a root).
    Canvas* RootCanvas();
    // The root canvas that draws `object`, or null when it is under no enabled canvas.
    static Canvas* RootCanvasOf(const GameObject& object);
    // Enabled root canvases of one mode, in drawing order.
    static std::vector<Canvas*> RootCanvases(CanvasRenderMode mode);

    ~Canvas() override { ++sScaleEpoch; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relayout();

    static inline uint64_t sScaleEpoch = 1;

    int mSortingOrder = 0;  // drawing order among roots
    CanvasRenderMode mRenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vector2 mReferenceResolution;  // (0, 0): pixels
    float mMatch = 0.f;            // 0 width .. 1 height
    CanvasScaleMode mScaleMode = CanvasScaleMode::MatchWidthOrHeight;
};

}  // namespace Platform
