/*
 * Bobs its object's scale along one sine wave per clip: Play shows the object and rewinds, Update
 * advances the time, and each pose is computed from the scale stored at wake.
 */
#include "battle/units/AnimationPlayer.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Pylon {

void AnimationPlayer::Awake() {
    mBaseScale = transform().LocalScale();
}

void AnimationPlayer::Play() {
    gameObject().SetActive(true);
    mPlaying = true;
    mTime = 0.f;
    ApplyPose();
}

void AnimationPlayer::Stop() {
    mPlaying = false;
}

void AnimationPlayer::SampleFirstFrame() {
    mTime = 0.f;
    ApplyPose();
}

void AnimationPlayer::Update() {
    if (!mPlaying) return;
    mTime += Platform::Time::DeltaTime();
    if (mTime >= mLength) {
        if (mLoop) {
            // Keeps the overrun, so the rhythm stays even: 0.65 s into a 0.6 s clip goes on at
            // 0.05 s.
            mTime = std::fmod(mTime, mLength);
        } else {
            mTime = 0.f;
            mPlaying = false;
        }
    }
    // The clip only scales what is drawn; its time runs on either way.
    if (Platform::Application::Get().DrawsFrames()) ApplyPose();
}

// Always scales mBaseScale, never the current scale, so poses do not add up. With length 0.6 and
// amplitude 0.1, time 0.15 gives 1.1 times the base and 0.45 gives 0.9.
void AnimationPlayer::ApplyPose() {
    float phase = mLength > 0.f ? mTime / mLength : 0.f;
    float k = 1.f + mAmplitude * std::sin(phase * 6.2831853f);
    transform().SetLocalScale(mBaseScale * k);
}

}  // namespace Pylon
