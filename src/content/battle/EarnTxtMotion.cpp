#include "content/battle/EarnTxtMotion.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Pylon {

void EarnTxtMotion::OnEnable() {
    mPlaced = false;
    mTime = 0;
    if (Platform::Graphic* g = mFade.Get()) g->SetAlpha(1);
    if (Platform::Text* shadow = mShadow.Get()) shadow->SetAlpha(1);
}

float EarnTxtMotion::ScaleAt(float seconds) const {
    if (seconds < mPopSecs) {
        const float k = seconds / mPopSecs;
        return 0.5f + (mPopScale - 0.5f) * k;
    }
    const float settle = std::min((seconds - mPopSecs) / mPopSecs, 1.f);
    float scale = mPopScale + (1.f - mPopScale) * settle;
    const float fadeStart = mLifeSecs * mFadeFrom;
    if (seconds > fadeStart && mLifeSecs > fadeStart) {
        const float k = std::min((seconds - fadeStart) / (mLifeSecs - fadeStart), 1.f);
        scale *= 1.f - 0.7f * k;
    }
    return scale;
}

float EarnTxtMotion::RiseAt(float seconds) const {
    const float k = std::clamp(seconds / mLifeSecs, 0.f, 1.f);
    const float left = 1.f - k;
    return 1.f - left * left * left;  // fast at first, slowing down
}

void EarnTxtMotion::Update() {
    if (!Platform::Application::Get().DrawsFrames()) return;  // a motion nobody sees
    Platform::Transform& t = transform();
    if (!mPlaced) {
        mPlaced = true;
        // The rise runs in the parent's space (a straight line stays straight through it), so
        // each frame sets a local position instead of converting a world one.
        const Platform::Vector3 start = t.Position();
        const Platform::Vector3 top = start + Platform::Vector3(0, mRise, 0);
        const Platform::Transform* parent = t.Parent();
        mStart = parent ? parent->InverseTransformPoint(start) : start;
        mTop = parent ? parent->InverseTransformPoint(top) : top;
        mBaseScale = t.LocalScale();
        // The text is set before the first frame and stays: the shadow copies it once.
        if (Platform::Text* shadow = mShadow.Get()) {
            if (const Platform::Text* text = mText.Get()) shadow->SetText(text->GetText());
        }
    } else {
        mTime += Platform::Time::DeltaTime();
    }
    t.SetLocalPosition(Platform::Vector3::Lerp(mStart, mTop, RiseAt(mTime)));
    t.SetLocalScale(mBaseScale * ScaleAt(mTime));
    const float fadeStart = mLifeSecs * mFadeFrom;
    const float k = mLifeSecs > fadeStart ? (mTime - fadeStart) / (mLifeSecs - fadeStart) : 0;
    const float alpha = 1.f - std::clamp(k, 0.f, 1.f);
    if (Platform::Graphic* g = mFade.Get()) g->SetAlpha(alpha);
    if (Platform::Text* shadow = mShadow.Get()) shadow->SetAlpha(alpha * kShadowAlpha);
}

}  // namespace Pylon
