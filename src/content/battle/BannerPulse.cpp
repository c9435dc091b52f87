/*
 * Turns the time since the banner was enabled into one factor from 0 to 1 that drives its scale
 * and its text colour together.
 */
#include "content/battle/BannerPulse.h"

#include <cmath>
#include <numbers>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Pylon {

float BannerPulse::Swell(float seconds) const {
    // A period of zero or less holds the banner at rest and avoids the division. With 0.6 the
    // factor is 0 at 0 s, 0.5 at 0.15 s and 1 at 0.3 s.
    if (mPeriod <= 0) return 0;
    const float phase = 2 * std::numbers::pi_v<float> * seconds / mPeriod;
    return 0.5f - 0.5f * std::cos(phase);
}

void BannerPulse::OnEnable() {
    mTime = 0;
    Apply();
}

void BannerPulse::OnDisable() {
    mTime = 0;
    Apply();  // hidden at rest, so it shows at rest next time
}

void BannerPulse::Update() {
    mTime += Platform::Time::UnscaledDeltaTime();
    Apply();
}

void BannerPulse::Apply() {
    const float k = Swell(mTime);
    transform().SetLocalScale(Platform::Vector3::One() * (1 + mAmplitude * k));
    if (Platform::Text* text = mText.Get()) {
        using Platform::Lerp;
        text->SetColor({Lerp(mColorA.r, mColorB.r, k), Lerp(mColorA.g, mColorB.g, k),
                        Lerp(mColorA.b, mColorB.b, k), Lerp(mColorA.a, mColorB.a, k)});
    }
}

}  // namespace Pylon
