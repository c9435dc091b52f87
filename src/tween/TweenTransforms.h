#pragma once

#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "tween/TweenArgs.h"
#include "tween/TweenEnumNames.h"

namespace Platform {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Platform

namespace Tandem {

// What the table tweens read and write on an object: its pose in world or parent space,
// relative moves and turns, the colours of its renderers (or its light), its audio source.
class TweenTransforms {
public:
    TweenTransforms(Platform::Transform& transform, bool isLocal)
        : mT(transform), mLocal(isLocal) {}

    Platform::Vector3 Position() const;
    void SetPosition(Platform::Vector3 p) const;
    Platform::Vector3 Euler() const;
    void SetEuler(Platform::Vector3 degrees) const;
    // Moves by `delta` along the world's axes or the object's own.
    void Translate(Platform::Vector3 delta, TweenSpace space) const;
    // Turns by Euler `degrees` about the world's axes or the object's own.
    void Rotate(Platform::Vector3 degrees, TweenSpace space) const;

    // Euler angles that make an object at `from` face `target` with `up` upwards.
    static Platform::Vector3 LookEuler(Platform::Vector3 from, Platform::Vector3 target,
                                       Platform::Vector3 up);

    // Colours of the object's renderers for a property (its light's colour when it has no
    // renderer). Materials here have a single colour, `_Color`; the other properties read and
    // write nothing (a warning says so once).
    static std::vector<Platform::Color> Colors(Platform::GameObject& go, NamedValueColor property);
    static void SetColors(Platform::GameObject& go, NamedValueColor property,
                          const std::vector<Platform::Color>& colors);
    // The colour a table asks for: "color", else the channels "r", "g", "b", "a", then "alpha"
    // or "amount" for the alpha alone; unchanged channels keep `start`.
    static Platform::Color TargetColor(const TweenArgs& args, Platform::Color start);

    // The table's "audiosource", else the object's own; logs "{operation} requires an
    // AudioSource" and gives null when there is none.
    static Platform::AudioSource* AudioOf(Platform::GameObject& go, const TweenArgs& args,
                                          std::string_view operation);

private:
    Platform::Transform& mT;
    bool mLocal;  // relative to the parent
};

}  // namespace Tandem
