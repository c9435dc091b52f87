/*
 * Holds compile-time constants only, with no state. The code that makes tables and the code that
 * works out targets read the same fallbacks, so both treat a missing key alike.
 */
#pragma once

#include "platform/Math.h"
#include "tween/TweenEnumNames.h"

namespace Tandem {

// Values a table tween uses when its table leaves a key out.
struct CoreTweenDefaults {
    static constexpr float time = 1.f;
    static constexpr float delay = 0.f;
    static constexpr NamedValueColor namedColorValue = NamedValueColor::_Color;
    static constexpr LoopType loopType = LoopType::none;
    static constexpr EaseType easeType = EaseType::linear;
    static constexpr float lookSpeed = 3.f;
    static constexpr bool isLocal = false;
    static constexpr TweenSpace space = TweenSpace::self;
    static constexpr bool orientToPath = false;
    static constexpr Platform::Color color{1, 1, 1, 1};
    static constexpr float updateTimePercentage = 0.05f;
    static constexpr float updateTime = 0.05f;
    // A share of the path, not a time: ApplyMovePath adds it to a position between 0 and 1.
    static constexpr float lookAhead = 0.05f;
    static constexpr bool useRealTime = false;
    static constexpr Platform::Vector3 up{0, 1, 0};
};

}  // namespace Tandem
