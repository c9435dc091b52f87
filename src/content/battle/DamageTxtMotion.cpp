/*
 * Throws a damage number up and sideways from where its object stands, lets it fall, fades it and
 * hands the object back to the pool. Show sets the start values and Update does the rest each
 * frame. Both texts are optional.
 */
#include "content/battle/DamageTxtMotion.h"

#include <algorithm>
#include <string>

#include "content/battle/FxRandom.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "presentation/ObjectPool.h"

namespace Pylon {

using Platform::Color;
using Platform::Vector3;

void DamageTxtMotion::Show(int amount, bool overHero) {
    Platform::Transform& t = transform();
    // During play the scale includes the pop, so a repeated Show must keep the size saved earlier.
    if (!mPlaying) mBaseScale = t.LocalScale();
    mStart = t.Position();
    const float side = FxRandom::Next01() < 0.5f ? -1.f : 1.f;
    mVelocity = t.Right() * (side * FxRandom::Range(0.6f, 1.2f)) + Vector3(0, 3.2f, 0);
    mTime = 0.f;
    mPlaying = true;
    // In the player's notation, like every other number: late hits run to millions.
    const std::string label = "-" + Tandem::Util::ShortStr(amount, false);
    if (Platform::Text* text = mText.Get()) {
        text->SetText(label);
        text->SetColor(overHero ? Color::Rgb(255, 70, 60) : Color::White());
    }
    if (Platform::Text* shadow = mShadow.Get()) {
        shadow->SetText(label);
        shadow->SetColor(overHero ? Color::Rgb(60, 0, 0) : Color::Rgb(110, 0, 20));
    }
    // Places the first frame at once, at 1.7 times its size.
    Update();
}

void DamageTxtMotion::Update() {
    if (!mPlaying) return;
    const float t = mTime;
    // Computed from the start, not added up per frame: the top comes after 3.2 / 11, about 0.29 s.
    transform().SetPosition(mStart + mVelocity * t + Vector3(0, -0.5f * 11.f * t * t, 0));
    // Large at once, then settling to its size.
    const float pop = t < 0.08f ? 1.7f : std::max(1.f, 1.7f - (t - 0.08f) * 5.f);
    transform().SetLocalScale(mBaseScale * pop);
    const float fade = std::clamp((kLifeSecs - t) / 0.3f, 0.f, 1.f);
    if (Platform::Text* text = mText.Get()) text->SetAlpha(fade);
    if (Platform::Text* shadow = mShadow.Get()) shadow->SetAlpha(fade);
    mTime += Platform::Time::DeltaTime();
    if (t >= kLifeSecs) {
        mPlaying = false;
        // Restored before recycling, so the next Show reads the true size.
        transform().SetLocalScale(mBaseScale);
        Tandem::ObjectPool::Instance().Recycle(&gameObject(), true);
    }
}

}  // namespace Pylon
