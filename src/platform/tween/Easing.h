#pragma once

namespace Platform {

// Easing curves: progress in [0, 1] to eased progress. Every curve gives exactly 0 at 0 and
// exactly 1 at 1; the Back and Elastic curves overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curves as pure functions (the Penner set: back overshoot 1.70158, elastic period 0.3,
// 0.45 for in-out).
class Easing {
public:
    static constexpr int kCount = static_cast<int>(Ease::InOutBounce) + 1;

    // `t` is clamped to [0, 1] first.
    static float Evaluate(Ease ease, float t);
    // "OutQuad" and so on; "?" for a value outside the enumeration.
    static const char* Name(Ease ease);

    static float OutBounce(float t);
};

}  // namespace Platform
