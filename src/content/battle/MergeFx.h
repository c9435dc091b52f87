#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Subscription.h"

namespace Platform {
class MeshRenderer;
}

namespace Tandem {
class LGEventMergeHero;
}

namespace Pylon {

class Floor;

// The merge on the floor, on the arena: when two heroes become one, two glowing copies of the
// old level close in on the new hero from either side, then a flash, a ring and sparks burst
// where they meet while the new hero pops up (its born effect).
class MergeFx : public Platform::Component {
public:
    static constexpr float kPullSecs = 0.2f;

    Platform::Handle<Floor> mFloor;
    Platform::Handle<Platform::MeshRenderer> mGhostA;  // the two copies, hidden between merges
    Platform::Handle<Platform::MeshRenderer> mGhostB;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnMerge(const Tandem::LGEventMergeHero& e);

private:
    void Burst();

    int32_t mPending = 0;  // the new hero's id until its unit is found; 0 for none
    bool mPulling = false;
    float mTime = 0.f;
    Platform::Vector3 mAt;             // where the new hero stands
    Platform::Subscription mMergeSub;  // the bus's merges, while enabled
};

}  // namespace Pylon
