// The entry points of the table tweens: making tables, building, pausing, stopping, counting.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "tween/CoreTween.h"
#include "tween/CoreTweenBuilder.h"
#include "tween/TweenTransforms.h"

namespace Tandem {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector3;

namespace {}  // namespace

// Ids come from a generator of their own so that making tweens never changes the game's
// random sequence.
std::string CoreTween::NewId() {
    // Seeded once, on the first call, and kept for the life of the program, so later calls
    // continue one sequence instead of reseeding.
    static std::mt19937_64 gen{std::random_device{}()};
    uint64_t a = gen(), b = gen();
    // The 128 random bits are cut into the 8-4-4-4-12 hex layout of a UUID: `a` fills the first
    // three groups and `b` the last two, 16 bits and then 48. No version or variant bits are set.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", static_cast<uint32_t>(a >> 32),
                       static_cast<uint32_t>((a >> 16) & 0xffff), static_cast<uint32_t>(a & 0xffff),
                       static_cast<uint32_t>(b >> 48), b & 0xffffffffffffULL);
}

namespace {

// Works on its own copy, so the caller's string keeps its case. The lambda takes unsigned char
// because std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Lets the overloads with fixed parameters pack their arguments under table keys and hand them to
// the table overload, so both forms follow one path.
TweenArgs Short(std::initializer_list<std::pair<const char*, TweenValue>> entries) {
    TweenArgs a;
    for (const auto& [k, v] : entries) a.Set(k, v);
    return a;
}

// Drops the single-axis and channel keys a from-form has turned into a full value.
void EraseAxes(TweenArgs& t) {
    // Only the three axes go here; ColorFromTable erases the colour channel keys itself.
    for (const char* k : {"x", "y", "z"}) t.Erase(k);
}

}  // namespace

// Common first step of the table makers. It stamps the kind and fills in identity, but starts
// nothing: a table runs only once Build receives it.
TweenArgs CoreTween::Prepare(GameObject* target, const TweenArgs& args, const char* type,
                             const char* method) {
    TweenArgs t = args.Clean();
    // Type and method are set without a check, so values the caller put under these keys are
    // replaced. GenerateTargets and the type filters depend on this pair.
    t.Set("type", std::string(type));
    t.Set("method", std::string(method));
    // An id given by the caller is kept; a fresh one is made only when the key is absent.
    if (!t.Has("id")) t.Set("id", NewId());
    // A "target" already in the table wins over the parameter, and Build later runs the tween on
    // whatever this key holds.
    if (!t.Has("target")) t.Set("target", TweenObject{target});
    return t;
}

// ---------------------------------------------------------------- tables

TweenArgs CoreTween::Init(GameObject* target) {
    // A move by nothing in no time. Like the other makers it only returns the table, which still
    // has to be built.
    return MoveBy(target, Vector3{}, 0.f);
}

// The start position is not read here but in GenerateMoveToTargets, so the tween leaves from
// wherever the object stands by then.
TweenArgs CoreTween::MoveTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "move", "to");
}
TweenArgs CoreTween::MoveTo(GameObject* target, Vector3 position, float time) {
    return MoveTo(target, Short({{"position", position}, {"time", time}}));
}

// Places the object at the "from" position at once, while the table is being made, and returns a
// plain move-to table that leads back to where it stood. With the object at (0,0,0) and position
// (5,0,0), it jumps to (5,0,0) and the table's position becomes (0,0,0).
TweenArgs CoreTween::MoveFrom(GameObject* target, const TweenArgs& args) {
    TweenArgs t = Prepare(target, args, "move", "to");
    // Without a target there is no position to read or change, so the prepared table goes back as
    // it is.
    if (!target) return t;
    bool local = t.GetBool("islocal", CoreTweenDefaults::isLocal);
    TweenTransforms tr(target->transform(), local);
    if (auto points = t.Get<std::vector<Vector3>>("path")) {
        // A path is played backwards: for points A, B, C the object is put on C and the table then
        // runs C, B, A.
        std::vector<Vector3> reversed(points->rbegin(), points->rend());
        // front() on an empty vector is undefined, hence the test.
        if (!reversed.empty()) tr.SetPosition(reversed.front());
        t.Set("path", reversed);
        return t;
    }
    // Must be read before SetPosition below, since this value becomes the end of the tween.
    Vector3 original = tr.Position();
    Vector3 from = original;
    if (auto v = t.Get<Vector3>("position")) {
        from = *v;
    } else if (GameObject* go = t.GetObject("position")) {
        from = go->transform().Position();
    } else {
        // An axis left out keeps its present coordinate: from (1,2,3) with only x = 9 the start is
        // (9,2,3).
        from = {t.GetFloat("x", from.x), t.GetFloat("y", from.y), t.GetFloat("z", from.z)};
    }
    tr.SetPosition(from);
    // The axes described the start. They are removed before "position" is overwritten with the
    // end, so the table no longer carries two different places.
    EraseAxes(t);
    t.Set("position", original);
    return t;
}
TweenArgs CoreTween::MoveFrom(GameObject* target, Vector3 position, float time) {
    return MoveFrom(target, Short({{"position", position}, {"time", time}}));
}

// "add" and "by" moves share GenerateMoveByTargets and ApplyMoveBy, so they move alike; the method
// only tells them apart for filters such as "moveadd".
TweenArgs CoreTween::MoveAdd(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "move", "add");
}
TweenArgs CoreTween::MoveAdd(GameObject* target, Vector3 amount, float time) {
    return MoveAdd(target, Short({{"amount", amount}, {"time", time}}));
}
TweenArgs CoreTween::MoveBy(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "move", "by");
}
TweenArgs CoreTween::MoveBy(GameObject* target, Vector3 amount, float time) {
    return MoveBy(target, Short({{"amount", amount}, {"time", time}}));
}

TweenArgs CoreTween::ScaleTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "scale", "to");
}
TweenArgs CoreTween::ScaleTo(GameObject* target, Vector3 scale, float time) {
    return ScaleTo(target, Short({{"scale", scale}, {"time", time}}));
}
// Same scheme as MoveFrom, on the local scale: the object takes the "from" scale now and the table
// ends at the scale it had. There is no "islocal" choice for scale.
TweenArgs CoreTween::ScaleFrom(GameObject* target, const TweenArgs& args) {
    TweenArgs t = Prepare(target, args, "scale", "to");
    if (!target) return t;
    Platform::Transform& tr = target->transform();
    // Read before SetLocalScale changes it; both the axis defaults and the end of the tween come
    // from it.
    Vector3 original = tr.LocalScale();
    Vector3 from = original;
    if (auto v = t.Get<Vector3>("scale")) {
        from = *v;
    } else if (GameObject* go = t.GetObject("scale")) {
        from = go->transform().LocalScale();
    } else {
        // Axes that are missing keep the current scale, so giving y alone changes only the height.
        from = {t.GetFloat("x", from.x), t.GetFloat("y", from.y), t.GetFloat("z", from.z)};
    }
    tr.SetLocalScale(from);
    EraseAxes(t);
    t.Set("scale", original);
    return t;
}
TweenArgs CoreTween::ScaleFrom(GameObject* target, Vector3 scale, float time) {
    return ScaleFrom(target, Short({{"scale", scale}, {"time", time}}));
}
// The amount is added to the scale: (2,2,2) with amount (1,0,0) ends at (3,2,2).
TweenArgs CoreTween::ScaleAdd(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "scale", "add");
}
TweenArgs CoreTween::ScaleAdd(GameObject* target, Vector3 amount, float time) {
    return ScaleAdd(target, Short({{"amount", amount}, {"time", time}}));
}
// The amount is a factor for each axis: (2,2,2) with amount (1.5,1,1) ends at (3,2,2).
TweenArgs CoreTween::ScaleBy(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "scale", "by");
}
TweenArgs CoreTween::ScaleBy(GameObject* target, Vector3 amount, float time) {
    return ScaleBy(target, Short({{"amount", amount}, {"time", time}}));
}

TweenArgs CoreTween::RotateTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "rotate", "to");
}
TweenArgs CoreTween::RotateTo(GameObject* target, Vector3 rotation, float time) {
    return RotateTo(target, Short({{"rotation", rotation}, {"time", time}}));
}
// Turns the object to the "from" angles at once and returns a rotate-to table that ends at its
// former angles.
TweenArgs CoreTween::RotateFrom(GameObject* target, const TweenArgs& args) {
    TweenArgs t = Prepare(target, args, "rotate", "to");
    if (!target) return t;
    // The same wrapper reads the old angles and writes the new ones, so both are in the space
    // chosen by "islocal".
    TweenTransforms tr(target->transform(), t.GetBool("islocal", CoreTweenDefaults::isLocal));
    Vector3 original = tr.Euler();
    Vector3 from = original;
    if (auto v = t.Get<Vector3>("rotation")) {
        from = *v;
    } else if (GameObject* go = t.GetObject("rotation")) {
        from = go->transform().EulerAngles();
    } else {
        from = {t.GetFloat("x", from.x), t.GetFloat("y", from.y), t.GetFloat("z", from.z)};
    }
    tr.SetEuler(from);
    EraseAxes(t);
    t.Set("rotation", original);
    return t;
}
TweenArgs CoreTween::RotateFrom(GameObject* target, Vector3 rotation, float time) {
    return RotateFrom(target, Short({{"rotation", rotation}, {"time", time}}));
}
// The amount is used as given, in degrees, where RotateBy counts in whole turns.
TweenArgs CoreTween::RotateAdd(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "rotate", "add");
}
TweenArgs CoreTween::RotateAdd(GameObject* target, Vector3 amount, float time) {
    return RotateAdd(target, Short({{"amount", amount}, {"time", time}}));
}
// The amount is in turns: GenerateRotateAddTargets multiplies it by 360, so 0.25 on an axis is 90
// degrees.
TweenArgs CoreTween::RotateBy(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "rotate", "by");
}
TweenArgs CoreTween::RotateBy(GameObject* target, Vector3 amount, float time) {
    return RotateBy(target, Short({{"amount", amount}, {"time", time}}));
}

// For shakes and punches the method names the property that is moved, not a way of reading the
// amount, so a filter "shake" reaches all three shakes and "shakescale" just one.
TweenArgs CoreTween::ShakePosition(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "shake", "position");
}
TweenArgs CoreTween::ShakePosition(GameObject* target, Vector3 amount, float time) {
    return ShakePosition(target, Short({{"amount", amount}, {"time", time}}));
}
TweenArgs CoreTween::ShakeScale(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "shake", "scale");
}
TweenArgs CoreTween::ShakeScale(GameObject* target, Vector3 amount, float time) {
    return ShakeScale(target, Short({{"amount", amount}, {"time", time}}));
}
TweenArgs CoreTween::ShakeRotation(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "shake", "rotation");
}
TweenArgs CoreTween::ShakeRotation(GameObject* target, Vector3 amount, float time) {
    return ShakeRotation(target, Short({{"amount", amount}, {"time", time}}));
}
TweenArgs CoreTween::PunchPosition(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "punch", "position");
}
TweenArgs CoreTween::PunchPosition(GameObject* target, Vector3 amount, float time) {
    return PunchPosition(target, Short({{"amount", amount}, {"time", time}}));
}
TweenArgs CoreTween::PunchRotation(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "punch", "rotation");
}
TweenArgs CoreTween::PunchRotation(GameObject* target, Vector3 amount, float time) {
    return PunchRotation(target, Short({{"amount", amount}, {"time", time}}));
}
TweenArgs CoreTween::PunchScale(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "punch", "scale");
}
TweenArgs CoreTween::PunchScale(GameObject* target, Vector3 amount, float time) {
    return PunchScale(target, Short({{"amount", amount}, {"time", time}}));
}

TweenArgs CoreTween::ColorTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "color", "to");
}
TweenArgs CoreTween::ColorTo(GameObject* target, Color color, float time) {
    return ColorTo(target, Short({{"color", color}, {"time", time}}));
}

namespace {

// Sets the colour asked by `t` at once on `go` (and its children when asked), and gives the
// colour it had before (of its first renderer or its light).
Color SetColorNow(GameObject& go, const TweenArgs& t, NamedValueColor property, bool children) {
    // The old colours are read first: they are the base for the new ones, and the first of them is
    // the return value.
    std::vector<Color> before = TweenTransforms::Colors(go, property);
    std::vector<Color> now;
    now.reserve(before.size());
    // Each colour is worked out from its own old value, so `now` has the same length and order as
    // `before`, as SetColors gets them.
    for (Color c : before) now.push_back(TweenTransforms::TargetColor(t, c));
    TweenTransforms::SetColors(go, property, now);
    // The recursion colours the whole subtree but drops the children's return values, so the
    // caller gets the colour of the top object only.
    if (children) {
        for (Platform::Transform* child : go.transform().Children())
            SetColorNow(child->gameObject(), t, property, true);
    }
    // An object without any colour to report gives the default white.
    return before.empty() ? CoreTweenDefaults::color : before.front();
}

// Shared by ColorFrom and FadeFrom. The table comes by value, so it can be edited and returned,
// and the object already shows the "from" colour when this returns.
TweenArgs ColorFromTable(TweenArgs t, GameObject* target) {
    if (!target) return t;
    NamedValueColor property =
        t.Get<NamedValueColor>("namedcolorvalue").value_or(CoreTweenDefaults::namedColorValue);
    // Children are included unless the table says otherwise, the same default Build uses when it
    // copies colour tweens to the children.
    Color original = SetColorNow(*target, t, property, t.GetBool("includechildren", true));
    // These keys described the starting colour. They are cleared so that the table asks only for
    // the original colour set below.
    for (const char* k : {"r", "g", "b", "a", "alpha", "amount"}) t.Erase(k);
    t.Set("color", original);
    return t;
}

}  // namespace

TweenArgs CoreTween::ColorFrom(GameObject* target, const TweenArgs& args) {
    return ColorFromTable(Prepare(target, args, "color", "to"), target);
}
TweenArgs CoreTween::ColorFrom(GameObject* target, Color color, float time) {
    return ColorFrom(target, Short({{"color", color}, {"time", time}}));
}
// A fade is an ordinary colour tween whose short form gives "alpha" instead of "color". Filters
// therefore see it as "colorto", and stopping "color" stops fades too.
TweenArgs CoreTween::FadeTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "color", "to");
}
TweenArgs CoreTween::FadeTo(GameObject* target, float alpha, float time) {
    return FadeTo(target, Short({{"alpha", alpha}, {"time", time}}));
}
TweenArgs CoreTween::FadeFrom(GameObject* target, const TweenArgs& args) {
    return ColorFromTable(Prepare(target, args, "color", "to"), target);
}
TweenArgs CoreTween::FadeFrom(GameObject* target, float alpha, float time) {
    return FadeFrom(target, Short({{"alpha", alpha}, {"time", time}}));
}

TweenArgs CoreTween::AudioTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "audio", "to");
}
TweenArgs CoreTween::AudioTo(GameObject* target, float volume, float pitch, float time) {
    return AudioTo(target, Short({{"volume", volume}, {"pitch", pitch}, {"time", time}}));
}
// Sets the "from" volume and pitch on the source at once and returns an audio-to table that ends
// at the old values.
TweenArgs CoreTween::AudioFrom(GameObject* target, const TweenArgs& args) {
    TweenArgs t = Prepare(target, args, "audio", "to");
    if (!target) return t;
    Platform::AudioSource* source = TweenTransforms::AudioOf(*target, t, "AudioFrom");
    // Without a source nothing has been changed yet, and the table goes back as prepared.
    if (!source) return t;
    // Both values are read before either is set. They serve as defaults for missing keys, so a
    // table with only "volume" leaves the pitch alone.
    float volume = source->Volume(), pitch = source->Pitch();
    source->SetVolume(t.GetFloat("volume", volume));
    source->SetPitch(t.GetFloat("pitch", pitch));
    t.Set("volume", volume);
    t.Set("pitch", pitch);
    return t;
}
TweenArgs CoreTween::AudioFrom(GameObject* target, float volume, float pitch, float time) {
    return AudioFrom(target, Short({{"volume", volume}, {"pitch", pitch}, {"time", time}}));
}

// The method is empty, so the kind seen by filters is just "stab". GenerateTargets prepares the
// audio source and clip for this type but gives it no step to apply.
TweenArgs CoreTween::Stab(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "stab", "");
}
// The last number is a delay, not a duration as in the other short forms.
TweenArgs CoreTween::Stab(GameObject* target, const std::string& audioclip, float delay) {
    return Stab(target, Short({{"audioclip", audioclip}, {"delay", delay}}));
}

TweenArgs CoreTween::LookTo(GameObject* target, const TweenArgs& args) {
    return Prepare(target, args, "look", "to");
}
TweenArgs CoreTween::LookTo(GameObject* target, Vector3 looktarget, float time) {
    return LookTo(target, Short({{"looktarget", looktarget}, {"time", time}}));
}
// Turns the object to face the look target at once, then returns a rotate-to table back to its old
// angles. Because the type is "rotate", a filter "look" does not find this tween, while "rotate"
// does.
TweenArgs CoreTween::LookFrom(GameObject* target, const TweenArgs& args) {
    TweenArgs t = Prepare(target, args, "rotate", "to");
    if (!target) return t;
    TweenTransforms tr(target->transform(), t.GetBool("islocal", CoreTweenDefaults::isLocal));
    Vector3 original = tr.Euler();
    std::optional<Vector3> look = t.Get<Vector3>("looktarget");
    if (!look) {
        // The look target may be a point or an object; an object's position is taken now and not
        // followed later.
        if (GameObject* go = t.GetObject("looktarget")) look = go->transform().Position();
    }
    // Reported before SetEuler, so the object has not been turned when this returns.
    if (!look) {
        Platform::Log::Error("CoreTween Error: LookFrom needs a 'looktarget' property!");
        return t;
    }
    Vector3 up = t.Get<Vector3>("up").value_or(CoreTweenDefaults::up);
    Vector3 face = TweenTransforms::LookEuler(target->transform().Position(), *look, up);
    // Naming one axis limits the turn to it. With old angles (10,20,30), facing angles (5,90,0)
    // and axis "y" the result is (10,90,30); any other text keeps the full turn.
    std::string axis = t.GetString("axis");
    if (axis == "x")
        face = {face.x, original.y, original.z};
    else if (axis == "y")
        face = {original.x, face.y, original.z};
    else if (axis == "z")
        face = {original.x, original.y, face.z};
    tr.SetEuler(face);
    // "looktarget" stays in the table but has no effect during the tween, because LookAfterStep
    // acts only on moves, shakes and punches.
    t.Set("rotation", original);
    return t;
}
TweenArgs CoreTween::LookFrom(GameObject* target, Vector3 looktarget, float time) {
    return LookFrom(target, Short({{"looktarget", looktarget}, {"time", time}}));
}

// Unlike the other makers this one can refuse. The empty result can go straight to
// CoreTweenBuilder::Link, which ignores a missing table.
std::optional<TweenArgs> CoreTween::ValueTo(GameObject* target, const TweenArgs& args) {
    TweenArgs t = args.Clean();
    if (!t.Has("onupdate") || !t.Has("from") || !t.Has("to")) {
        Platform::Log::Error(
            "CoreTween Error: ValueTo() requires an 'onupdate' callback function and a 'from' and "
            "'to' property.  The supplied 'onupdate' callback must accept a single argument that "
            "is the same type as the supplied 'from' and 'to' properties!");
        return std::nullopt;
    }
    // Find cannot give null here, since Has("from") was checked above.
    const TweenValue& from = *t.Find("from");
    // The kind is taken from "from" alone and becomes the method, giving names like "valuefloat".
    // Whether "to" holds the same type is checked in GenerateValueTargets.
    const char* kind = nullptr;
    if (std::holds_alternative<float>(from))
        kind = "float";
    else if (std::holds_alternative<Platform::Vector2>(from))
        kind = "vector2";
    else if (std::holds_alternative<Vector3>(from))
        kind = "vector3";
    else if (std::holds_alternative<Color>(from))
        kind = "color";
    else if (std::holds_alternative<TweenRect>(from))
        kind = "rect";
    if (!kind) {
        Platform::Log::Error(
            "CoreTween Error: ValueTo() only works with interpolating Vector3s, Vector2s, floats, "
            "ints, Rects and Colors!");
        return std::nullopt;
    }
    return Prepare(target, t, "value", kind);
}

// No branch in GenerateTargets handles "delay", so the tween keeps ApplyNothing and changes
// nothing on the object.
TweenArgs CoreTween::Delay(GameObject* target, float delay) {
    return Prepare(target, Short({{"delay", delay}}), "delay", "");
}
TweenArgs CoreTween::Delay(GameObject* target, TweenAction end, float delay) {
    return Prepare(target, Short({{"delay", delay}, {"end", end}}), "delay", "");
}

// Turns a flat list of keys and values into a table: {"x", 1, "time", 2} gives two entries. An
// error returns no table at all, even if earlier pairs were fine.
std::optional<TweenArgs> CoreTween::Hash(const std::vector<TweenValue>& kv) {
    if (kv.size() % 2 != 0) {
        Platform::Log::Error("Tween Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }
    TweenArgs t;
    for (size_t i = 0; i < kv.size(); i += 2) {
        const std::string* key = std::get_if<std::string>(&kv[i]);
        if (!key) {
            // The number is the place in the flat list, so the third key is reported as argument
            // 4.
            Platform::Log::Error("Tween Error: Hash keys must be strings (argument {0})", i);
            return std::nullopt;
        }
        t.Set(*key, kv[i + 1]);
    }
    return t;
}

// ---------------------------------------------------------------- running

void CoreTween::Build(const TweenArgs& table) {
    // The target comes from the table alone, as Prepare stored it. A table from Hash has one only
    // if the caller put it there.
    GameObject* target = table.GetObject("target");
    if (!target) {
        Platform::Log::Error("CoreTween Build: the table {0} has no live target",
                             table.GetString("id"));
        return;
    }
    // AddComponent is given no table, so the registry links the two. Registering first means the
    // entry is already there when the component is created.
    tweens.push_front(table);
    target->AddComponent<CoreTween>();
    // Colour tweens colour the whole subtree: each child runs a copy that sends no callbacks.
    if (table.GetString("type") == "color" && table.GetBool("includechildren", true)) {
        // The copy keeps "includechildren", so the recursive Build goes on to the grandchildren
        // and below.
        for (Platform::Transform* child : target->transform().Children()) {
            TweenArgs copy = table;
            copy.Set("ischild", true);
            // Without a new id the copy would share its parent's, and the two registry entries
            // could not be told apart by it.
            copy.Set("id", NewId());
            copy.Set("target", TweenObject{&child->gameObject()});
            Build(copy);
        }
    }
}

CoreTweenBuilder CoreTween::NewBuilder() {
    return CoreTweenBuilder();
}

// Compares without regard to case and by prefix: "move" matches both "moveto" and "moveby",
// "MoveTo" only the first. An empty filter matches any tween.
bool CoreTween::Matches(const CoreTween& tween, const std::string& typeFilter) {
    std::string kind = Lower(tween.type + tween.method);
    std::string filter = Lower(typeFilter);
    return kind.compare(0, filter.size(), filter) == 0 && filter.size() <= kind.size();
}

// Lists each live target once, in registry order, however many tweens it has; otherwise the
// callers would visit an object once per tween. The result is a separate list, so changes to
// `tweens` during the caller's loop do not disturb it.
std::vector<GameObject*> CoreTween::RegistryTargets() {
    std::vector<GameObject*> out;
    for (const TweenArgs& t : tweens) {
        GameObject* go = t.GetObject("target");
        if (go && std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
    }
    return out;
}

// Base of the pause, resume, stop and count calls on an object. A null target does nothing.
void CoreTween::ForEach(GameObject* target, bool includechildren,
                        const std::function<void(CoreTween&)>& fn) {
    if (!target) return;
    for (CoreTween* t : target->GetComponents<CoreTween>()) {
        // A disposed tween can still be attached to its object, so it is filtered out here rather
        // than in each callback.
        if (!t->mDisposed) fn(*t);
    }
    if (!includechildren) return;
    for (Platform::Transform* child : target->transform().Children())
        ForEach(&child->gameObject(), true, fn);
}

void CoreTween::PauseTween() {
    // A second pause does nothing, so one resume is enough however often the tween was paused.
    if (isPaused) return;
    if (mWaiting) {
        // The wait stops here and resumes with what is left of it.
        delay -= ClockNow() - delayStarted;
        // `wasPaused` records that the pause fell inside the wait. With a delay of 2 begun at 10
        // and a pause at 10.5, `delay` is now 1.5 and ResumeTween waits for that.
        mWaiting = false;
        wasPaused = true;
    }
    isPaused = true;
    SetEnabled(false);
}

void CoreTween::ResumeTween() {
    if (!isPaused) return;
    isPaused = false;
    SetEnabled(true);
    // A pause during the wait leaves two cases: time left is waited out, and a delay already used
    // up starts the tween at once. A tween paused while running needs only the enabling above.
    if (wasPaused && delay > 0) {
        BeginWait();
    } else if (wasPaused) {
        wasPaused = false;
        TweenStart();
    }
}

void CoreTween::Pause(GameObject* target, bool includechildren) {
    ForEach(target, includechildren, [](CoreTween& t) { t.PauseTween(); });
}
void CoreTween::Pause(GameObject* target, const std::string& type, bool includechildren) {
    ForEach(target, includechildren, [&type](CoreTween& t) {
        if (Matches(t, type)) t.PauseTween();
    });
}
// Goes through the registry, so only objects with a registered tween are visited.
void CoreTween::Pause() {
    for (GameObject* go : RegistryTargets()) Pause(go);
}
void CoreTween::Pause(const std::string& type) {
    for (GameObject* go : RegistryTargets()) Pause(go, type);
}

void CoreTween::Resume(GameObject* target, bool includechildren) {
    ForEach(target, includechildren, [](CoreTween& t) { t.ResumeTween(); });
}
void CoreTween::Resume(GameObject* target, const std::string& type, bool includechildren) {
    ForEach(target, includechildren, [&type](CoreTween& t) {
        if (Matches(t, type)) t.ResumeTween();
    });
}
void CoreTween::Resume() {
    for (GameObject* go : RegistryTargets()) Resume(go);
}
void CoreTween::Resume(const std::string& type) {
    for (GameObject* go : RegistryTargets()) Resume(go, type);
}

// Stopping disposes the tween where it is; nothing here moves the object to its end value.
void CoreTween::Stop(GameObject* target, bool includechildren) {
    ForEach(target, includechildren, [](CoreTween& t) { t.Dispose(); });
}
void CoreTween::Stop(GameObject* target, const std::string& type, bool includechildren) {
    ForEach(target, includechildren, [&type](CoreTween& t) {
        if (Matches(t, type)) t.Dispose();
    });
}
void CoreTween::Stop() {
    for (GameObject* go : RegistryTargets()) Stop(go);
    // Clears what the loop cannot reach, such as entries whose target is gone, since
    // RegistryTargets leaves those out.
    tweens.clear();
}
// The registry is not cleared here, because tweens of other types may still be in it.
void CoreTween::Stop(const std::string& type) {
    for (GameObject* go : RegistryTargets()) Stop(go, type);
}
void CoreTween::StopByName(const std::string& name) {
    for (GameObject* go : RegistryTargets()) StopByName(go, name);
}
// The name must match exactly, including case, unlike the prefix match of the type filters.
void CoreTween::StopByName(GameObject* target, const std::string& name, bool includechildren) {
    ForEach(target, includechildren, [&name](CoreTween& t) {
        if (t._name == name) t.Dispose();
    });
}

// Counts registry entries, so the copies Build makes for children are included, and so are entries
// whose target no longer exists.
int CoreTween::Count() {
    return static_cast<int>(tweens.size());
}

// The same prefix rule as Matches, applied to the stored tables instead of components. The filter
// is lowered once, before the loop.
int CoreTween::Count(const std::string& type) {
    std::string filter = Lower(type);
    int n = 0;
    for (const TweenArgs& t : tweens) {
        std::string kind = Lower(t.GetString("type") + t.GetString("method"));
        if (filter.size() <= kind.size() && kind.compare(0, filter.size(), filter) == 0) ++n;
    }
    return n;
}

// Counts the undisposed tween components on this object alone; its children are not searched.
int CoreTween::Count(GameObject* target) {
    int n = 0;
    ForEach(target, false, [&n](CoreTween&) { ++n; });
    return n;
}

int CoreTween::Count(GameObject* target, const std::string& type) {
    int n = 0;
    ForEach(target, false, [&n, &type](CoreTween& t) {
        if (Matches(t, type)) ++n;
    });
    return n;
}

}  // namespace Tandem
