#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;

// One UI element under a screen point.
struct UiRaycastHit {
    GameObject* mObject = nullptr;  // the graphic's object
    const Graphic* mGraphic = nullptr;
    const Canvas* mCanvas = nullptr;  // the root canvas drawing it
};

// Sends the primary pointer's events to the UI. Each pointer event is ray cast against the
// overlay canvases: the hit is the top-most raycast-target graphic under the pointer (the
// highest sorting order first, and in a canvas the one drawn last), skipping inactive objects,
// disabled graphics, subtrees whose canvas groups do not block raycasts and points clipped
// away by a RectMask. Events then go to handler interfaces (PointerHandlers.h) as engines do:
//
//   move     exit/enter for the objects the pointer left/entered; while pressed, a drag begins
//            on the drag handler once the pointer is DragThreshold() pixels from the press,
//            and a press taken by another object is then released without a click
//   down     to the down handler under the pointer (or the click handler when there is none);
//            the click count grows when the same object is pressed again within
//            kDoubleClickTime unscaled seconds, else it is 1
//   up       to the object that took the press; then a click if the pointer is released over
//            that same object; then the end of a drag
//
// World-space canvases take no pointer events. Main thread only; handlers run inside
// ProcessPointer, i.e. in the input phase of the frame, before the updates.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.f;  // pixels
    static constexpr float kDoubleClickTime = 0.3f;       // unscaled seconds between presses

    static EventSystem& Get();

    // Hits under `point` (pixels, origin bottom-left), top-most first.
    std::vector<UiRaycastHit> RaycastAll(Vector2 point) const;
    // The top-most hit's object, or null.
    GameObject* RaycastTop(Vector2 point) const;
    // Whether any UI element is under the current pointer (false before the first pointer event).
    bool IsPointerOverUI() const;
    // Whether a UI element on one of the layers of `layerMask` (bit n: layer n) is under the
    // current pointer.
    bool IsPointerOverUIObject(uint32_t layerMask = 0xFFFFFFFFu) const;

    // One pointer event of the primary pointer (Input forwards them).
    void ProcessPointer(const InputEvent& event);
    // Once per frame after the input: the pointer may be over something else now that the UI
    // has changed under it (a window opened), so enter and exit are brought up to date.
    void Update();

    const PointerEventData& Pointer() const { return mPointer; }
    GameObject* HoveredObject() const { return mPointer.mPointerEnter.Get(); }
    GameObject* PressedObject() const { return mPointer.mPointerPress.Get(); }
    bool IsPressed() const { return mPressed; }
    // Whether the latest press landed on a UI element, judged when it happened: the UI may
    // have changed under the pointer since (a button closed its window).
    bool LastPressHitUI() const { return mLastPressHitUI; }

    float DragThreshold() const { return mDragThreshold; }
    void SetDragThreshold(float pixels) { mDragThreshold = pixels; }

    void Reset();  // forgets the pointer (tests)

    // The first object from `object` up through its parents with an active, enabled
    // component implementing `Handler`, or null.
    template <class Handler>
    static GameObject* FindHandler(GameObject* object);
    // Calls `call` on every active, enabled `Handler` component of `object`; false if none.
    template <class Handler>
    static bool Execute(GameObject* object, const std::function<void(Handler&)>& call);

private:
    EventSystem() = default;
    void Move(GameObject* hit);
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    void UpdateHover(GameObject* newEnter);

    PointerEventData mPointer;
    bool mPressed = false;            // primary button held
    bool mHasPointer = false;         // a pointer event has been seen
    bool mLastPressHitUI = false;     // the latest press met a UI element
    Handle<GameObject> mLastPressed;  // for the click count
    float mDragThreshold = kDefaultDragThreshold;
};

}  // namespace Platform

#include "platform/GameObject.h"

namespace Platform {

template <class Handler>
GameObject* EventSystem::FindHandler(GameObject* object) {
    for (GameObject* go = object; go;) {
        for (const auto& c : go->Components()) {
            const bool live = c->IsActiveAndEnabled() && !c->IsPendingDestroy();
            if (live && GameObject::As<Handler>(c.get())) {
                return go;
            }
        }
        Transform* parent = go->transform().Parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

template <class Handler>
bool EventSystem::Execute(GameObject* object, const std::function<void(Handler&)>& call) {
    if (!object) return false;
    // Handles, as a handler may destroy components or the object itself.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->Components()) {
        if (GameObject::As<Handler>(c.get())) targets.emplace_back(c.get());
    }
    bool any = false;
    for (const Handle<Component>& h : targets) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled() || c->IsPendingDestroy()) continue;
        call(*GameObject::As<Handler>(c));
        any = true;
    }
    return any;
}

}  // namespace Platform
