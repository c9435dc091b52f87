// The per-frame forms of the table tweens (one damped step per call), paths and drawing.
#include <cmath>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tween/CoreTween.h"
#include "tween/TweenTransforms.h"

namespace Tandem {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// One critically damped step from `current` toward `target` over `dt`, starting at rest (the
// per-frame forms keep no velocity between calls).
float Damp(float current, float target, float smoothTime, float dt) {
    // The floor keeps omega finite, since a smoothing time of 0 would otherwise divide by zero on
    // the next line. A zero time therefore covers nearly the whole distance in one normal frame.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // The polynomial stands in for exp(x), so decay is close to exp(-x): at x = 1 it is 1 / 2.715.
    // With dt = 0, decay is 1 and temp is 0, which returns `current` unchanged.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = omega * change * dt;
    // With current 0, target 10, smoothTime 0.1 and dt 0.05, omega is 20, x is 1, change and temp
    // are both -10, and out is 10 - 20 * 0.368 = 2.63.
    float out = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0) == (out > target)) out = target;
    return out;
}

// The same for an angle in degrees, the short way round.
float DampAngle(float current, float target, float smoothTime, float dt) {
    // From 350 to 10 the difference is -340, which becomes +20, so Damp heads for 370 instead of
    // turning back through 180. The result continues from `current` and can therefore lie outside
    // 0..360.
    float delta = std::fmod(target - current, 360.f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return Damp(current, current + delta, smoothTime, dt);
}

Vector3 Damp3(Vector3 c, Vector3 t, float smooth, float dt) {
    return {Damp(c.x, t.x, smooth, dt), Damp(c.y, t.y, smooth, dt), Damp(c.z, t.z, smooth, dt)};
}

// "time" x the update share, else the update time.
float SmoothTime(const TweenArgs& a) {
    if (a.Has("time")) return a.GetFloat("time", 0) * CoreTweenDefaults::updateTimePercentage;
    return CoreTweenDefaults::updateTime;
}

// A whole vector under `key` wins over single axes. Without it, an axis missing from the table
// takes its current value as target, so the damping leaves it where it is.
Vector3 AxisTarget(const TweenArgs& a, const char* key, Vector3 current) {
    if (auto v = a.Get<Vector3>(key)) return *v;
    return {a.GetFloat("x", current.x), a.GetFloat("y", current.y), a.GetFloat("z", current.z)};
}

TweenArgs Short(std::initializer_list<std::pair<const char*, TweenValue>> entries) {
    TweenArgs a;
    for (const auto& [k, v] : entries) a.Set(k, v);
    return a;
}

}  // namespace

void CoreTween::MoveUpdate(GameObject* target, const TweenArgs& raw) {
    if (!target) return;
    // The lookups below match lower-case keys exactly, so they need the cleaned copy. Working on a
    // copy also lets "looktarget" be set without touching the caller's table.
    TweenArgs a = raw.Clean();
    TweenTransforms t(target->transform(), a.GetBool("islocal", CoreTweenDefaults::isLocal));
    Vector3 current = t.Position();
    Vector3 goal = current;
    if (GameObject* go = a.GetObject("position")) {
        goal = go->transform().Position();
    } else {
        goal = AxisTarget(a, "position", current);
    }
    Vector3 next = Damp3(current, goal, SmoothTime(a), Platform::Time::DeltaTime());
    if (a.GetBool("orienttopath", CoreTweenDefaults::orientToPath)) a.Set("looktarget", next);
    t.SetPosition(next);
    // The turn follows the move because LookUpdate measures its direction from the position the
    // transform has at that moment. It gets the same table, so "looktime", "up" and "axis" apply
    // here too.
    if (a.Has("looktarget")) LookUpdate(target, a);
}
void CoreTween::MoveUpdate(GameObject* target, Vector3 position, float time) {
    MoveUpdate(target, Short({{"position", position}, {"time", time}}));
}

void CoreTween::ScaleUpdate(GameObject* target, const TweenArgs& raw) {
    if (!target) return;
    TweenArgs a = raw.Clean();
    Platform::Transform& tr = target->transform();
    // An object entry lends its local scale, and the result is written as local scale too;
    // "islocal" is not read here.
    Vector3 goal = a.GetObject("scale") ? a.GetObject("scale")->transform().LocalScale()
                                        : AxisTarget(a, "scale", tr.LocalScale());
    tr.SetLocalScale(Damp3(tr.LocalScale(), goal, SmoothTime(a), Platform::Time::DeltaTime()));
}
void CoreTween::ScaleUpdate(GameObject* target, Vector3 scale, float time) {
    ScaleUpdate(target, Short({{"scale", scale}, {"time", time}}));
}

void CoreTween::RotateUpdate(GameObject* target, const TweenArgs& raw) {
    if (!target) return;
    TweenArgs a = raw.Clean();
    TweenTransforms t(target->transform(), a.GetBool("islocal", CoreTweenDefaults::isLocal));
    Vector3 current = t.Euler();
    Vector3 goal = a.GetObject("rotation") ? a.GetObject("rotation")->transform().EulerAngles()
                                           : AxisTarget(a, "rotation", current);
    float smooth = SmoothTime(a), dt = Platform::Time::DeltaTime();
    // The three angles are damped separately, so the turn is not necessarily the shortest single
    // rotation between the two orientations.
    t.SetEuler({DampAngle(current.x, goal.x, smooth, dt), DampAngle(current.y, goal.y, smooth, dt),
                DampAngle(current.z, goal.z, smooth, dt)});
}
void CoreTween::RotateUpdate(GameObject* target, Vector3 rotation, float time) {
    RotateUpdate(target, Short({{"rotation", rotation}, {"time", time}}));
}

void CoreTween::LookUpdate(GameObject* target, const TweenArgs& raw) {
    if (!target) return;
    TweenArgs a = raw.Clean();
    // The target may be a point or an object. An object's position is read anew on each call, so a
    // moving object is followed.
    std::optional<Vector3> look = a.Get<Vector3>("looktarget");
    if (!look) {
        if (GameObject* go = a.GetObject("looktarget")) look = go->transform().Position();
    }
    if (!look) {
        Platform::Log::Error("CoreTween Error: LookUpdate needs a 'looktarget' property!");
        return;
    }
    Platform::Transform& tr = target->transform();
    Vector3 up = a.Get<Vector3>("up").value_or(CoreTweenDefaults::up);
    Vector3 goal = TweenTransforms::LookEuler(tr.Position(), *look, up);
    Vector3 current = tr.EulerAngles();
    // "looktime" wins over "time", and the two scale differently: a "looktime" of 2 gives 0.1,
    // while a "time" of 2 alone gives 2 * 0.15 * 0.05 = 0.015.
    float smooth = 0.05f;
    if (a.Has("looktime"))
        smooth = a.GetFloat("looktime", 0) * 0.05f;
    else if (a.Has("time"))
        smooth = a.GetFloat("time", 0) * 0.15f * 0.05f;
    float dt = Platform::Time::DeltaTime();
    Vector3 next{DampAngle(current.x, goal.x, smooth, dt), DampAngle(current.y, goal.y, smooth, dt),
                 DampAngle(current.z, goal.z, smooth, dt)};
    // The full turn is computed first, then the axes not named get their current angle back.
    // Without "axis", or with another value, all three turn.
    std::string axis = a.GetString("axis");
    if (axis == "x")
        next = {next.x, current.y, current.z};
    else if (axis == "y")
        next = {current.x, next.y, current.z};
    else if (axis == "z")
        next = {current.x, current.y, next.z};
    tr.SetEulerAngles(next);
}
void CoreTween::LookUpdate(GameObject* target, Vector3 looktarget, float time) {
    LookUpdate(target, Short({{"looktarget", looktarget}, {"time", time}}));
}

void CoreTween::ColorUpdate(GameObject* target, const TweenArgs& raw) {
    if (!target) return;
    TweenArgs a = raw.Clean();
    NamedValueColor property =
        a.Get<NamedValueColor>("namedcolorvalue").value_or(CoreTweenDefaults::namedColorValue);
    float smooth = SmoothTime(a), dt = Platform::Time::DeltaTime();
    std::vector<Color> now;
    for (Color c : TweenTransforms::Colors(*target, property)) {
        Color goal = TweenTransforms::TargetColor(a, c);
        now.push_back({Damp(c.r, goal.r, smooth, dt), Damp(c.g, goal.g, smooth, dt),
                       Damp(c.b, goal.b, smooth, dt), Damp(c.a, goal.a, smooth, dt)});
    }
    TweenTransforms::SetColors(*target, property, now);
    // Children are included unless the table says otherwise. The same table is handed down, so the
    // recursion reaches the whole subtree, and each object is damped from its own colours.
    if (a.GetBool("includechildren", true)) {
        for (Platform::Transform* child : target->transform().Children())
            ColorUpdate(&child->gameObject(), a);
    }
}
void CoreTween::ColorUpdate(GameObject* target, Color color, float time) {
    ColorUpdate(target, Short({{"color", color}, {"time", time}}));
}
void CoreTween::FadeUpdate(GameObject* target, const TweenArgs& args) {
    ColorUpdate(target, args);
}
void CoreTween::FadeUpdate(GameObject* target, float alpha, float time) {
    ColorUpdate(target, Short({{"alpha", alpha}, {"time", time}}));
}

void CoreTween::AudioUpdate(GameObject* target, const TweenArgs& raw) {
    if (!target) return;
    TweenArgs a = raw.Clean();
    Platform::AudioSource* source = TweenTransforms::AudioOf(*target, a, "AudioUpdate");
    if (!source) return;
    float smooth = SmoothTime(a), dt = Platform::Time::DeltaTime();
    // A missing entry falls back to the present value, so current and target are equal and Damp
    // changes nothing; a table with only "pitch" leaves the volume alone.
    source->SetVolume(Damp(source->Volume(), a.GetFloat("volume", source->Volume()), smooth, dt));
    source->SetPitch(Damp(source->Pitch(), a.GetFloat("pitch", source->Pitch()), smooth, dt));
}
void CoreTween::AudioUpdate(GameObject* target, float volume, float pitch, float time) {
    AudioUpdate(target, Short({{"volume", volume}, {"pitch", pitch}, {"time", time}}));
}

// ---------------------------------------------------------------- paths

namespace {

// Null transforms are skipped, so the result can be shorter than the input, and empty if all of
// them are null.
std::vector<Vector3> Positions(const std::vector<Platform::Transform*>& path) {
    std::vector<Vector3> out;
    for (Platform::Transform* t : path) {
        if (t) out.push_back(t->Position());
    }
    return out;
}

}  // namespace

float CoreTween::PathLength(const std::vector<Vector3>& path) {
    return CRSpline::PathLength(path);
}
float CoreTween::PathLength(const std::vector<Platform::Transform*>& path) {
    return CRSpline::PathLength(Positions(path));
}
Vector3 CoreTween::PointOnPath(const std::vector<Vector3>& path, float percent) {
    // A single point is the answer for every percent, so no spline is built from it.
    if (path.size() == 1) return path.front();
    return CRSpline(path).Interp(percent);
}
Vector3 CoreTween::PointOnPath(const std::vector<Platform::Transform*>& path, float percent) {
    return PointOnPath(Positions(path), percent);
}
void CoreTween::PutOnPath(GameObject* target, const std::vector<Vector3>& path, float percent) {
    // An empty path leaves the target where it is. The transform overload arrives here after
    // dropping nulls, so a path of nothing but nulls is covered too.
    if (target && !path.empty()) target->transform().SetPosition(PointOnPath(path, percent));
}
void CoreTween::PutOnPath(GameObject* target, const std::vector<Platform::Transform*>& path,
                          float percent) {
    PutOnPath(target, Positions(path), percent);
}

// ---------------------------------------------------------------- drawing

namespace {

CoreTween::Segments LineSegments(const std::vector<Vector3>& line) {
    CoreTween::Segments out;
    // Starting at 1 pairs each point with the one before it: n points give n - 1 segments, and
    // none or one give an empty list.
    for (size_t i = 1; i < line.size(); ++i) out.emplace_back(line[i - 1], line[i]);
    return out;
}

CoreTween::Segments PathSegments(const std::vector<Vector3>& path) {
    CoreTween::Segments out;
    if (path.size() < 2) return out;
    CRSpline spline(path);
    // Twenty samples per point, so a path of 4 points gives 80 segments. At least 2 points get
    // this far, which keeps the divisor below from being zero.
    const int steps = static_cast<int>(path.size()) * 20;
    Vector3 prev = spline.Interp(0);
    for (int i = 1; i <= steps; ++i) {
        // The casts avoid integer division, which would give 0 for every i below steps. At i =
        // steps the sample is exactly 1, the end of the path.
        Vector3 cur = spline.Interp(static_cast<float>(i) / static_cast<float>(steps));
        out.emplace_back(prev, cur);
        prev = cur;
    }
    return out;
}

// Logs one error per segment, not one per call: a line of 3 points gives 2 messages, a path of 3
// points gives 60.
void RefuseHandles(const CoreTween::Segments& segments) {
    for (size_t i = 0; i < segments.size(); ++i)
        Platform::Log::Error("CoreTween Error: drawing with handles is disabled (segment {0})", i);
}

}  // namespace

// The colour is ignored and nothing is drawn here; the caller receives the segments instead.
CoreTween::Segments CoreTween::DrawLine(const std::vector<Vector3>& line, Color) {
    return LineSegments(line);
}
CoreTween::Segments CoreTween::DrawLineGizmos(const std::vector<Vector3>& line, Color) {
    return LineSegments(line);
}
void CoreTween::DrawLineHandles(const std::vector<Vector3>& line, Color) {
    RefuseHandles(LineSegments(line));
}
CoreTween::Segments CoreTween::DrawPath(const std::vector<Vector3>& path, Color) {
    return PathSegments(path);
}
CoreTween::Segments CoreTween::DrawPathGizmos(const std::vector<Vector3>& path, Color) {
    return PathSegments(path);
}
void CoreTween::DrawPathHandles(const std::vector<Vector3>& path, Color) {
    RefuseHandles(PathSegments(path));
}

}  // namespace Tandem
