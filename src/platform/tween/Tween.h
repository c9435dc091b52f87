#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTypes.h"

namespace Platform {

class Transform;
class Tweener;

// Anything with an opacity the UI toolkit can fade: a canvas group, an image, a text.
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// A handle to a tween, and the ways to start one.
//
//   Tween::Scale(transform, {1.1f, 1.1f, 1}, 0.1f)
//       .SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//
// A tween starts on the next frame: it then reads its target's current value as the start
// (unless SetStartValue gave one) and plays towards the end value over `duration` seconds of
// scaled game time (SetUpdate(true): unscaled). On completion it writes the end value exactly
// and is killed (unless SetAutoKill(false)). A tween whose target object is destroyed ends
// quietly, with no further callbacks. Handles are cheap values; a handle whose tween has
// ended reads as inactive and every call on it does nothing, so keeping one is always safe.
//
// Callbacks run on the main thread from the frame's tween step (or from the control call that
// caused them). They may kill, pause, restart or complete the tween and start other tweens;
// they must not replace the running tween's own callbacks.
class Tween {
public:
    Tween() = default;  // no tween

    // --- Transform tweens (null target: an error and an inactive handle).
    static Tween Move(Transform* target, Vector3 end, float duration);       // world position
    static Tween LocalMove(Transform* target, Vector3 end, float duration);  // local position
    static Tween Scale(Transform* target, Vector3 end, float duration);      // local scale
    static Tween Scale(Transform* target, float end, float duration);        // uniform
    // Euler angles in degrees, interpolated as numbers: (0,0,0) to (0,360,0) is one full turn,
    // and the start is read back from the rotation (-180..180) unless SetStartValue gives it.
    static Tween Rotate(Transform* target, Vector3 endEuler, float duration);
    static Tween LocalRotate(Transform* target, Vector3 endEuler, float duration);
    // From the position at the start through `points` at constant speed; the last point is
    // the end. `resolution` is the number of length samples per segment.
    static Tween Path(Transform* target, const std::vector<Vector3>& points, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);
    static Tween LocalPath(Transform* target, const std::vector<Vector3>& points, float duration,
                           PathType type = PathType::CatmullRom, int resolution = 10);
    // Shakes the local position (or local Euler angles, in degrees) around its start and
    // returns it there: `vibrato` swings per second, each within `randomness` degrees (0..180)
    // of straight back, shrinking to nothing when `fadeOut`. Linear ease unless changed.
    static Tween ShakePosition(Transform* target, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform* target, float duration, float strength = 1,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, float strength = 90,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // --- Value tweens.
    // Opacity of `target` through its getter and setter; the tween belongs to `target`
    // (killed with it, ends quietly when it is destroyed).
    static Tween Fade(Object* target, FloatGetter getter, FloatSetter setter, float endAlpha,
                      float duration);
    template <AlphaTarget T>
    static Tween Fade(T* target, float endAlpha, float duration) {
        // The pointer is only used while the tween sees `target` alive.
        return Fade(
            target, [target] { return static_cast<float>(target->Alpha()); },
            [target](float a) { target->SetAlpha(a); }, endAlpha, duration);
    }
    // A free value; give it an owner with SetTarget when the setter writes into an object.
    static Tween To(FloatGetter getter, FloatSetter setter, float end, float duration);
    static Tween To(VectorGetter getter, VectorSetter setter, Vector3 end, float duration);
    // A timer: `callback` runs after `seconds` (as OnComplete).
    static Tween DelayedCall(float seconds, TweenCallback callback);

    // --- Tweens by owner. A tween matches an object when it is the tween's target or the
    // scene object of the target component. Return the number killed.
    static int KillTarget(const Object* target, bool complete = false);
    static int KillId(int id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);

    // --- Settings. Ease and loops may change while playing; relative, start value, delay
    // and target only matter before the tween starts.
    Tween SetEase(Ease ease);
    // `loops` cycles in all (1 = play once); any negative count loops endlessly.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween SetDelay(float seconds);            // before the first cycle only
    Tween SetUpdate(bool unscaled);           // true: real time, unaffected by the time scale
    Tween SetRelative(bool relative = true);  // end value and path points are offsets
    Tween SetStartValue(Vector3 start);
    Tween SetStartValue(float start);
    Tween SetId(int id);  // 0 = none
    Tween SetTarget(Object* target);
    Tween SetAutoKill(bool autoKill);  // false: kept after completion for Restart/Rewind

    // --- Callbacks, in the order they run: OnStart (once, when the first cycle begins),
    // OnUpdate (every step), OnStepComplete (end of every cycle), OnComplete (end of the
    // last), OnKill (when the tween dies, except when its target is gone).
    Tween OnStart(TweenCallback callback);
    Tween OnUpdate(TweenCallback callback);
    Tween OnStepComplete(TweenCallback callback);
    Tween OnComplete(TweenCallback callback);
    Tween OnKill(TweenCallback callback);

    // --- Control.
    void Kill(bool complete = false);  // with `complete`: end state and OnComplete first
    void Pause();
    void Play();
    // From the start (including the delay) and playing; no OnStart again.
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end state with OnUpdate, OnStepComplete and OnComplete, then dies unless
    // auto-kill is off. No effect on endless loops.
    void Complete();

    // --- State.
    bool IsActive() const;    // alive: playing, paused, or kept after completion
    bool IsPlaying() const;   // alive, not paused and not complete (also while in its delay)
    bool IsComplete() const;  // alive and done: only with auto-kill off
    float Elapsed() const;    // seconds into the current cycle
    int CompletedLoops() const;
    float Duration() const;  // seconds per cycle
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

private:
    explicit Tween(const Tweener& tweener);
    static Tween Of(Tweener* tweener);  // inactive for null
    static Tween TransformTween(TweenKind kind, Transform* target, Vector3 end, float duration,
                                const char* what);
    static Tween Shake(TweenKind kind, Transform* target, float duration, Vector3 strength,
                       int vibrato, float randomness, bool fadeOut, const char* what);
    static Tween PathTween(TweenKind kind, Transform* target, const std::vector<Vector3>& points,
                           float duration, PathType type, int resolution, const char* what);
    Tweener* Core() const;

    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;  // 0: no tween
};

}  // namespace Platform
