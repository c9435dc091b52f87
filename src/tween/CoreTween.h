#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "tween/CRSpline.h"
#include "tween/CoreTweenDefaults.h"
#include "tween/TweenArgs.h"
#include "tween/TweenEasing.h"

namespace Platform {
class GameObject;
class AudioSource;
class Transform;
}  // namespace Platform

namespace Tandem {

class CoreTweenBuilder;

// The framework's table-driven tween engine. An entry point turns its arguments into a table
// (and starts nothing); `Build(table)` adds a CoreTween component to the table's target, which
// runs the tween frame by frame and removes itself when done. Chains of tweens and callbacks
// run through `CoreTweenBuilder`.
//
// Tables are copied into the engine; callbacks inside them are shared. Everything runs on the
// main thread.
class CoreTween : public Platform::Component {
public:
    using GameObject = Platform::GameObject;
    using Vector3 = Platform::Vector3;
    using Color = Platform::Color;

    // ---- entry points: each returns the (cleaned) table it made; none starts a tween.
    static TweenArgs Init(GameObject* target);
    static TweenArgs MoveTo(GameObject* target, const TweenArgs& args);
    static TweenArgs MoveTo(GameObject* target, Vector3 position, float time);
    static TweenArgs MoveFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs MoveFrom(GameObject* target, Vector3 position, float time);
    static TweenArgs MoveAdd(GameObject* target, const TweenArgs& args);
    static TweenArgs MoveAdd(GameObject* target, Vector3 amount, float time);
    static TweenArgs MoveBy(GameObject* target, const TweenArgs& args);
    static TweenArgs MoveBy(GameObject* target, Vector3 amount, float time);
    static TweenArgs ScaleTo(GameObject* target, const TweenArgs& args);
    static TweenArgs ScaleTo(GameObject* target, Vector3 scale, float time);
    static TweenArgs ScaleFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs ScaleFrom(GameObject* target, Vector3 scale, float time);
    static TweenArgs ScaleAdd(GameObject* target, const TweenArgs& args);
    static TweenArgs ScaleAdd(GameObject* target, Vector3 amount, float time);
    static TweenArgs ScaleBy(GameObject* target, const TweenArgs& args);
    static TweenArgs ScaleBy(GameObject* target, Vector3 amount, float time);
    static TweenArgs RotateTo(GameObject* target, const TweenArgs& args);
    static TweenArgs RotateTo(GameObject* target, Vector3 rotation, float time);
    static TweenArgs RotateFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs RotateFrom(GameObject* target, Vector3 rotation, float time);
    static TweenArgs RotateAdd(GameObject* target, const TweenArgs& args);
    static TweenArgs RotateAdd(GameObject* target, Vector3 amount, float time);
    static TweenArgs RotateBy(GameObject* target, const TweenArgs& args);
    static TweenArgs RotateBy(GameObject* target, Vector3 amount, float time);
    static TweenArgs ShakePosition(GameObject* target, const TweenArgs& args);
    static TweenArgs ShakePosition(GameObject* target, Vector3 amount, float time);
    static TweenArgs ShakeScale(GameObject* target, const TweenArgs& args);
    static TweenArgs ShakeScale(GameObject* target, Vector3 amount, float time);
    static TweenArgs ShakeRotation(GameObject* target, const TweenArgs& args);
    static TweenArgs ShakeRotation(GameObject* target, Vector3 amount, float time);
    static TweenArgs PunchPosition(GameObject* target, const TweenArgs& args);
    static TweenArgs PunchPosition(GameObject* target, Vector3 amount, float time);
    static TweenArgs PunchRotation(GameObject* target, const TweenArgs& args);
    static TweenArgs PunchRotation(GameObject* target, Vector3 amount, float time);
    static TweenArgs PunchScale(GameObject* target, const TweenArgs& args);
    static TweenArgs PunchScale(GameObject* target, Vector3 amount, float time);
    static TweenArgs ColorTo(GameObject* target, const TweenArgs& args);
    static TweenArgs ColorTo(GameObject* target, Color color, float time);
    static TweenArgs ColorFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs ColorFrom(GameObject* target, Color color, float time);
    static TweenArgs FadeTo(GameObject* target, const TweenArgs& args);
    static TweenArgs FadeTo(GameObject* target, float alpha, float time);
    static TweenArgs FadeFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs FadeFrom(GameObject* target, float alpha, float time);
    static TweenArgs AudioTo(GameObject* target, const TweenArgs& args);
    static TweenArgs AudioTo(GameObject* target, float volume, float pitch, float time);
    static TweenArgs AudioFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs AudioFrom(GameObject* target, float volume, float pitch, float time);
    static TweenArgs Stab(GameObject* target, const TweenArgs& args);
    static TweenArgs Stab(GameObject* target, const std::string& audioclip, float delay);
    static TweenArgs LookTo(GameObject* target, const TweenArgs& args);
    static TweenArgs LookTo(GameObject* target, Vector3 looktarget, float time);
    static TweenArgs LookFrom(GameObject* target, const TweenArgs& args);
    static TweenArgs LookFrom(GameObject* target, Vector3 looktarget, float time);
    // Needs "onupdate", "from" and "to"; none on a missing or unsupported argument.
    static std::optional<TweenArgs> ValueTo(GameObject* target, const TweenArgs& args);
    static TweenArgs Delay(GameObject* target, float delay);
    static TweenArgs Delay(GameObject* target, TweenAction end, float delay);

    // A new unique id in the 8-4-4-4-12 hexadecimal form.
    static std::string NewId();

    // A table from alternating keys (strings) and values; none when the count is odd.
    static std::optional<TweenArgs> Hash(const std::vector<TweenValue>& keysAndValues);

    // ---- running
    // Starts the tween of `table` on its "target".
    static void Build(const TweenArgs& table);
    static CoreTweenBuilder NewBuilder();

    // A type filter matches when type + method (lower case) begins with it, e.g. "move" or
    // "moveto". The forms without a target act on every object named in the registry.
    static void Pause(GameObject* target, bool includechildren = false);
    static void Pause(GameObject* target, const std::string& type, bool includechildren = false);
    static void Pause();
    static void Pause(const std::string& type);
    static void Resume(GameObject* target, bool includechildren = false);
    static void Resume(GameObject* target, const std::string& type, bool includechildren = false);
    static void Resume();
    static void Resume(const std::string& type);
    static void Stop(GameObject* target, bool includechildren = false);
    static void Stop(GameObject* target, const std::string& type, bool includechildren = false);
    static void Stop();
    static void Stop(const std::string& type);
    static void StopByName(const std::string& name);
    static void StopByName(GameObject* target, const std::string& name,
                           bool includechildren = false);
    static int Count();
    static int Count(const std::string& type);
    static int Count(GameObject* target);
    static int Count(GameObject* target, const std::string& type);

    // ---- per-frame forms: one damped step toward the target, no component.
    static void MoveUpdate(GameObject* target, const TweenArgs& args);
    static void MoveUpdate(GameObject* target, Vector3 position, float time);
    static void ScaleUpdate(GameObject* target, const TweenArgs& args);
    static void ScaleUpdate(GameObject* target, Vector3 scale, float time);
    static void RotateUpdate(GameObject* target, const TweenArgs& args);
    static void RotateUpdate(GameObject* target, Vector3 rotation, float time);
    static void LookUpdate(GameObject* target, const TweenArgs& args);
    static void LookUpdate(GameObject* target, Vector3 looktarget, float time);
    static void ColorUpdate(GameObject* target, const TweenArgs& args);
    static void ColorUpdate(GameObject* target, Color color, float time);
    static void FadeUpdate(GameObject* target, const TweenArgs& args);
    static void FadeUpdate(GameObject* target, float alpha, float time);
    static void AudioUpdate(GameObject* target, const TweenArgs& args);
    static void AudioUpdate(GameObject* target, float volume, float pitch, float time);

    // ---- paths
    static float PathLength(const std::vector<Vector3>& path);
    static float PathLength(const std::vector<Platform::Transform*>& path);
    static Vector3 PointOnPath(const std::vector<Vector3>& path, float percent);
    static Vector3 PointOnPath(const std::vector<Platform::Transform*>& path, float percent);
    static void PutOnPath(GameObject* target, const std::vector<Vector3>& path, float percent);
    static void PutOnPath(GameObject* target, const std::vector<Platform::Transform*>& path,
                          float percent);

    // ---- debug drawing. There is no editor scene view here, so the line forms return the
    // segments they would draw (a line through the points, or the sampled spline); the
    // handle forms log an error per segment.
    using Segments = std::vector<std::pair<Vector3, Vector3>>;
    static Segments DrawLine(const std::vector<Vector3>& line,
                             Color color = CoreTweenDefaults::color);
    static Segments DrawLineGizmos(const std::vector<Vector3>& line,
                                   Color color = CoreTweenDefaults::color);
    static void DrawLineHandles(const std::vector<Vector3>& line,
                                Color color = CoreTweenDefaults::color);
    static Segments DrawPath(const std::vector<Vector3>& path,
                             Color color = CoreTweenDefaults::color);
    static Segments DrawPathGizmos(const std::vector<Vector3>& path,
                                   Color color = CoreTweenDefaults::color);
    static void DrawPathHandles(const std::vector<Vector3>& path,
                                Color color = CoreTweenDefaults::color);

    // Process-wide registries.
    static std::list<TweenArgs> tweens;                   // started tables, newest first
    static std::list<TweenArgs> waitTweens;               // later steps of built chains
    static std::map<std::string, std::string> callLinks;  // chain step id -> next step id
    // Forgets every table and link (a fresh world; components are not touched).
    static void ClearRegistries();

    // ---- the component (state of one running tween)
    std::string id, type, method;
    EaseType easeType = CoreTweenDefaults::easeType;
    float time = CoreTweenDefaults::time;
    float delay = CoreTweenDefaults::delay;
    LoopType loopType = CoreTweenDefaults::loopType;
    bool isRunning = false;
    bool isPaused = false;
    std::string _name;       // "name", for StopByName
    float runningTime = 0;   // seconds run in this cycle
    float percentage = 0;    // progress of this cycle, 0..1
    float delayStarted = 0;  // clock reading when the current wait began
    bool kinematic = false;
    bool isLocal = false;  // positions and rotations relative to the parent
    bool loop = false;     // a further cycle of a looping tween
    bool reverse = false;  // running back (ping-pong)
    bool wasPaused = false;
    bool physics = false;  // the object has a rigid body: step with physics
    TweenArgs tweenArguments;
    TweenSpace space = CoreTweenDefaults::space;
    TweenEasing::Function ease = nullptr;
    NamedValueColor namedcolorvalue = CoreTweenDefaults::namedColorValue;
    float lastRealTime = 0;
    bool useRealTime = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    friend class CoreTweenBuilder;
    using Apply = void (CoreTween::*)();

    // Work values of the kind.
    std::vector<Vector3> vector3s;
    std::vector<Platform::Vector2> vector2s;
    std::vector<std::array<Color, 3>> colors;  // per material: start, end, current
    std::vector<float> floats;
    std::vector<TweenRect> rects;
    CRSpline path;
    Vector3 preUpdate, postUpdate;
    Platform::Handle<Platform::AudioSource> audioSource;
    Apply apply = nullptr;
    bool mWaiting = false;   // waiting out a delay before TweenStart
    bool mDisposed = false;  // removed; the component goes at the end of the frame
    float mCycleDelay = 0;   // the table's delay, waited before each further loop cycle

    // Life of one tween.
    void ReadArguments();
    void Step();
    void TweenStart();
    void TweenUpdate(float frameTime);
    void TweenComplete();
    void TweenLoop();
    void BeginWait();
    void Dispose();
    void CallBack(const std::string& name);
    bool ConflictCheck();    // false when this tween was disposed as a duplicate
    float FrameTime();       // this step's time (real time since the last step when unscaled)
    float ClockNow() const;  // the clock delays are measured on

    // Start and end values per kind, and the apply step.
    bool GenerateTargets();  // false when the tween was disposed for bad arguments
    void GenerateMoveToTargets();
    bool GenerateMoveToPathTargets();
    void GenerateMoveByTargets();
    void GenerateScaleTargets();
    void GenerateRotateToTargets();
    void GenerateRotateAddTargets(float amountFactor);
    void GenerateShakeTargets(Vector3 start);
    void GeneratePunchTargets();
    void GenerateColorTargets();
    void GenerateAudioTargets();
    bool GenerateLookTargets();
    bool GenerateValueTargets();
    void ApplyMoveTo();
    void ApplyMovePath();
    void ApplyMoveBy();
    void ApplyScale();
    void ApplyRotateTo();
    void ApplyRotateAdd();
    void ApplyShakePosition();
    void ApplyShakeScale();
    void ApplyShakeRotation();
    void ApplyPunchPosition();
    void ApplyPunchRotation();
    void ApplyPunchScale();
    void ApplyColor();
    void ApplyAudio();
    void ApplyValue();
    void ApplyNothing() {}
    float Ease(float start, float end) const;
    void LookAfterStep();  // moves, shakes and punches with a "looktarget" turn toward it

    // Helpers shared by the entry points.
    static TweenArgs Prepare(GameObject* target, const TweenArgs& args, const char* type,
                             const char* method);
    static bool Matches(const CoreTween& tween, const std::string& typeFilter);
    static std::vector<GameObject*> RegistryTargets();
    static void ForEach(GameObject* target, bool includechildren,
                        const std::function<void(CoreTween&)>& fn);
    static void AdvanceChain(const std::string& fromId);
    void PauseTween();
    void ResumeTween();
};

}  // namespace Tandem
