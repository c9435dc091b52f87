#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class Graphic;
class Text;
}  // namespace Platform

namespace Pylon {

// The motion of a floating earn text over its life: it pops in, rises from where it was
// placed, and shrinks away (fading its text, if it has one) at the end. A flat text may have a
// dark shadow copy behind it, which keeps it readable on any ground. It starts again every
// time the pooled object is shown; the place and scale it is given before its first frame are
// its start. Game time, so it freezes with the game.
class EarnTxtMotion : public Platform::Component {
public:
    static constexpr float kShadowAlpha = 0.6f;  // the shadow's opacity at full text opacity

    float mLifeSecs = 2.f;   // seconds of the whole motion (the text's life)
    float mRise = 1.1f;      // world units risen over the life
    float mPopSecs = 0.15f;  // the pop-in
    float mPopScale = 1.3f;  // scale at the peak of the pop-in
    float mFadeFrom = 0.7f;  // share of the life after which it shrinks and fades
    Platform::Handle<Platform::Graphic> mFade;  // faded with the shrink; optional
    Platform::Handle<Platform::Text> mText;     // the text the shadow copies; optional
    Platform::Handle<Platform::Text> mShadow;   // shows mText's text, fading with it; optional

    void OnEnable() override;
    void Update() override;

    // The scale factor and the risen share at `seconds` into the motion.
    float ScaleAt(float seconds) const;
    float RiseAt(float seconds) const;

private:
    bool mPlaced = false;                   // start pose read (on the first frame after showing)
    float mTime = 0;                        // seconds since shown
    Platform::Vector3 mStart;               // local position given before the first frame
    Platform::Vector3 mTop;                 // local position at the end of the rise
    Platform::Vector3 mBaseScale{1, 1, 1};  // local scale given before the first frame
};

}  // namespace Pylon
