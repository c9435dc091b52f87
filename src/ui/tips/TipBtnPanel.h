#pragma once

#include <memory>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Tandem {

class TipBtnView;
class TipInfo;

// The column of tip buttons on the head-up display: the receiver of ShowTip. Each child with
// a "BtnInformation" is one tip button (TipBtnView); a drawn tip goes on the first free one,
// and the shown buttons are stacked from the top in sibling order, mStep apart. A tip that
// finds every button taken goes straight back to its part. While a window that blocks play
// input is open (the tip windows among them) the column is hidden and takes no taps: the HUD
// is drawn above the pop-ups.
class TipBtnPanel : public Platform::Component {
public:
    float mStep = 96;  // distance between two shown buttons, canvas units downwards

    TipBtnPanel();
    ~TipBtnPanel() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Puts `tip` on the first free button; false (and the tip recycled) when none is free.
    bool ShowTip(TipInfo* tip);
    // The buttons, in child order.
    const std::vector<std::unique_ptr<TipBtnView>>& Views() const { return mViews; }

private:
    void BuildViews();
    void OnShowTip(MsgArgs args);
    // Stacks the shown buttons in sibling order, when the column changed since the last time.
    void Layout();
    // The column is as Layout last left it: same children in the same order, each as active,
    // with as many components and, when shown, at the local position it was left at (a button
    // moved from outside takes its place again).
    bool LaidOut() const;
    void RememberLayout();
    // Hides the column while a blocking window is open.
    void FollowPopups();

    // A child's rect as last found; found again when the child or its component count changes.
    struct ChildRect {
        Platform::Handle<Platform::GameObject> mChild;
        Platform::Handle<Platform::RectTransform> mRect;
        size_t mComponentCount = 0;
    };
    Platform::RectTransform* RectOf(int index, Platform::GameObject& child);

    std::vector<std::unique_ptr<TipBtnView>> mViews;  // one per button child
    Platform::Handle<Platform::CanvasGroup> mGroup;   // FollowPopups' group, added on first use
    std::vector<ChildRect> mChildRects;               // Layout's lookups, by child index
    // One child as Layout left it, by child index.
    struct Placed {
        const Platform::Transform* mChild = nullptr;
        bool mActive = false;
        size_t mComponentCount = 0;
        Platform::Vector3 mLocal;  // meaningful when active
    };
    std::vector<Placed> mPlaced;  // empty until the first layout
    float mPlacedStep = 0;        // mStep of that layout
    Subscription mShowTip;        // ShowTip, for the object's whole life
    bool mBuilt = false;          // the views were made
};

}  // namespace Tandem
