#pragma once

#include <cstdint>
#include <vector>

#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/ShakeCurve.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenTypes.h"

namespace Platform {

// One running tween: its settings, its clock and what it writes. Tweeners live in the
// TweenManager's pool and are reached through `Tween` handles; nothing else keeps one.
// Values are 3-vectors throughout (a float tween uses x).
class Tweener {
public:
    // Back to a blank, dead record; keeps buffer capacity for the next use.
    void Reset();

    bool TargetAlive() const;
    bool IsInfinite() const { return mLoops < 0; }

    // Moves the clock by `dt` seconds: the delay first, then the cycles, firing the callbacks.
    void Advance(double dt);
    // Jumps to the final state with its callbacks. No effect on endless loops.
    void CompleteNow();
    // Back to the start of the first cycle (the start value written once started);
    // `pause` leaves it paused there.
    void GoToStart(bool includeDelay, bool pause);

    // Settings, fixed before the tween starts (starting reads the current value).
    TweenKind mKind = TweenKind::Callback;
    Handle<Object> mTarget;        // the animated object; the tween ends quietly once it is gone
    Handle<Object> mTargetOwner;   // the target component's scene object, for kills by object
    bool mHasTarget = false;       // false for free getter/setter tweens and timers
    Handle<Transform> mTransform;  // the transform written by transform kinds
    FloatGetter mGetFloat;
    FloatSetter mSetFloat;
    VectorGetter mGetVector;
    VectorSetter mSetVector;
    Vector3 mEndValue;       // as given; an offset from the start when mRelative
    Vector3 mStartOverride;  // used instead of the current value when mHasStartOverride
    bool mHasStartOverride = false;
    std::vector<Vector3> mPathPoints;  // path points after the start, as given
    PathType mPathType = PathType::CatmullRom;
    int mPathResolution = 10;
    float mDuration = 0;  // seconds per cycle
    float mDelay = 0;     // seconds before the first cycle only
    int mLoops = 1;       // cycles in all; -1 endless
    LoopType mLoopType = LoopType::Restart;
    Ease mEase = Ease::OutQuad;
    bool mUnscaled = false;  // advances with unscaled time (ignores the time scale)
    bool mRelative = false;  // end value (and path points) are offsets from the start
    bool mAutoKill = true;   // killed once complete; otherwise kept for Restart/Rewind
    int mId = 0;             // caller's id for KillId; 0 = none
    TweenCallback mOnStart, mOnUpdate, mOnStepComplete, mOnComplete, mOnKill;

    // State.
    uint32_t mSlot = 0;        // index in the manager's pool; fixed for the record's life
    uint32_t mGeneration = 1;  // changes when the tween dies; stale handles see the change
    uint32_t mEpoch = 0;       // changes on every jump or kill, so callbacks can see them
    bool mAlive = false;
    bool mPaused = false;
    bool mStarted = false;  // start value read and OnStart fired
    bool mComplete = false;
    double mElapsed = 0;  // seconds into the current cycle
    double mDelayElapsed = 0;
    int mCycles = 0;             // whole cycles played
    int64_t mCreatedFrame = -1;  // frame of creation; a tween starts advancing on the next one
    Vector3 mStart, mEnd, mChange;
    TweenPath mPath;
    ShakeCurve mShake;

private:
    bool Begin();
    void Finish(int steps);
    void ApplyCycle(int cycle, double elapsed);
    void Write(float eased, int cycle);
    Vector3 Read() const;
    void Store(Vector3 value);
    Vector3 CycleOffset(int cycle) const;
    // Runs `callback`; false when it killed or moved the tween, so the caller stops.
    bool Fire(const TweenCallback& callback);
};

}  // namespace Platform
