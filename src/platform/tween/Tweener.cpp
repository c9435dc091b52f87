/*
 * Runs a single tween by turning frame time into cycles, cycles into an eased progress, and
 * progress into a write on a setter or transform. Advance uses up the delay, lets Begin capture
 * start and end, then goes through ApplyCycle, Write and Store before it fires callbacks. A
 * callback may kill, complete or rewind the very tween that is running it, so Fire reports whether
 * the step may continue, and its callers must return at once on false.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/tween/TweenManager.h"

namespace Platform {
namespace {

// Float error in summed frame times: 18 frames of 1/60 s must finish a 0.3 s tween.
constexpr double kEpsilon = 1e-6;

bool IsRotation(TweenKind kind) {
    return kind == TweenKind::Rotation || kind == TweenKind::LocalRotation;
}

// Keeps the sign: 725 becomes 5 and -370 becomes -10. The remainder is taken in double, before
// precision is lost to float.
float WrapTurns(double degrees) {
    return static_cast<float>(std::fmod(degrees, 360.0));
}

}  // namespace

// The buffers are moved out first because assigning a blank Tweener would drop their capacity.
// Slot and generation survive so that the record keeps its place in the pool and stale handles
// stay stale.
void Tweener::Reset() {
    uint32_t slot = mSlot;
    uint32_t generation = mGeneration;
    std::vector<Vector3> points = std::move(mPathPoints);
    TweenPath path = std::move(mPath);
    ShakeCurve shake = std::move(mShake);
    *this = Tweener();
    mSlot = slot;
    mGeneration = generation;
    points.clear();
    mPathPoints = std::move(points);
    path.Clear();
    mPath = std::move(path);
    shake.Clear();
    mShake = std::move(shake);
}

bool Tweener::TargetAlive() const {
    return !mHasTarget || mTarget.Get() != nullptr;
}

void Tweener::Advance(double dt) {
    if (mDelayElapsed < mDelay) {
        mDelayElapsed += dt;
        if (mDelayElapsed < mDelay) return;
        dt = mDelayElapsed - mDelay;  // the rest of the frame goes into the first cycle
        mDelayElapsed = mDelay;
    }
    // The start value is read only once the delay is over, so changes made to the target while
    // waiting are taken into account.
    if (!mStarted && !Begin()) return;
    mElapsed += dt;
    int steps = 0;
    // Counts the cycles that ended in this frame. With a duration of 0.5, three loops and 1.2 s
    // elapsed, two steps pass and 0.2 s remains in cycle 2.
    while (mElapsed + kEpsilon >= mDuration) {
        ++steps;
        if (!IsInfinite() && mCycles + 1 >= mLoops) {
            Finish(steps);
            return;
        }
        ++mCycles;
        if (mDuration <= 0) {  // empty cycles: one per frame, never a busy loop
            mElapsed = 0;
            break;
        }
        // The epsilon can end a cycle slightly early, which would leave a tiny negative remainder.
        mElapsed = std::max(0.0, mElapsed - mDuration);
    }
    // Only the state at the end of the frame is written, however many cycles passed; their step
    // callbacks follow afterwards.
    ApplyCycle(mCycles, mElapsed);
    if (!Fire(mOnUpdate)) return;
    while (steps-- > 0) {
        if (!Fire(mOnStepComplete)) return;
    }
}

// Cycles still to come are skipped, not played: OnStepComplete fires once whatever their number.
void Tweener::CompleteNow() {
    if (!mAlive || mComplete || IsInfinite()) return;
    if (!TargetAlive()) {
        TweenManager::Get().Retire(*this, false);
        return;
    }
    ++mEpoch;  // a tween completed from its own callback stops the step that ran it
    mDelayElapsed = mDelay;
    if (!mStarted && !Begin()) return;
    Finish(1);
}

void Tweener::GoToStart(bool includeDelay, bool pause) {
    if (!mAlive) return;
    if (!TargetAlive()) {
        TweenManager::Get().Retire(*this, false);
        return;
    }
    ++mEpoch;
    mCycles = 0;
    mElapsed = 0;
    mComplete = false;
    mPaused = pause;
    if (includeDelay) mDelayElapsed = 0;
    // mStarted stays set, so a rewound tween keeps its first start value and does not fire OnStart
    // again.
    if (mStarted) ApplyCycle(0, 0);
}

// Must run once per use, since it edits mPathPoints in place. mStarted is set first so that an
// OnStart callback that completes the tween does not enter here again.
bool Tweener::Begin() {
    mStarted = true;
    mStart = mHasStartOverride ? mStartOverride : Read();
    switch (mKind) {
        case TweenKind::Path:
        case TweenKind::LocalPath:
            // The path runs from the start through the given points.
            if (mRelative) {
                // Offsets are applied before the start is inserted, otherwise the start would be
                // shifted too.
                for (Vector3& p : mPathPoints) p += mStart;
            }
            mPathPoints.insert(mPathPoints.begin(), mStart);
            mPath.Build(mPathPoints.data(), mPathPoints.size(), mPathType, mPathResolution);
            mEnd = mPath.Last();
            break;
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
            mEnd = mStart;
            break;
        default:
            mEnd = mRelative ? mStart + mEndValue : mEndValue;
            break;
    }
    mChange = mEnd - mStart;
    return Fire(mOnStart);
}

// The final state is in place before the callbacks run, so they see a completed tween. Retiring
// comes last and is skipped if a callback has rewound or killed it.
void Tweener::Finish(int steps) {
    mComplete = true;
    mCycles = mLoops;
    mElapsed = mDuration;
    ApplyCycle(mLoops - 1, mDuration);
    if (!Fire(mOnUpdate)) return;
    while (steps-- > 0) {
        if (!Fire(mOnStepComplete)) return;
    }
    if (!Fire(mOnComplete)) return;
    if (mAutoKill) TweenManager::Get().Retire(*this, true);
}

void Tweener::ApplyCycle(int cycle, double elapsed) {
    float progress =
        mDuration > 0 ? static_cast<float>(std::clamp(elapsed / mDuration, 0.0, 1.0)) : 1.f;
    // Time is mirrored before easing: a quarter into an odd cycle evaluates the ease at 0.75. With
    // two loops the tween therefore finishes at progress 0.
    if (mLoopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1.f - progress;
    Write(Easing::Evaluate(mEase, progress), cycle);
}

Vector3 Tweener::CycleOffset(int cycle) const {
    if (mLoopType != LoopType::Incremental || cycle == 0) return Vector3::Zero();
    double n = cycle;
    if (IsRotation(mKind)) {
        // Whole turns are dropped so that endless spins keep their precision.
        return {WrapTurns(mChange.x * n), WrapTurns(mChange.y * n), WrapTurns(mChange.z * n)};
    }
    return mChange * static_cast<float>(cycle);
}

void Tweener::Write(float eased, int cycle) {
    switch (mKind) {
        case TweenKind::Callback:
            return;
        case TweenKind::Path:
        case TweenKind::LocalPath:
            // Evaluate holds at the path's ends, so an ease that leaves 0..1 does not overshoot
            // here, while plain values extrapolate.
            Store(mPath.Evaluate(eased) + CycleOffset(cycle));
            return;
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
            // The offset is added to the saved start, not to the current value, so shakes do not
            // accumulate.
            Store(mStart + mShake.Evaluate(eased));
            return;
        default:
            break;
    }
    // The ends are written as given, so a finished tween sits exactly on its end value.
    Vector3 value = eased == 1.f ? mEnd : (eased == 0.f ? mStart : mStart + mChange * eased);
    Store(value + CycleOffset(cycle));
}

Vector3 Tweener::Read() const {
    if (mKind == TweenKind::Float) return mGetFloat ? Vector3{mGetFloat(), 0, 0} : Vector3{};
    if (mKind == TweenKind::Vector) return mGetVector ? mGetVector() : Vector3{};
    Transform* t = mTransform.Get();
    if (!t) return {};
    switch (mKind) {
        case TweenKind::Position:
        case TweenKind::Path:
            return t->Position();
        case TweenKind::LocalPosition:
        case TweenKind::LocalPath:
        case TweenKind::ShakePosition:
            return t->LocalPosition();
        case TweenKind::Scale:
            return t->LocalScale();
        case TweenKind::Rotation:
            return t->EulerAngles();
        case TweenKind::LocalRotation:
        case TweenKind::ShakeRotation:
            return t->LocalEulerAngles();
        default:
            return {};
    }
}

// The kinds must map to the same property and space as in Read, or a tween would start from one
// value and write another. A missing setter or a vanished transform makes this a no-op.
void Tweener::Store(Vector3 value) {
    if (mKind == TweenKind::Float) {
        if (mSetFloat) mSetFloat(value.x);
        return;
    }
    if (mKind == TweenKind::Vector) {
        if (mSetVector) mSetVector(value);
        return;
    }
    Transform* t = mTransform.Get();
    if (!t) return;
    switch (mKind) {
        case TweenKind::Position:
        case TweenKind::Path:
            t->SetPosition(value);
            break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalPath:
        case TweenKind::ShakePosition:
            t->SetLocalPosition(value);
            break;
        case TweenKind::Scale:
            t->SetLocalScale(value);
            break;
        case TweenKind::Rotation:
            t->SetEulerAngles(value);
            break;
        case TweenKind::LocalRotation:
        case TweenKind::ShakeRotation:
            t->SetLocalEulerAngles(value);
            break;
        default:
            break;
    }
}

bool Tweener::Fire(const TweenCallback& callback) {
    if (!callback) return mAlive;
    // Jumps raise mEpoch, so comparing it afterwards reveals a callback that rewound the tween
    // even though it is still alive.
    uint32_t epoch = mEpoch;
    TweenManager::Get().Invoke(callback);
    return mAlive && mEpoch == epoch;
}

}  // namespace Platform
