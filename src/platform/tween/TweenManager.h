#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/Easing.h"
#include "platform/tween/TweenTypes.h"

namespace Platform {

class Object;
class Tweener;

// Owns every tween and advances them once per frame, after the routines. Tween records are
// pooled: a finished or killed tween's record is kept and reused, so running tweens cost no
// allocation per frame. A tween started during a frame advances from the next frame on, so a
// 0.3 s tween started at time T finishes at T + 0.3.
class TweenManager {
public:
    static TweenManager& Get();
    // Registers Update() as an after-update hook of the application loop (call once).
    static void Install();

    // Advances every playing tween by the frame's scaled or unscaled time (Platform::Time).
    void Update();

    // The ease of tweens created from now on (OutQuad unless changed).
    Ease DefaultEase() const { return mDefaultEase; }
    void SetDefaultEase(Ease ease) { mDefaultEase = ease; }

    int ActiveCount() const;  // live tweens (playing, paused or kept after completion)
    int PoolSize() const { return static_cast<int>(mPool.size()); }

    // Kills every tween without callbacks and restores the defaults (tests).
    void Reset();

    // Library internals, used by Tween.
    Tweener& Create(TweenKind kind);
    Tweener* Find(uint32_t slot, uint32_t generation) const;
    // Kills one tween; with `complete` it first jumps to its end (with its callbacks).
    void Kill(Tweener& tween, bool complete);
    // Marks a tween dead; `notify` fires its OnKill. The record is reused after the frame.
    void Retire(Tweener& tween, bool notify);
    int KillTarget(const Object* target, bool complete);
    int KillId(int id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    // Runs a tween callback; records are never recycled while one runs.
    void Invoke(const TweenCallback& callback);

private:
    TweenManager() = default;
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Recycle();

    std::vector<std::unique_ptr<Tweener>> mPool;  // records never move, so callbacks are safe
    std::vector<uint32_t> mFree;                  // pool slots ready for reuse
    std::vector<uint32_t> mActive;                // slots in use, in creation order
    Ease mDefaultEase = Ease::OutQuad;
    bool mUpdating = false;
    int mCallbackDepth = 0;
};

}  // namespace Platform
