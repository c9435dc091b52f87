/*
 * Creates tweens and turns calls on a handle into changes to the pooled record behind it. The
 * creating functions check their arguments, take a record from TweenManager, fill in its end
 * value, duration and target, and hand back a slot and generation instead of a pointer. Settings
 * and control calls look the record up again through Core(), so a handle that has outlived its
 * tween reaches nothing. TweenManager::Update does the playing from a later frame on, which leaves
 * the caller time to chain settings first.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

namespace Platform {
namespace {

// A negative, endless or NaN time is bad input: it plays as 0.
float SafeSeconds(float seconds, const char* what) {
    // The finite test comes first because infinity would pass the comparison with 0.
    if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
    Log::Warning("Tween {0}: bad time {1}, using 0", what, seconds);
    return 0.f;
}

// For a component the owner is its game object, so KillTarget and IsTweening match the tween by
// either one. A null target detaches: the flag goes off and both handles are emptied.
void AttachTarget(Tweener& t, Object* target) {
    t.mHasTarget = target != nullptr;
    t.mTarget = target;
    auto* component = dynamic_cast<Component*>(target);
    t.mTargetOwner = component ? Handle<Object>(&component->gameObject()) : Handle<Object>();
}

// The null check comes before Create, so a refused call takes no record from the pool. The
// transform is both what the tween works on and the target whose lifetime it follows.
Tweener* NewTransformTween(TweenKind kind, Transform* target, float duration, const char* what) {
    if (!target) {
        Log::Error("Tween {0}: the target transform is missing", what);
        return nullptr;
    }
    Tweener& t = TweenManager::Get().Create(kind);
    t.mTransform = target;
    AttachTarget(t, target);
    t.mDuration = SafeSeconds(duration, what);
    return &t;
}

}  // namespace

Tween::Tween(const Tweener& tweener) : mSlot(tweener.mSlot), mGeneration(tweener.mGeneration) {}

// Lets the creating functions pass on a null record from a failed creation as an inactive handle.
Tween Tween::Of(Tweener* tweener) {
    return tweener ? Tween(*tweener) : Tween();
}

// The record must not be kept across calls: once the tween is retired its slot can be reused by
// another one. Generation 0 is a default handle and is answered without asking the manager.
Tweener* Tween::Core() const {
    return mGeneration == 0 ? nullptr : TweenManager::Get().Find(mSlot, mGeneration);
}

// --- Creating

Tween Tween::TransformTween(TweenKind kind, Transform* target, Vector3 end, float duration,
                            const char* what) {
    Tweener* t = NewTransformTween(kind, target, duration, what);
    if (t) t->mEndValue = end;
    return Of(t);
}

Tween Tween::Move(Transform* target, Vector3 end, float duration) {
    return TransformTween(TweenKind::Position, target, end, duration, "Move");
}

Tween Tween::LocalMove(Transform* target, Vector3 end, float duration) {
    return TransformTween(TweenKind::LocalPosition, target, end, duration, "LocalMove");
}

Tween Tween::Scale(Transform* target, Vector3 end, float duration) {
    return TransformTween(TweenKind::Scale, target, end, duration, "Scale");
}

Tween Tween::Scale(Transform* target, float end, float duration) {
    return TransformTween(TweenKind::Scale, target, {end, end, end}, duration, "Scale");
}

// The end stays a vector of Euler angles and is not turned into a quaternion, which could not tell
// 360 degrees from 0.
Tween Tween::Rotate(Transform* target, Vector3 endEuler, float duration) {
    return TransformTween(TweenKind::Rotation, target, endEuler, duration, "Rotate");
}

Tween Tween::LocalRotate(Transform* target, Vector3 endEuler, float duration) {
    return TransformTween(TweenKind::LocalRotation, target, endEuler, duration, "LocalRotate");
}

Tween Tween::PathTween(TweenKind kind, Transform* target, const std::vector<Vector3>& points,
                       float duration, PathType type, int resolution, const char* what) {
    Tweener* t = NewTransformTween(kind, target, duration, what);
    if (!t) return {};
    // No points: the target stays where it is, but the tween still runs and completes.
    if (points.empty()) Log::Error("Tween {0}: the path has no points", what);
    // The points are copied, so the caller's vector may change or go away afterwards.
    t->mPathPoints.assign(points.begin(), points.end());
    t->mPathType = type;
    t->mPathResolution = resolution;
    return Of(t);
}

Tween Tween::Path(Transform* target, const std::vector<Vector3>& points, float duration,
                  PathType type, int resolution) {
    return PathTween(TweenKind::Path, target, points, duration, type, resolution, "Path");
}

Tween Tween::LocalPath(Transform* target, const std::vector<Vector3>& points, float duration,
                       PathType type, int resolution) {
    return PathTween(TweenKind::LocalPath, target, points, duration, type, resolution, "LocalPath");
}

Tween Tween::Shake(TweenKind kind, Transform* target, float duration, Vector3 strength, int vibrato,
                   float randomness, bool fadeOut, const char* what) {
    Tweener* t = NewTransformTween(kind, target, duration, what);
    if (!t) return {};
    // Replaces the default ease that Create() put in, so the swings are evenly spaced in time; a
    // later SetEase still wins. The curve is built from the checked duration, so a bad one counts
    // as 0 and leaves the minimum of two waypoints.
    t->mEase = Ease::Linear;
    // Drawn now, in the caller's order of random draws, so a seed repeats the shake.
    t->mShake.Build(t->mDuration, strength, vibrato, randomness, fadeOut);
    return Of(t);
}

Tween Tween::ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Shake(TweenKind::ShakePosition, target, duration, strength, vibrato, randomness, fadeOut,
                 "ShakePosition");
}

Tween Tween::ShakePosition(Transform* target, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakePosition(target, duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, fadeOut);
}

Tween Tween::ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Shake(TweenKind::ShakeRotation, target, duration, strength, vibrato, randomness, fadeOut,
                 "ShakeRotation");
}

Tween Tween::ShakeRotation(Transform* target, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeRotation(target, duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, fadeOut);
}

Tween Tween::Fade(Object* target, FloatGetter getter, FloatSetter setter, float endAlpha,
                  float duration) {
    // Tested here as well as in To(), so that a missing target is refused before a tween exists.
    if (!target || !getter || !setter) {
        Log::Error("Tween Fade: the target or its alpha access is missing");
        return {};
    }
    Tween tween = To(std::move(getter), std::move(setter), endAlpha, duration);
    // Ownership is attached last, on the finished tween. It lets the manager retire the tween when
    // the object is gone instead of calling accessors that may point at it.
    return tween.SetTarget(target);
}

Tween Tween::To(FloatGetter getter, FloatSetter setter, float end, float duration) {
    if (!getter || !setter) {
        Log::Error("Tween To: the getter or setter is missing");
        return {};
    }
    Tweener& t = TweenManager::Get().Create(TweenKind::Float);
    t.mGetFloat = std::move(getter);
    t.mSetFloat = std::move(setter);
    // A float tween keeps its value in x; SetStartValue(float) packs its argument the same way.
    t.mEndValue = {end, 0, 0};
    t.mDuration = SafeSeconds(duration, "To");
    return Tween(t);
}

Tween Tween::To(VectorGetter getter, VectorSetter setter, Vector3 end, float duration) {
    if (!getter || !setter) {
        Log::Error("Tween To: the getter or setter is missing");
        return {};
    }
    Tweener& t = TweenManager::Get().Create(TweenKind::Vector);
    t.mGetVector = std::move(getter);
    t.mSetVector = std::move(setter);
    t.mEndValue = end;
    t.mDuration = SafeSeconds(duration, "To");
    return Tween(t);
}

// A timer is a tween with no value to write: the wait is its duration, not its delay, and the
// callback sits in the OnComplete place. Calling OnComplete on the returned handle therefore
// replaces the callback. It has no target until SetTarget gives it one, so KillTarget does not
// find it before that.
Tween Tween::DelayedCall(float seconds, TweenCallback callback) {
    Tweener& t = TweenManager::Get().Create(TweenKind::Callback);
    t.mDuration = SafeSeconds(seconds, "DelayedCall");
    t.mEase = Ease::Linear;
    t.mOnComplete = std::move(callback);
    return Tween(t);
}

// --- Tweens by owner

int Tween::KillTarget(const Object* target, bool complete) {
    return TweenManager::Get().KillTarget(target, complete);
}

int Tween::KillId(int id, bool complete) {
    return TweenManager::Get().KillId(id, complete);
}

int Tween::KillAll(bool complete) {
    return TweenManager::Get().KillAll(complete);
}

bool Tween::IsTweening(const Object* target) {
    return TweenManager::Get().IsTweening(target);
}

// --- Settings

Tween Tween::SetEase(Ease ease) {
    // Here and in the settings below, a dead handle changes nothing and still returns itself, so a
    // chain written after a failed creation runs through without effect.
    if (Tweener* t = Core()) t->mEase = ease;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
    if (Tweener* t = Core()) {
        // Any negative count is stored as -1 and 0 is raised to 1: -5 becomes -1, 0 becomes 1, 3
        // stays 3.
        t->mLoops = loops < 0 ? -1 : std::max(1, loops);
        t->mLoopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (Tweener* t = Core()) t->mDelay = SafeSeconds(seconds, "SetDelay");
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) {
    if (Tweener* t = Core()) t->mUnscaled = unscaled;
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    if (Tweener* t = Core()) t->mRelative = relative;
    return *this;
}

Tween Tween::SetStartValue(Vector3 start) {
    if (Tweener* t = Core()) {
        t->mStartOverride = start;
        // A separate flag is needed because zero is a valid start value.
        t->mHasStartOverride = true;
    }
    return *this;
}

Tween Tween::SetStartValue(float start) {
    return SetStartValue(Vector3{start, 0, 0});
}

Tween Tween::SetId(int id) {
    if (Tweener* t = Core()) t->mId = id;
    return *this;
}

Tween Tween::SetTarget(Object* target) {
    // Replaces the earlier target and its owner, and null removes them. The mTransform of a
    // transform tween is left as it was.
    if (Tweener* t = Core()) AttachTarget(*t, target);
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
    if (Tweener* t = Core()) t->mAutoKill = autoKill;
    return *this;
}

// --- Callbacks

Tween Tween::OnStart(TweenCallback callback) {
    // There is one place for each event, so a second call replaces the first callback instead of
    // adding to it.
    if (Tweener* t = Core()) t->mOnStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) {
    if (Tweener* t = Core()) t->mOnUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) {
    if (Tweener* t = Core()) t->mOnStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) {
    if (Tweener* t = Core()) t->mOnComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) {
    if (Tweener* t = Core()) t->mOnKill = std::move(callback);
    return *this;
}

// --- Control

void Tween::Kill(bool complete) {
    // Goes through the manager, since retiring the record is what makes every handle to it
    // inactive.
    if (Tweener* t = Core()) TweenManager::Get().Kill(*t, complete);
}

void Tween::Pause() {
    // Only the flag changes. The manager still checks the target of a paused tween each frame and
    // retires it when the object is gone.
    if (Tweener* t = Core()) t->mPaused = true;
}

void Tween::Play() {
    // This does not revive a completed tween, because Update() skips those whether paused or not;
    // Restart does.
    if (Tweener* t = Core()) t->mPaused = false;
}

void Tween::Restart(bool includeDelay) {
    // Restart and Rewind differ only in the last argument: false plays on from the start, true
    // stays there paused.
    if (Tweener* t = Core()) t->GoToStart(includeDelay, false);
}

void Tween::Rewind(bool includeDelay) {
    if (Tweener* t = Core()) t->GoToStart(includeDelay, true);
}

void Tween::Complete() {
    // Unlike Kill(true), this does not retire the tween itself, so one with auto-kill off stays
    // available for Restart.
    if (Tweener* t = Core()) t->CompleteNow();
}

// --- State

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    Tweener* t = Core();
    return t && !t->mPaused && !t->mComplete;
}

bool Tween::IsComplete() const {
    Tweener* t = Core();
    return t && t->mComplete;
}

// A dead handle reads 0 here and in the two getters below, as a tween that has not moved may too;
// IsActive tells them apart.
float Tween::Elapsed() const {
    Tweener* t = Core();
    return t ? static_cast<float>(t->mElapsed) : 0.f;
}

int Tween::CompletedLoops() const {
    Tweener* t = Core();
    return t ? t->mCycles : 0;
}

float Tween::Duration() const {
    Tweener* t = Core();
    return t ? t->mDuration : 0.f;
}

}  // namespace Platform
