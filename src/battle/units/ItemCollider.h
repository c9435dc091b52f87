#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Pylon {

class AnimationPlayer;
class Hero;

// One slot of the battle floor, on the pick layer: heroes stand on it as its children, and it
// wobbles while a drag is under way to show where a hero can go.
class ItemCollider : public Platform::Component {
public:
    static constexpr int kPickLayer = 7;  // the drag's ray tests only this layer
    static constexpr uint32_t kPickMask = 1u << kPickLayer;

    int32_t mHeroPos = 0;                          // slot number, the index in the floor's list
    Platform::Handle<AnimationPlayer> mAnimation;  // the wobble; may be absent

    // The hero unit standing on this slot (an active one among its descendants), or null.
    Hero* HeroUnit() const;

    void OnDragItemStart(Hero* hero);
    void OnDragItemEnd(Hero* hero);
};

}  // namespace Pylon
