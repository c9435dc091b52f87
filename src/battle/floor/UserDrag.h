#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/physics/Plane.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {
class GameObject;
}

namespace Pylon {

class Hero;

// Rearranging the army by touch: press on a slot holding an idle hero, drag it over the floor,
// release it over another slot. A slot with a hero asks the roster to merge the two, an empty
// slot to move the hero there; anything else puts the hero back. A press that picks up no hero
// is a tap, which speeds the game up.
class UserDrag : public Platform::Component {
public:
    // Settings.
    float mCheckDis = 100.f;                             // length of the pick ray
    Platform::Vector3 mFirstDragPlaneVector{0, -1, 0};   // normal of the main drag plane
    float mFirstDragPlaneOffset = 5.f;                   // its distance term
    bool mEnableSecond = false;                          // use the second plane
    Platform::Vector3 mSecondDragPlaneVector{0, 0, -1};  // normal of the second plane
    float mSecondDragPlaneOffset = -5.f;                 // its distance term
    Platform::Vector3 Flow_Drag_Offset;                  // added to the dragged position

    // State.
    Platform::Plane mFirstDragPlane, mSecondDragPlane;  // built when the component starts
    Platform::Handle<Hero> mDragItem;                   // the hero being dragged
    Platform::RaycastHit mHit;                          // the last pick result
    float mHitDis = 0.f;                                // distance to the last plane hit
    Platform::Vector3 mHistPos;                         // the last drag point

    void Start() override;
    void Update() override;

    // The pointer's point on `plane` (distance in mHitDis), or zero when the ray misses it.
    Platform::Vector3 MousePosOnPlane(const Platform::Plane& plane);

    // The frame's four steps, for a pointer at `pointer` with the button's edges given. Update
    // passes the frame's press only when the interface did not take it.
    void Step(Platform::Vector2 pointer, bool down, bool held, bool up);

private:
    // The object met by the pick ray through `pointer` on the slot layer, or null.
    Platform::GameObject* Pick(Platform::Vector2 pointer);
    void PickUp(Platform::Vector2 pointer);
    void Drop(Platform::Vector2 pointer);
    void Follow();
    void PutBack(Hero& hero);
    // Lets go of a dragged unit that left play (back to the pool, or no longer idle).
    void ForgetStaleDrag();
    void Tap();
    // Whether this frame's press landed on the interface when it happened.
    static bool PressTakenByUI();

    Platform::Vector2 mPointer;  // this frame's pointer
    int32_t mDragHeroID = 0;     // the hero mDragItem stood for when it was picked up
};

}  // namespace Pylon
