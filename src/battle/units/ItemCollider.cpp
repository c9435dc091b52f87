/*
 * Finds the hero standing on a slot and runs the slot's wobble during a drag, on occupied slots
 * only.
 */
#include "battle/units/ItemCollider.h"

#include "battle/units/AnimationPlayer.h"
#include "battle/units/Hero.h"
#include "platform/GameObject.h"

namespace Pylon {

Hero* ItemCollider::HeroUnit() const {
    return GetComponentInChildren<Hero>();
}

void ItemCollider::OnDragItemStart(Hero*) {
    AnimationPlayer* anim = mAnimation.Get();
    if (anim && HeroUnit()) anim->Play();
}

void ItemCollider::OnDragItemEnd(Hero*) {
    if (AnimationPlayer* anim = mAnimation.Get()) {
        // Rewinds before stopping, as Stop alone would leave the slot at its last scale.
        anim->SampleFirstFrame();
        anim->Stop();
    }
}

}  // namespace Pylon
