#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "tween/TweenEnumNames.h"

namespace Platform {
class GameObject;
class AudioSource;
}  // namespace Platform

namespace Tandem {

// A rectangle that value tweens interpolate (position and size).
struct TweenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TweenRect&) const = default;
};

// A scene object named by a table: the animated target, a callback receiver.
struct TweenObject {
    Platform::Handle<Platform::GameObject> object;
    bool operator==(const TweenObject&) const = default;
};

// A transform standing for its position, rotation or scale (or a path point).
struct TweenTransform {
    Platform::Handle<Platform::GameObject> object;
    bool operator==(const TweenTransform&) const = default;
};

// The audio source a tween works on.
struct TweenAudio {
    Platform::Handle<Platform::AudioSource> source;
    bool operator==(const TweenAudio&) const = default;
};

// Code callbacks. Shared so that a copied table still compares equal to its original.
using TweenAction = std::shared_ptr<const std::function<void()>>;
using TweenPercentAction = std::shared_ptr<const std::function<void(float)>>;

inline TweenAction MakeTweenAction(std::function<void()> f) {
    return std::make_shared<const std::function<void()>>(std::move(f));
}
inline TweenPercentAction MakeTweenPercentAction(std::function<void(float)> f) {
    return std::make_shared<const std::function<void(float)>>(std::move(f));
}

// One boxed value of a tween's argument table.
using TweenValue =
    std::variant<std::monostate, bool, int32_t, double, float, std::string, Platform::Vector2,
                 Platform::Vector3, Platform::Color, TweenRect, TweenObject, TweenTransform,
                 TweenAudio, std::vector<Platform::Vector3>, std::vector<TweenTransform>, EaseType,
                 LoopType, NamedValueColor, TweenSpace, TweenAction, TweenPercentAction>;

}  // namespace Tandem
