/*
 * Receives drawn tips and gives each a button in a stacked column. OnShowTip queues a tip with
 * ModalQueue, and when its turn comes ShowTip puts it on the first free view or recycles it. Each
 * frame Update first hides or shows the column for pop-ups, then restacks it if LaidOut finds a
 * change from what RememberLayout stored. The views are searched in the order they were built,
 * while the stack follows sibling order, which changes whenever a button is shown.
 */
#include "ui/tips/TipBtnPanel.h"

#include "core/Send.h"
#include "economy/Util.h"
#include "meta/tips/TipInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/WindowMgr.h"
#include "ui/tips/TipBtnView.h"

namespace Tandem {

// Defined here, where TipBtnView is complete: the unique_ptrs in mViews need the full type to
// destroy it.
TipBtnPanel::TipBtnPanel() = default;
TipBtnPanel::~TipBtnPanel() = default;

void TipBtnPanel::Awake() {
    BuildViews();
    // Registered for the object's whole life, so a tip drawn while the HUD is hidden still
    // finds its button.
    mShowTip = Send::Subscribe(SendType::ShowTip, [this](MsgArgs args) { OnShowTip(args); });
}

void TipBtnPanel::OnDestroy() {
    // The subscription captures a plain this, so it ends before the views it would use are
    // destroyed.
    mShowTip.Reset();
    mViews.clear();
}

void TipBtnPanel::BuildViews() {
    // ShowTip calls this too, so the views exist even if a tip comes before Awake. The flag keeps
    // a later call from wrapping the same children twice.
    if (mBuilt) return;
    mBuilt = true;
    const Platform::Transform& t = transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Platform::GameObject& child = t.GetChild(i)->gameObject();
        if (!child.transform().Find("BtnInformation")) continue;
        child.SetActive(false);
        mViews.push_back(std::make_unique<TipBtnView>(&child));
    }
}

void TipBtnPanel::OnShowTip(MsgArgs args) {
    TipInfo* const* tip = BroadcastCallBack::Arg<TipInfo*>(args, 0);
    if (!tip || !*tip) {
        Platform::Log::Error("ShowTip without a tip");
        return;
    }
    // The button comes when no pop-up stands in front; a panel gone meanwhile returns it.
    Platform::Handle<TipBtnPanel> self(this);
    // The tip pointer is copied out of args because the request may run after this call has
    // returned.
    TipInfo* info = *tip;
    ModalQueue::Instance().Request(AutoPopup::Tip, [self, info] {
        if (TipBtnPanel* panel = self.Get()) {
            panel->ShowTip(info);
        } else {
            info->Recycle();
        }
    });
}

bool TipBtnPanel::ShowTip(TipInfo* tip) {
    BuildViews();
    for (const auto& view : mViews) {
        if (view->isShow) continue;
        view->Show(tip);
        // Stacks at once instead of waiting for the next Update. Show moved the button to the last
        // sibling, so a new tip joins the bottom: with A, B and C shown, A closed and used again
        // gives B, C, A at 0, -96 and -192.
        Layout();
        return true;
    }
    Platform::Log::Warning("TipBtnPanel: no free tip button, the tip goes back");
    tip->Recycle();
    return false;
}

void TipBtnPanel::Update() {
    FollowPopups();
    Layout();
}

void TipBtnPanel::FollowPopups() {
    const bool hidden = WindowMgr::Instance().mBlockCtrl();
    Platform::CanvasGroup* group = mGroup.Get();
    if (!group) {
        group = Util::AddMissingComponent<Platform::CanvasGroup>(gameObject());
        mGroup = group;
    }
    // Hiding through the group leaves the children's active flags alone; Layout and LaidOut read
    // those to tell which buttons are shown.
    group->SetAlpha(hidden ? 0.f : 1.f);
    group->SetBlocksRaycasts(!hidden);
    group->SetInteractable(!hidden);
}

void TipBtnPanel::Layout() {
    // Runs every frame: a column as it was needs no rect queries (each lays out the ancestors).
    if (LaidOut()) return;
    const Platform::Transform& t = transform();
    // Counts only active children that have a rect, so the others leave no gap: for active,
    // inactive, active and a step of 96 the places are 0 and -96.
    int shown = 0;
    for (int i = 0; i < t.ChildCount(); ++i) {
        Platform::GameObject& child = t.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        Platform::RectTransform* rect = RectOf(i, child);
        if (!rect) continue;
        // Runs every frame: a button already in place keeps its subtree's layout as it is.
        const Platform::Vector2 place{0, -mStep * static_cast<float>(shown++)};
        if (!(rect->AnchoredPosition() == place)) rect->SetAnchoredPosition(place);
    }
    RememberLayout();
}

bool TipBtnPanel::LaidOut() const {
    const Platform::Transform& t = transform();
    // The count must match before the loop below, which uses one index for both lists. An empty
    // record is never taken as laid out.
    if (mPlaced.empty() || mPlacedStep != mStep ||
        mPlaced.size() != static_cast<size_t>(t.ChildCount())) {
        return false;
    }
    for (size_t i = 0; i < mPlaced.size(); ++i) {
        const Platform::Transform* child = t.Children()[i];
        const Placed& placed = mPlaced[i];
        const Platform::GameObject& go = child->gameObject();
        // mChild is only compared, never followed, so a stale pointer to a removed child does no
        // harm here. The component count is checked because a child that gains a rect would begin
        // to take a place.
        if (placed.mChild != child || placed.mActive != go.ActiveSelf() ||
            placed.mComponentCount != go.Components().size()) {
            return false;
        }
        if (placed.mActive && !(child->LocalPosition() == placed.mLocal)) return false;
    }
    return true;
}

void TipBtnPanel::RememberLayout() {
    const Platform::Transform& t = transform();
    mPlaced.resize(t.Children().size());
    for (size_t i = 0; i < mPlaced.size(); ++i) {
        const Platform::Transform* child = t.Children()[i];
        const Platform::GameObject& go = child->gameObject();
        mPlaced[i] = {child, go.ActiveSelf(), go.Components().size(), child->LocalPosition()};
    }
    mPlacedStep = mStep;
}

Platform::RectTransform* TipBtnPanel::RectOf(int index, Platform::GameObject& child) {
    if (static_cast<size_t>(index) >= mChildRects.size()) mChildRects.resize(index + 1);
    // The reference is taken after the resize, which may move the entries.
    ChildRect& entry = mChildRects[index];
    const size_t count = child.Components().size();
    if (entry.mChild.Get() == &child && entry.mComponentCount == count) {
        Platform::RectTransform* rect = entry.mRect.Get();
        // An empty handle records that the child has no rect, so null is returned without a new
        // search. A handle that was set but whose rect is gone differs from it and leads to the
        // lookup below.
        if (rect || entry.mRect == Platform::Handle<Platform::RectTransform>()) return rect;
    }
    Platform::RectTransform* rect = child.GetComponent<Platform::RectTransform>();
    entry = {&child, rect, count};
    return rect;
}

}  // namespace Tandem
