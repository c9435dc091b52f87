#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class Text;
}

namespace Pylon {

// The flashing of a banner while it is shown: its scale swells a little and its text turns
// from one colour to another and back, once per period. It starts again every time the banner
// is shown. Real time, so it also flashes while the game is paused.
class BannerPulse : public Platform::Component {
public:
    float mPeriod = 0.6f;                    // seconds of one swell
    float mAmplitude = 0.04f;                // relative scale at the top of a swell
    Platform::Handle<Platform::Text> mText;  // the text whose colour flashes; optional
    Platform::Color mColorA;                 // the text's colour at rest
    Platform::Color mColorB;                 // its colour at the top of a swell

    // 0 at rest, 1 at the top of a swell, `seconds` after the banner was shown.
    float Swell(float seconds) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();

    float mTime = 0;  // seconds since shown
};

}  // namespace Pylon
