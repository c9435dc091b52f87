/*
 * Reads and writes the pose, colours and audio source that table-driven tweens work on. The pose
 * getters and setters choose parent or world space by the flag given at construction, while
 * Translate and Rotate ignore that flag and go by their own space argument. Colors and SetColors
 * match colours to renderers by position in the component list, so a list read by one can be
 * written back by the other.
 */
#include "tween/TweenTransforms.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Tandem {

using Platform::Color;
using Platform::Quaternion;
using Platform::Vector3;

Vector3 TweenTransforms::Position() const {
    return mLocal ? mT.LocalPosition() : mT.Position();
}

void TweenTransforms::SetPosition(Vector3 p) const {
    if (mLocal) {
        mT.SetLocalPosition(p);
    } else {
        mT.SetPosition(p);
    }
}

Vector3 TweenTransforms::Euler() const {
    return mLocal ? mT.LocalEulerAngles() : mT.EulerAngles();
}

void TweenTransforms::SetEuler(Vector3 degrees) const {
    if (mLocal) {
        mT.SetLocalEulerAngles(degrees);
    } else {
        mT.SetEulerAngles(degrees);
    }
}

void TweenTransforms::Translate(Vector3 delta, TweenSpace space) const {
    // The world rotation turns a delta given along the object's own axes into a world one. Scale
    // plays no part, so a delta of length 2 moves the object 2 world units whatever its size.
    Vector3 worldDelta = space == TweenSpace::self ? mT.Rotation() * delta : delta;
    mT.SetPosition(mT.Position() + worldDelta);
}

void TweenTransforms::Rotate(Vector3 degrees, TweenSpace space) const {
    Quaternion turn = Quaternion::Euler(degrees);
    // The side of the product decides the axes: a turn on the right is applied first, about the
    // object's own axes, and one on the left is applied after the present rotation, about the
    // world's.
    if (space == TweenSpace::self) {
        mT.SetLocalRotation(mT.LocalRotation() * turn);
    } else {
        mT.SetRotation(turn * mT.Rotation());
    }
}

Vector3 TweenTransforms::LookEuler(Vector3 from, Vector3 target, Vector3 up) {
    Vector3 forward = target - from;
    // Points closer than about a millionth of a unit (1e-6 squared is 1e-12) give no usable
    // direction, so the answer is the unrotated pose.
    if (forward.SqrLength() < 1e-12f) return Quaternion::Identity().EulerAngles();
    return Quaternion::LookRotation(forward, up).EulerAngles();
}

namespace {

void WarnUnsupported(NamedValueColor property) {
    static bool warned = false;
    // _Color returns before the flag is set, so the single warning is kept for the first other
    // property. The flag is shared by all objects.
    if (property == NamedValueColor::_Color || warned) return;
    warned = true;
    Platform::Log::Warning("CoreTween: materials have only _Color; property {0} is not tweened",
                           static_cast<int>(property));
}

}  // namespace

std::vector<Color> TweenTransforms::Colors(Platform::GameObject& go, NamedValueColor property) {
    std::vector<Color> out;
    auto renderers = go.GetComponents<Platform::MeshRenderer>();
    if (!renderers.empty()) {
        WarnUnsupported(property);
        for (auto* r : renderers) out.push_back(r->GetColor());
    } else if (auto* light = go.GetComponent<Platform::Light>()) {
        out.push_back(light->GetColor());
    }
    return out;
}

void TweenTransforms::SetColors(Platform::GameObject& go, NamedValueColor property,
                                const std::vector<Color>& colors) {
    auto renderers = go.GetComponents<Platform::MeshRenderer>();
    if (!renderers.empty()) {
        if (property != NamedValueColor::_Color) return;
        // Stops at the shorter list: with 3 renderers and 2 colours the third renderer keeps its
        // colour.
        for (size_t i = 0; i < renderers.size() && i < colors.size(); ++i)
            renderers[i]->SetColor(colors[i]);
    } else if (auto* light = go.GetComponent<Platform::Light>(); light && !colors.empty()) {
        light->SetColor(colors[0]);
    }
}

Color TweenTransforms::TargetColor(const TweenArgs& a, Color start) {
    // A whole "color" wins outright, and the channel and alpha entries are then not looked at.
    if (auto c = a.Get<Color>("color")) return *c;
    Color out = start;
    out.r = a.GetFloat("r", out.r);
    out.g = a.GetFloat("g", out.g);
    out.b = a.GetFloat("b", out.b);
    out.a = a.GetFloat("a", out.a);
    // Later entries override earlier ones: a = 0.2, amount = 0.5 and alpha = 0.8 together give an
    // alpha of 0.8.
    if (a.Has("amount")) out.a = a.GetFloat("amount", out.a);
    if (a.Has("alpha")) out.a = a.GetFloat("alpha", out.a);
    return out;
}

Platform::AudioSource* TweenTransforms::AudioOf(Platform::GameObject& go, const TweenArgs& args,
                                                std::string_view operation) {
    if (auto given = args.Get<TweenAudio>("audiosource")) {
        // The table may hold a handle whose source is gone; the search then goes on to the
        // object's own source.
        if (Platform::AudioSource* s = given->source.Get()) return s;
    }
    if (auto* own = go.GetComponent<Platform::AudioSource>()) return own;
    Platform::Log::Error("CoreTween Error: {0} requires an AudioSource.", operation);
    return nullptr;
}

}  // namespace Tandem
