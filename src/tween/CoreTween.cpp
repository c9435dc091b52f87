/*
 * Drives one tween from its table to its end. Awake copies the table out of the shared `tweens`
 * list, Start begins the delay or the tween, and Step then moves it on. A cycle runs through
 * TweenStart, repeated TweenUpdate and one TweenComplete, which either disposes the component or
 * sends it through TweenLoop into a further cycle. Callbacks can stop the tween midway, which is
 * why several steps test mDisposed before going on. A finished tween that does not loop starts the
 * next step of its chain from `waitTweens` and `callLinks`.
 */
#include "tween/CoreTween.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "tween/ITweenReceiver.h"
#include "tween/TweenEnumNames.h"

namespace Tandem {

std::list<TweenArgs> CoreTween::tweens;
std::list<TweenArgs> CoreTween::waitTweens;
std::map<std::string, std::string> CoreTween::callLinks;

// Running components keep going on their own copy of the table, but a chain ends with its current
// tween, because AdvanceChain no longer finds a link.
void CoreTween::ClearRegistries() {
    tweens.clear();
    waitTweens.clear();
    callLinks.clear();
}

namespace {

// Reads an enumeration entry given as its own type or as a name; a name that names no value
// logs `warning` and leaves `out` at its default.
template <class E>
void ReadEnum(const TweenArgs& args, const char* key, E& out, const char* warning) {
    if (auto v = args.Get<E>(key)) {
        out = *v;
    } else if (auto name = args.Get<std::string>(key)) {
        if (!TweenEnumNames::Parse(*name, out)) Platform::Log::Warning("{0}", warning);
    }
}

}  // namespace

// ---------------------------------------------------------------- start-up

void CoreTween::Awake() {
    ReadArguments();
    lastRealTime = Platform::Time::UnscaledNow();
}

void CoreTween::ReadArguments() {
    // The table must be in the list by the time Awake runs. Since the newest table comes first, an
    // object with several tweens gets its latest one here; if none matches, the defaults below
    // apply.
    for (const TweenArgs& table : tweens) {
        if (table.GetObject("target") == &gameObject()) {
            tweenArguments = table;
            break;
        }
    }
    const TweenArgs& a = tweenArguments;
    id = a.GetString("id");
    type = a.GetString("type");
    _name = a.GetString("name");
    method = a.GetString("method");
    // Sounds and pure waits have no running time of their own unless the table gives one.
    float defaultTime = (type == "stab" || type == "delay") ? 0.f : CoreTweenDefaults::time;
    time = a.GetFloat("time", defaultTime);
    physics = gameObject().GetComponent<Platform::Rigidbody>() != nullptr;
    delay = a.GetFloat("delay", CoreTweenDefaults::delay);
    mCycleDelay = delay;
    ReadEnum(a, "namedcolorvalue", namedcolorvalue,
             "CoreTween: Unsupported namedcolorvalue supplied! Default will be used.");
    ReadEnum(a, "looptype", loopType,
             "CoreTween: Unsupported loopType supplied! Default will be used.");
    ReadEnum(a, "easetype", easeType,
             "CoreTween: Unsupported easeType supplied! Default will be used.");
    ReadEnum(a, "space", space, "CoreTween: Unsupported space supplied! Default will be used.");
    isLocal = a.GetBool("islocal", CoreTweenDefaults::isLocal);
    useRealTime = a.GetBool("ignoretimescale", CoreTweenDefaults::useRealTime);
    ease = TweenEasing::Get(easeType);
}

void CoreTween::Start() {
    if (mDisposed) return;
    if (delay > 0) {
        BeginWait();
    } else {
        TweenStart();
    }
}

float CoreTween::ClockNow() const {
    return useRealTime ? Platform::Time::UnscaledNow() : Platform::Time::Now();
}

void CoreTween::BeginWait() {
    delayStarted = ClockNow();
    mWaiting = true;
}

// ---------------------------------------------------------------- per frame

void CoreTween::Update() {
    if (!physics) Step();
}

void CoreTween::FixedUpdate() {
    if (physics) Step();
}

// One step waits, moves or finishes. The end of a wait only calls TweenStart, so the first values
// are applied in the next step.
void CoreTween::Step() {
    if (mDisposed || isPaused) return;
    if (mWaiting) {
        if (ClockNow() - delayStarted < delay) return;
        mWaiting = false;
        wasPaused = false;
        TweenStart();
        return;
    }
    if (!isRunning) return;
    bool more = reverse ? percentage > 0 : percentage < 1;
    if (more) {
        TweenUpdate(FrameTime());
    } else {
        TweenComplete();
    }
    if (isRunning && !mDisposed) LookAfterStep();
}

// In real time each call moves lastRealTime forward, so call it once per step; a second call would
// return close to 0.
float CoreTween::FrameTime() {
    if (!useRealTime) return Platform::Time::DeltaTime();
    float now = Platform::Time::UnscaledNow();
    float dt = now - lastRealTime;
    lastRealTime = now;
    return dt;
}

// ---------------------------------------------------------------- one cycle

void CoreTween::TweenStart() {
    CallBack("onstart");
    if (mDisposed) return;
    // Further cycles keep the targets of the first one and are not checked for conflicts again.
    if (!loop) {
        if (!ConflictCheck()) return;
        if (!GenerateTargets()) return;
    }
    if (type == "stab") {
        if (Platform::AudioSource* source = audioSource.Get()) source->PlayOneShot(source->Clip());
    }
    // Restarts the real-time measure, so time spent in a delay is not counted in the first step.
    lastRealTime = Platform::Time::UnscaledNow();
    isRunning = true;
}

// Applies the present percentage first and advances it afterwards. With a time of 1 and steps of
// 0.4 the values applied are 0, 0.4 and 0.8; percentage then reaches 1.2, and the next step goes
// to TweenComplete. A time of 0 counts as a full cycle after one step and avoids the division.
void CoreTween::TweenUpdate(float frameTime) {
    (this->*apply)();
    CallBack("onupdate");
    if (mDisposed) return;
    if (auto update = tweenArguments.Get<TweenPercentAction>("update"); update && *update)
        (**update)(percentage);
    runningTime += frameTime;
    float p = time > 0 ? runningTime / time : 1.f;
    percentage = reverse ? 1 - p : p;
}

void CoreTween::TweenComplete() {
    isRunning = false;
    // Snaps the overshoot to the exact end: 1.2 becomes 1, and a reversed run at -0.2 becomes 0.
    percentage = percentage > 0.5f ? 1.f : 0.f;
    (this->*apply)();
    if (type == "value") CallBack("onupdate");
    if (loopType == LoopType::none) {
        // Comes before oncomplete, so a receiver that starts a new tween no longer meets this one
        // in the registry. The component itself lasts until the end of the frame, so the lines
        // below can still use its members.
        Dispose();
    } else {
        TweenLoop();
    }
    CallBack("oncomplete");
    if (auto end = tweenArguments.Get<TweenAction>("end"); end && *end) (**end)();
    if (loopType == LoopType::none) AdvanceChain(id);
}

void CoreTween::TweenLoop() {
    // Ping-pong leaves percentage at the end it reached and runs back from there; a plain loop
    // jumps to its start at once, before any delay is waited out.
    if (loopType == LoopType::pingPong) {
        runningTime = 0;
        reverse = !reverse;
    } else if (loopType == LoopType::loop) {
        runningTime = 0;
        percentage = 0;
        (this->*apply)();
    }
    loop = true;
    delay = mCycleDelay;
    if (delay > 0) {
        BeginWait();
    } else {
        TweenStart();
    }
}

void CoreTween::Dispose() {
    if (mDisposed) return;
    mDisposed = true;
    isRunning = false;
    mWaiting = false;
    const std::string myId = id;
    tweens.remove_if([&myId](const TweenArgs& t) { return t.GetString("id") == myId; });
    Platform::Object::Destroy(this);
}

void CoreTween::OnDestroy() {
    // An object destroyed mid-tween takes its table out of the registry.
    if (mDisposed) return;
    mDisposed = true;
    const std::string myId = id;
    tweens.remove_if([&myId](const TweenArgs& t) { return t.GetString("id") == myId; });
}

// ---------------------------------------------------------------- callbacks and conflicts

void CoreTween::CallBack(const std::string& name) {
    const TweenValue* value = tweenArguments.Find(name);
    if (!value || tweenArguments.GetBool("ischild", false)) return;
    const std::string* methodName = std::get_if<std::string>(value);
    if (!methodName) {
        Platform::Log::Error(
            "CoreTween Error: Callback method references must be passed as a String!");
        Dispose();
        return;
    }
    GameObject* receiver = tweenArguments.GetObject(name + "target");
    if (!receiver) receiver = &gameObject();
    const TweenValue* param = tweenArguments.Find(name + "params");
    const TweenValue none;
    // Receivers may start or stop tweens: ask a snapshot of them.
    std::vector<ITweenReceiver*> targets;
    for (const auto& c : receiver->Components()) {
        if (auto* r = dynamic_cast<ITweenReceiver*>(c.get())) targets.push_back(r);
    }
    for (ITweenReceiver* r : targets) r->OnTweenCallback(*methodName, param ? *param : none);
}

// Decides between this tween and a running one of the same type on the same object. A different
// method lets both run; the same method with a differing entry, say a "time" of 2 against 1, ends
// the older one; equal tables end this one. The first running tween of the type settles it.
bool CoreTween::ConflictCheck() {
    for (CoreTween* item : gameObject().GetComponents<CoreTween>()) {
        if (item == this || item->mDisposed) continue;
        if (item->type == "value") return true;
        if (!item->isRunning || item->type != type) continue;
        if (item->method != method) return true;
        if (item->tweenArguments.Size() != tweenArguments.Size()) {
            item->Dispose();
            return true;
        }
        for (const auto& [key, value] : tweenArguments.Entries()) {
            // The id belongs to the single tween, so comparing it would make two otherwise equal
            // tables look different.
            if (key == "id") continue;
            const TweenValue* other = item->tweenArguments.Find(key);
            if (!other || !(*other == value)) {
                item->Dispose();
                return true;
            }
        }
        // The same tween is already running: this one goes.
        Dispose();
        return false;
    }
    return true;
}

// Follows the links from a finished step. Actions run at once in this loop, while a tween is built
// and ends the walk; its own completion carries on from there. For tween A, action X and tween B
// in a row, the end of A runs X and builds B in one call.
void CoreTween::AdvanceChain(const std::string& fromId) {
    std::string current = fromId;
    while (true) {
        auto link = callLinks.find(current);
        if (link == callLinks.end()) return;
        const std::string next = link->second;
        auto it = std::find_if(waitTweens.begin(), waitTweens.end(),
                               [&next](const TweenArgs& t) { return t.GetString("id") == next; });
        if (it == waitTweens.end()) return;
        // Copied and taken out of both registries before it runs, because an action may itself
        // change chains and must not meet this step again.
        TweenArgs step = *it;
        waitTweens.erase(it);
        callLinks.erase(link);
        if (step.GetString("type") == "action") {
            if (auto action = step.Get<TweenAction>("action"); action && *action) (**action)();
            current = next;
            continue;
        }
        Build(step);
        return;
    }
}

}  // namespace Tandem
