/*
 * Turns pointer input into roster changes: a press picks an idle hero off its slot, holding moves
 * the unit along a plane, and a release asks the roster to merge or move. Update gathers the input
 * and Step does the work in a fixed order, sharing mDragItem as the sign that a drag is running.
 * The roster decides whether a drop is allowed; the unit is only put back here when the answer is
 * no. A press that starts no drag counts as a tap.
 */
#include "battle/floor/UserDrag.h"

#include "battle/floor/BattleFeedback.h"
#include "battle/floor/CameraMgr.h"
#include "battle/floor/Floor.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/Hero.h"
#include "battle/units/ItemCollider.h"
#include "core/CheckResult.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/EventSystem.h"

namespace Pylon {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// False when there is no camera to cast from; the ray is then left untouched and must not be used.
bool PointerRay(Vector2 pointer, Platform::Ray& ray) {
    if (!CameraMgr::HasInstance()) return false;
    Platform::Camera* camera = CameraMgr::Instance()->Camera();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(pointer);
    return true;
}

}  // namespace

void UserDrag::Start() {
    // The planes are built once from the settings, so a change to a normal or an offset after this
    // has no effect on dragging.
    mFirstDragPlane = Platform::Plane(mFirstDragPlaneVector, mFirstDragPlaneOffset);
    mSecondDragPlane = Platform::Plane(mSecondDragPlaneVector, mSecondDragPlaneOffset);
}

void UserDrag::Update() {
    // A press the interface took is not the floor's, though by now nothing may block or cover
    // the floor: a button that closed its window did so in the input phase, before this update.
    const bool down = Platform::Input::GetMouseButtonDown(0) && !PressTakenByUI();
    Step(Platform::Input::MousePosition(), down, Platform::Input::GetMouseButton(0),
         Platform::Input::GetMouseButtonUp(0));
}

void UserDrag::Step(Vector2 pointer, bool down, bool held, bool up) {
    mPointer = pointer;
    // Comes before everything else, so that neither Drop nor Follow can touch a unit that now
    // belongs to another hero.
    ForgetStaleDrag();
    if (down && !BattleFeedback::ControlBlocked()) PickUp(pointer);
    // Whether this press picked a hero up is decided here, before the drop: a press and a
    // release in one frame on an idle hero is a drag put back, not a tap.
    const bool dragging = static_cast<bool>(mDragItem);
    if (up && mDragItem) Drop(pointer);
    // Tested after Drop, which lets go of the hero on each of its paths: a unit just put back is
    // not pulled to the pointer again.
    if (mDragItem && held) Follow();
    if (down && !dragging && !BattleFeedback::ControlBlocked() && !BattleFeedback::PointerOverUI())
        Tap();
}

bool UserDrag::PressTakenByUI() {
    return Platform::EventSystem::Get().LastPressHitUI();
}

void UserDrag::ForgetStaleDrag() {
    // The floor may have been rebuilt under the drag (a new ready status): the unit then went
    // back to the pool, may already stand for another hero, and must not be moved or dropped.
    Hero* hero = mDragItem.Get();
    if (!hero) return;
    // The id is compared as well as the active state, because a pooled unit can be active again
    // under a new hero. Example: picked up as hero 7 and now showing hero 12, the unit is let go.
    if (!hero->gameObject().ActiveInHierarchy() || hero->mHeroID != mDragHeroID ||
        hero->CurrentState() != AgentState::None)
        mDragItem.Reset();
}

Vector3 UserDrag::MousePosOnPlane(const Platform::Plane& plane) {
    Platform::Ray ray;
    if (!PointerRay(mPointer, ray)) return Vector3::Zero();
    float enter = 0.f;
    if (!plane.Raycast(ray, enter)) return Vector3::Zero();
    mHitDis = enter;
    return ray.GetPoint(enter);
}

Platform::GameObject* UserDrag::Pick(Vector2 pointer) {
    Platform::Ray ray;
    if (!PointerRay(pointer, ray)) return nullptr;
    // The mask limits the ray to the slot layer, so what comes back is a slot's collider and not
    // the unit drawn on it.
    if (!Platform::PhysicsSystem::Get().Raycast(ray, mHit, mCheckDis, ItemCollider::kPickMask))
        return nullptr;
    Platform::Collider* collider = mHit.collider.Get();
    if (!collider) return nullptr;
    Platform::GameObject* hit = &collider->gameObject();
    Platform::Log::Info("Drag click " + hit->Name());
    return hit;
}

void UserDrag::PickUp(Vector2 pointer) {
    Platform::GameObject* hit = Pick(pointer);
    if (!hit) return;
    // The hero is looked up below the slot that was hit; an empty slot yields null and the press
    // stays a tap.
    Hero* hero = hit->GetComponentInChildren<Hero>();
    if (!hero || hero->CurrentState() != AgentState::None || BattleFeedback::PointerOverUI())
        return;
    Platform::Log::Info("drag item {0}", hero->mHeroID);
    mDragItem = hero;
    // Remembered apart from the unit, since the unit's own id changes when it is reused;
    // ForgetStaleDrag compares the two.
    mDragHeroID = hero->mHeroID;
    if (Floor* floor = hero->mFloor.Get()) floor->OnDragItemStart(hero);
    BattleFeedback::Impact(BattleFeedback::ImpactKind::Medium);
}

void UserDrag::Drop(Vector2 pointer) {
    Hero* hero = mDragItem.Get();
    // Told before the outcome is known, so that every way out of Drop closes the OnDragItemStart
    // of the pick-up.
    if (Floor* floor = hero->mFloor.Get()) floor->OnDragItemEnd(hero);
    Platform::Log::Info("put item {0}", hero->mHeroID);

    Platform::GameObject* hit = Pick(pointer);
    if (!hit) {
        Platform::Log::Info("put pos has no obj");
        PutBack(*hero);
        return;
    }
    auto* slot = hit->GetComponent<ItemCollider>();
    if (!slot) {
        Platform::Log::Info("put pos has no ItemCollider");
        PutBack(*hero);
        return;
    }
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    HeroInfo* info = hero->mHeroInfo;
    if (!roster || !info) {
        PutBack(*hero);
        return;
    }
    Tandem::CheckResult result;
    // An occupied slot means a merge, a free one a move. If the slot reports the dragged hero
    // itself, MergeHero refuses the equal ids and the hero goes back to its place.
    if (Hero* other = slot->HeroUnit()) {
        result = other->mHeroInfo ? roster->MergeHero(info, other->mHeroInfo)
                                  : Tandem::CheckResult::DefaultFail;
    } else {
        Platform::Log::Info("put pos has no hero");
        result = roster->MoveHero(info, slot->mHeroPos);
    }
    Platform::Log::Info("MergeInBag {0}", Tandem::CheckStatusName(result.mCheckStatus));
    if (result.mSuccess) {
        BattleFeedback::Impact(BattleFeedback::ImpactKind::Medium);
        // After a success the roster's event has already let the floor rearrange its units, so
        // only the handle is dropped; neither hero nor info may be used past this point, as a
        // merge deletes both old heroes.
        mDragItem.Reset();
    } else {
        PutBack(*hero);
    }
}

void UserDrag::PutBack(Hero& hero) {
    // The unit stays a child of its slot while it is dragged, so a zero local position is its
    // place on the slot.
    hero.transform().SetLocalPosition(Vector3::Zero());
    BattleFeedback::Impact(BattleFeedback::ImpactKind::Medium);
    mDragItem.Reset();
}

void UserDrag::Follow() {
    Vector3 p = MousePosOnPlane(mFirstDragPlane);
    mHistPos = p;
    // With the second plane on, a point that is not on its positive side is replaced by the
    // pointer's point on that plane.
    if (mEnableSecond && !mSecondDragPlane.GetSide(p)) mHistPos = MousePosOnPlane(mSecondDragPlane);
    if (Hero* hero = mDragItem.Get()) hero->transform().SetPosition(mHistPos + Flow_Drag_Offset);
}

void UserDrag::Tap() {
    BattleFeedback::AddTouch();
    BattleFeedback::Impact(BattleFeedback::ImpactKind::Light);
}

}  // namespace Pylon
