#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class Text;
}

namespace Pylon {

// A pooled damage number: "-N" that pops up large over the unit struck and falls off to one
// side in an arc while fading, unlike the gold coin texts that rise and shrink. Red over a hero
// (the player's side hurt), white with a red edge over an enemy. Back to the pool at its end.
class DamageTxtMotion : public Platform::Component {
public:
    static constexpr std::string_view kTemplate = "DmgTxt";  // in the pool "Particle"
    static constexpr float kLifeSecs = 0.75f;

    Platform::Handle<Platform::Text> mText;
    Platform::Handle<Platform::Text> mShadow;

    // Starts the number `amount` where the object stands now.
    void Show(double amount, bool overHero);
    void Update() override;
    void OnDisable() override;

    // Numbers on their way now, over every unit: a crowd keeps to a readable few.
    static int LiveCount() { return sLive; }

private:
    void Stop();

    static inline int sLive = 0;

    Platform::Vector3 mStart;
    Platform::Vector3 mVelocity;
    Platform::Vector3 mBaseScale{1, 1, 1};
    float mTime = 0.f;
    bool mPlaying = false;
};

}  // namespace Pylon
