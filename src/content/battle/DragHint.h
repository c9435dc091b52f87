#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
}

namespace Pylon {

class Floor;

// The merge step's hint on the floor's finger object: a hand that presses on a hero, drags it to
// another hero of the same level and lets go, over and over, with the line "Drag two equal
// heroes together" above them. It looks for the pair on the floor every frame it is shown (the
// heroes move while the player tries); with no pair it rests over the first hero.
class DragHint : public Platform::Component {
public:
    static constexpr const char* kText = "Drag two equal heroes together";
    static constexpr float kCycleSecs = 1.8f;  // press, drag, release, pause

    Platform::Handle<Floor> mFloor;
    Platform::Handle<Platform::GameObject> mHand;   // the hand, moved in world space
    Platform::Handle<Platform::GameObject> mLabel;  // the text, over the pair

    // The two heroes the hint drags between: ids of the first equal pair (lowest ids), or the
    // first hero twice; false when the floor has no hero.
    bool FindPair(int32_t& from, int32_t& to) const;

    void Update() override;

private:
    float mTime = 0.f;
};

}  // namespace Pylon
