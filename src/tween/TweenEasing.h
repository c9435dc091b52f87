#pragma once

#include "tween/TweenEnumNames.h"

namespace Tandem {

// The easing equations of the table-driven tweens, each as f(start, end, value) with value
// the progress in 0..1.
struct TweenEasing {
    using Function = float (*)(float start, float end, float value);

    // The equation of a type; null for `punch`, which has no easing equation of its own.
    static Function Get(EaseType type);

    static float Linear(float start, float end, float value);
    // Overshoots and settles: a damped wobble that ends exactly at `end`.
    static float Spring(float start, float end, float value);
    // A decaying oscillation of size `amplitude`; 0 at value 0 and 1.
    static float Punch(float amplitude, float value);
    // Angle interpolation in degrees the short way round.
    static float Clerp(float start, float end, float value);
};

}  // namespace Tandem
