#pragma once

#include <string_view>

namespace Tandem {

// Space of relative moves and rotations: the world's axes or the object's own.
enum class TweenSpace {
    world = 0,
    self = 1,
};

// The material colour property that colour tweens set, by its name.
enum class NamedValueColor {
    _Color = 0,
    _SpecColor = 1,
    _Emission = 2,
    _ReflectColor = 3,
};

// What a table-driven tween does when it reaches its end.
enum class LoopType {
    none = 0,      // dispose
    loop = 1,      // jump back to the start and run again
    pingPong = 2,  // run back to the start, then forward again
};

// Easing curves of the table-driven tweens (numbers are part of the tables' vocabulary).
enum class EaseType {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    punch = 32,
};

// Enumeration values of the tween tables from their names, ignoring case. Each returns false
// (and leaves `out` alone) for a name that names no value.
struct TweenEnumNames {
    static bool Parse(std::string_view name, EaseType& out);
    static bool Parse(std::string_view name, LoopType& out);
    static bool Parse(std::string_view name, NamedValueColor& out);
    static bool Parse(std::string_view name, TweenSpace& out);
};

}  // namespace Tandem
