/*
 * Turns raw pointer events into enter, exit, down, up, click and drag calls on UI components.
 * ProcessPointer ray casts once per event, stores the result in the shared mPointer and passes the
 * hit to Press, Release or Move, which find the handler objects and call them with that same data.
 * Update repeats only the ray cast and hover step, for UI that changes under a resting pointer.
 * Between events objects are held through handles, so one destroyed by a handler reads as null the
 * next time.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiTraversal.h"

namespace Platform {
namespace {

GameObject* ParentObject(GameObject* go) {
    Transform* parent = go->transform().Parent();
    return parent ? &parent->gameObject() : nullptr;
}

// An object counts as its own ancestor here; UpdateHover relies on that to keep the object
// directly under the pointer hovered.
bool IsAncestorOrSelf(GameObject* ancestor, GameObject* go) {
    for (GameObject* g = go; g; g = ParentObject(g)) {
        if (g == ancestor) return true;
    }
    return false;
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

// Both the canvases and the hits within each are taken in reverse, turning draw order into
// top-most first. Canvases A then B, with graphics A1, A2 and B1, B2 drawn in that order, give B2,
// B1, A2, A1.
std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<UiRaycastHit> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvases(CanvasRenderMode::ScreenSpaceOverlay);
    const Matrix4 identity;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<UiRaycastHit> inCanvas;
        UiTraversal::Walk(**it, identity, [&](const Graphic& g, const UiNodeState& state) {
            if (!g.RaycastTarget() || !state.mBlocksRaycasts) return;
            if (state.mClipped && !state.mClip.Contains(point)) return;
            if (!g.HitTest(point)) return;
            inCanvas.push_back({&g.gameObject(), &g, *it});
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 point) const {
    std::vector<UiRaycastHit> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().mObject;
}

bool EventSystem::IsPointerOverUI() const {
    return mHasPointer && RaycastTop(Input::MousePosition()) != nullptr;
}

bool EventSystem::IsPointerOverUIObject(uint32_t layerMask) const {
    if (!mHasPointer) return false;
    for (const UiRaycastHit& hit : RaycastAll(Input::MousePosition())) {
        const int layer = hit.mObject->Layer();
        // The range test comes first because shifting a 32-bit value by a negative amount or by 32
        // or more is undefined. The loop looks past the top hit, so an element on a listed layer
        // counts even beneath one on another layer.
        if (layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0) return true;
    }
    return false;
}

void EventSystem::ProcessPointer(const InputEvent& event) {
    mHasPointer = true;
    // The delta has to be taken before the old position is overwritten on the next line.
    mPointer.mDelta = event.mPosition - mPointer.mPosition;
    mPointer.mPosition = event.mPosition;
    mPointer.mButton = 0;
    GameObject* hit = RaycastTop(event.mPosition);
    mPointer.mPointerCurrentRaycast = hit;
    switch (event.mType) {
        case InputEventType::PointerDown:
            // Hover is updated before the press, so an object gets its enter before its down even
            // when no move came first, as with a touch. A further down while already pressed
            // changes only the hover.
            UpdateHover(hit);
            if (!mPressed) Press(hit);
            break;
        case InputEventType::PointerUp:
            // The release runs before the hover update, so up, click and end of drag precede any
            // exit this event causes.
            if (mPressed) Release(hit);
            UpdateHover(hit);
            break;
        default:
            Move(hit);
            break;
    }
}

void EventSystem::Update() {
    if (!mHasPointer) return;
    GameObject* hit = RaycastTop(mPointer.mPosition);
    mPointer.mPointerCurrentRaycast = hit;
    if (hit != mPointer.mPointerEnter.Get()) UpdateHover(hit);
}

void EventSystem::Move(GameObject* hit) {
    UpdateHover(hit);
    if (!mPressed) return;
    PointerEventData& p = mPointer;
    GameObject* drag = p.mPointerDrag.Get();
    if (!drag) return;
    if (!p.mDragging) {
        Vector2 moved = p.mPosition - p.mPressPosition;
        // Squared lengths avoid a square root. The distance is measured from the press, so small
        // moves add up: with a threshold of 10, an offset of (6, 8) gives 100, which is not less
        // than 100, and the drag begins.
        if (moved.x * moved.x + moved.y * moved.y < mDragThreshold * mDragThreshold) return;
        // OnBeginDrag still sees mDragging as false; the same event then goes on to OnDrag below.
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.mDragging = true;
    }
    // A press taken by another object (a button in a scroll area) ends without a click.
    if (GameObject* pressed = p.mPointerPress.Get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.mEligibleForClick = false;
        // With this handle empty, Release finds no pressed object and sends neither a second up
        // nor a click. An object that is both pressed and dragged skips this block and can still
        // be clicked.
        p.mPointerPress.Reset();
        p.mRawPointerPress.Reset();
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Press(GameObject* hit) {
    PointerEventData& p = mPointer;
    mPressed = true;
    p.mEligibleForClick = true;
    p.mDragging = false;
    p.mDelta = {};
    p.mPressPosition = p.mPosition;
    mLastPressHitUI = hit != nullptr;
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    // An object with only a click handler can take the press too; the down call below then finds
    // nothing to run on it.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    const float now = Time::UnscaledNow();
    // The time is compared with the previous press, so it must be read before mClickTime is
    // replaced. Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2, 1, as the last gap
    // of 0.4 exceeds 0.3. A press on no handler restarts at 1.
    if (pressed && pressed == mLastPressed.Get() && now - p.mClickTime < kDoubleClickTime) {
        ++p.mClickCount;
    } else {
        p.mClickCount = 1;
    }
    p.mClickTime = now;
    p.mPointerPress = pressed;
    p.mRawPointerPress = hit;
    mLastPressed = pressed;
    if (pressed)
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // The drag target is searched for separately from the press target, so a button can take the
    // press while a scroll area above it takes the drag.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    p.mPointerDrag = drag;
    if (drag) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
}

void EventSystem::Release(GameObject* hit) {
    PointerEventData& p = mPointer;
    // Cleared before the handlers run, so IsPressed() is already false inside them.
    mPressed = false;
    GameObject* pressed = p.mPointerPress.Get();
    if (pressed)
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // Looked up after the up handlers, so changes they make count. If a parent took the press
    // through its down handler but a child holds the nearest click handler, the two differ and no
    // click is sent.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (pressed && pressed == clickTarget && p.mEligibleForClick) {
        Execute<IPointerClickHandler>(pressed,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    // A press that never passed the drag threshold gets no end of drag.
    if (GameObject* drag = p.mPointerDrag.Get(); drag && p.mDragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    // The press state is cleared last because the handlers above receive it in p.
    p.mEligibleForClick = false;
    p.mDragging = false;
    p.mPointerPress.Reset();
    p.mRawPointerPress.Reset();
    p.mPointerDrag.Reset();
}

// Exits run before enters, and shared parents get neither. Moving from button A to button B in one
// panel exits A and enters B, while the panel stays hovered. A null newEnter exits everything.
void EventSystem::UpdateHover(GameObject* newEnter) {
    PointerEventData& p = mPointer;
    GameObject* oldEnter = p.mPointerEnter.Get();
    if (newEnter && newEnter == oldEnter) return;
    auto exit = [&](GameObject* go) {
        Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    };
    // Objects still hovered stay; everything else that was hovered is left.
    std::vector<Handle<GameObject>> stay;
    for (const Handle<GameObject>& h : p.mHovered) {
        GameObject* go = h.Get();
        if (!go) continue;
        if (newEnter && IsAncestorOrSelf(go, newEnter)) {
            stay.push_back(h);
        } else {
            exit(go);
        }
    }
    p.mHovered.clear();
    // Set between the two phases: exit handlers still see the old object here, enter handlers the
    // new one.
    p.mPointerEnter = newEnter;
    // Enter the new object and its parents up to the first one already hovered.
    std::vector<Handle<GameObject>> entered;
    for (GameObject* go = newEnter; go; go = ParentObject(go)) {
        bool already = std::any_of(stay.begin(), stay.end(),
                                   [go](const Handle<GameObject>& h) { return h.Get() == go; });
        if (already) break;
        Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        entered.emplace_back(go);
    }
    p.mHovered = entered;
    // The new objects lie below those that stayed, so appending the latter keeps mHovered deepest
    // first.
    p.mHovered.insert(p.mHovered.end(), stay.begin(), stay.end());
}

// Handlers are not told: no exit, up or end of drag is sent. The drag threshold also returns to
// its default.
void EventSystem::Reset() {
    mPointer = PointerEventData();
    mPressed = false;
    mHasPointer = false;
    mLastPressHitUI = false;
    mLastPressed.Reset();
    mDragThreshold = kDefaultDragThreshold;
}

}  // namespace Platform
