#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Pylon {

// The battle's stand-in for an animation or particle player: a clip of `mLength` seconds that
// bobs its object's scale by `mAmplitude` (a slot's wobble, a unit's idle breathing, an effect's
// burst). Play restarts the clip and shows the object; a clip that does not loop stops at its end.
class AnimationPlayer : public Platform::Component {
public:
    float mLength = 0.6f;     // seconds of one pass; above 0
    float mAmplitude = 0.1f;  // relative scale change at the peak
    bool mLoop = true;        // starts again at its end

    void Play();
    void Stop();
    // Shows the pose of time 0 without playing.
    void SampleFirstFrame();
    bool IsPlaying() const { return mPlaying; }
    float ClipTime() const { return mTime; }

    void Awake() override;
    void Update() override;

private:
    void ApplyPose();

    bool mPlaying = false;
    float mTime = 0.f;                      // seconds into the clip
    Platform::Vector3 mBaseScale{1, 1, 1};  // the object's scale at wake
};

}  // namespace Pylon
