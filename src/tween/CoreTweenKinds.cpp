// Start and end values of each kind of table tween, and the step that applies them.
#include <algorithm>
#include <cmath>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "tween/CoreTween.h"
#include "tween/TweenTransforms.h"

namespace Tandem {

using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// The vector entry `key` (a vector or a transform's value via `fromTransform`), with the single
// axes "x", "y", "z" overriding `start` when the vector entry is absent.
template <class FromTransform>
Vector3 TargetVector(const TweenArgs& a, const char* key, Vector3 start,
                     FromTransform fromTransform) {
    // The entry is tried as a vector first, then as an object. An object that no longer exists
    // falls through to the single axes.
    if (auto v = a.Get<Vector3>(key)) return *v;
    if (auto t = a.Get<TweenTransform>(key)) {
        if (Platform::GameObject* go = t->object.Get()) return fromTransform(go->transform());
    }
    // Axes that are missing keep the start value, so a tween given only y = 4 from (1,2,3) ends at
    // (1,4,3).
    Vector3 out = start;
    out.x = a.GetFloat("x", out.x);
    out.y = a.GetFloat("y", out.y);
    out.z = a.GetFloat("z", out.z);
    return out;
}

// Here a missing axis counts as 0, not as the current value, because the result is an amount and
// not a place.
Vector3 AmountVector(const TweenArgs& a) {
    if (auto v = a.Get<Vector3>("amount")) return *v;
    return {a.GetFloat("x", 0), a.GetFloat("y", 0), a.GetFloat("z", 0)};
}

// Takes Clerp's value at 1 for each axis, so the end angle is the one Clerp arrives at from `s`.
// The steps can then use the plain easing between the two.
Vector3 Clerp3(Vector3 s, Vector3 e) {
    return {TweenEasing::Clerp(s.x, e.x, 1), TweenEasing::Clerp(s.y, e.y, 1),
            TweenEasing::Clerp(s.z, e.z, 1)};
}

}  // namespace

float CoreTween::Ease(float start, float end) const {
    // `punch` has no equation of its own; such tweens move linearly.
    return ease ? ease(start, end, percentage) : TweenEasing::Linear(start, end, percentage);
}

// Reads the start values, works out the end values and picks the step function for this type and
// method. False means the tween cannot run and has already been disposed of.
bool CoreTween::GenerateTargets() {
    // Types without a step of their own, such as "stab" and "delay", keep this one.
    apply = &CoreTween::ApplyNothing;
    if (type == "value") return GenerateValueTargets();
    if (type == "color") {
        GenerateColorTargets();
        apply = &CoreTween::ApplyColor;
    } else if (type == "audio") {
        GenerateAudioTargets();
        // GenerateAudioTargets returns nothing, so a missing source shows only in `mDisposed`.
        if (mDisposed) return false;
        apply = &CoreTween::ApplyAudio;
    } else if (type == "move") {
        // A path takes precedence over "position" when a table has both.
        if (method == "to" && tweenArguments.Has("path")) {
            if (!GenerateMoveToPathTargets()) return false;
            apply = &CoreTween::ApplyMovePath;
        } else if (method == "to") {
            GenerateMoveToTargets();
            apply = &CoreTween::ApplyMoveTo;
        } else {
            GenerateMoveByTargets();
            apply = &CoreTween::ApplyMoveBy;
        }
    } else if (type == "scale") {
        GenerateScaleTargets();
        apply = &CoreTween::ApplyScale;
    } else if (type == "rotate") {
        if (method == "to") {
            GenerateRotateToTargets();
            apply = &CoreTween::ApplyRotateTo;
        } else {
            // "by" counts in full turns and "add" in degrees, hence the two factors.
            GenerateRotateAddTargets(method == "by" ? 360.f : 1.f);
            apply = &CoreTween::ApplyRotateAdd;
        }
    } else if (type == "shake") {
        TweenTransforms t(transform(), isLocal);
        if (method == "position") {
            GenerateShakeTargets(t.Position());
            apply = &CoreTween::ApplyShakePosition;
        } else if (method == "scale") {
            GenerateShakeTargets(transform().LocalScale());
            apply = &CoreTween::ApplyShakeScale;
        } else {
            GenerateShakeTargets(t.Euler());
            apply = &CoreTween::ApplyShakeRotation;
        }
    } else if (type == "punch") {
        GeneratePunchTargets();
        if (method == "position")
            apply = &CoreTween::ApplyPunchPosition;
        else if (method == "rotation")
            apply = &CoreTween::ApplyPunchRotation;
        else
            apply = &CoreTween::ApplyPunchScale;
    } else if (type == "look") {
        if (!GenerateLookTargets()) return false;
        // A look tween fills `vector3s` the same way as a rotate-to tween, so they share one step
        // function.
        apply = &CoreTween::ApplyRotateTo;
    } else if (type == "stab") {
        Platform::AudioSource* source = nullptr;
        if (auto given = tweenArguments.Get<TweenAudio>("audiosource"))
            source = given->source.Get();
        // The source is looked for in order: the one in the table, one already on the object, and
        // last a new one added to it.
        if (!source) source = gameObject().GetComponent<Platform::AudioSource>();
        if (!source) source = gameObject().AddComponent<Platform::AudioSource>();
        if (auto clip = tweenArguments.Get<std::string>("audioclip")) source->SetClip(*clip);
        audioSource = source;
    }
    return true;
}

// ---------------------------------------------------------------- move

void CoreTween::GenerateMoveToTargets() {
    TweenTransforms t(transform(), isLocal);
    Vector3 start = t.Position();
    Vector3 end = TargetVector(tweenArguments, "position", start,
                               [](Platform::Transform& tr) { return tr.Position(); });
    // The slots are start, end and current value, the layout ApplyMoveTo reads.
    vector3s = {start, end, start};
    // Facing the way it moves is done by storing the end as look target, which LookAfterStep acts
    // on. A look target given in the table is kept.
    if (tweenArguments.GetBool("orienttopath", CoreTweenDefaults::orientToPath) &&
        !tweenArguments.Has("looktarget"))
        tweenArguments.Set("looktarget", end);
    // A speed replaces the time: a distance of 10 at speed 5 gives a time of 2.
    if (tweenArguments.Has("speed"))
        time = Vector3::Distance(start, end) / tweenArguments.GetFloat("speed", 1);
}

bool CoreTween::GenerateMoveToPathTargets() {
    std::vector<Vector3> points;
    if (auto v = tweenArguments.Get<std::vector<Vector3>>("path")) {
        points = *v;
    } else if (auto ts = tweenArguments.Get<std::vector<TweenTransform>>("path")) {
        for (const TweenTransform& tt : *ts) {
            // Objects that are gone are left out, so a list of three may shrink below the two
            // points needed here.
            if (Platform::GameObject* go = tt.object.Get())
                points.push_back(go->transform().Position());
        }
    }
    // Checked before the current position is added, so a path of one point is refused even though
    // the lead-in would make two.
    if (points.size() < 2) {
        Platform::Log::Error(
            "CoreTween Error: Attempting a path movement with MoveTo requires an array of more "
            "than 1 entry!");
        Dispose();
        return false;
    }
    TweenTransforms t(transform(), isLocal);
    Vector3 here = t.Position();
    // The object first travels from where it stands to the path, unless "movetopath" is off or it
    // is already on the first point. Without the lead-in it would jump there on the first step.
    if (tweenArguments.GetBool("movetopath", true) && !(here == points.front()))
        points.insert(points.begin(), here);
    path = CRSpline(points);
    // Measured after the lead-in was added, so the time covers that stretch too.
    if (tweenArguments.Has("speed"))
        time = CRSpline::PathLength(points) / tweenArguments.GetFloat("speed", 1);
    return true;
}

void CoreTween::GenerateMoveByTargets() {
    Vector3 amount = AmountVector(tweenArguments);
    Vector3 start = transform().Position();
    // The slots are start, full amount, offset reached now and offset already applied. The last
    // two start at zero because nothing has been moved yet.
    vector3s = {start, amount, Vector3{}, Vector3{}};
    if (tweenArguments.GetBool("orienttopath", CoreTweenDefaults::orientToPath) &&
        !tweenArguments.Has("looktarget"))
        tweenArguments.Set("looktarget", start + amount);
    if (tweenArguments.Has("speed")) time = amount.Length() / tweenArguments.GetFloat("speed", 1);
}

void CoreTween::ApplyMoveTo() {
    const Vector3 &s = vector3s[0], &e = vector3s[1];
    // The last step uses the end itself, so rounding or an easing curve cannot leave the object
    // slightly beside it.
    vector3s[2] = percentage >= 1 ? e : Vector3{Ease(s.x, e.x), Ease(s.y, e.y), Ease(s.z, e.z)};
    TweenTransforms(transform(), isLocal).SetPosition(vector3s[2]);
}

void CoreTween::ApplyMovePath() {
    // Easing curves may go below 0 or above 1; the clamp holds the object between the ends of the
    // path.
    float t = std::clamp(Ease(0, 1), 0.f, 1.f);
    TweenTransforms(transform(), isLocal).SetPosition(path.Interp(t));
    if (tweenArguments.GetBool("orienttopath", CoreTweenDefaults::orientToPath)) {
        float ahead = tweenArguments.GetFloat("lookahead", CoreTweenDefaults::lookAhead);
        // The look target is renewed on each step, a little ahead on the path: at t = 0.5 with
        // 0.05 ahead it is the point at 0.55. Near the end the clamp keeps it on the last point.
        tweenArguments.Set("looktarget", path.Interp(std::clamp(t + ahead, 0.f, 1.f)));
    }
}

void CoreTween::ApplyMoveBy() {
    const Vector3& a = vector3s[1];
    vector3s[2] = {Ease(0, a.x), Ease(0, a.y), Ease(0, a.z)};
    // Only the difference since the last step is applied. With an amount of 10, going from offset
    // 3 to 5 moves the object by 2, so movement from elsewhere is kept rather than overwritten.
    TweenTransforms(transform(), false).Translate(vector3s[2] - vector3s[3], space);
    vector3s[3] = vector3s[2];
}

// ---------------------------------------------------------------- scale

void CoreTween::GenerateScaleTargets() {
    Vector3 start = transform().LocalScale();
    Vector3 end = start;
    if (method == "to") {
        end = TargetVector(tweenArguments, "scale", start,
                           [](Platform::Transform& tr) { return tr.LocalScale(); });
    } else if (method == "by") {
        // Multiplies axis by axis: a start of (2,2,2) and an amount of (1.5,1,1) end at (3,2,2).
        end = Vector3::Scale(start, AmountVector(tweenArguments));
    } else {
        end = start + AmountVector(tweenArguments);
    }
    vector3s = {start, end, start};
    if (tweenArguments.Has("speed"))
        time = Vector3::Distance(start, end) / tweenArguments.GetFloat("speed", 1);
}

void CoreTween::ApplyScale() {
    const Vector3 &s = vector3s[0], &e = vector3s[1];
    vector3s[2] = percentage >= 1 ? e : Vector3{Ease(s.x, e.x), Ease(s.y, e.y), Ease(s.z, e.z)};
    transform().SetLocalScale(vector3s[2]);
}

// ---------------------------------------------------------------- rotate and look

void CoreTween::GenerateRotateToTargets() {
    TweenTransforms t(transform(), isLocal);
    Vector3 start = t.Euler();
    Vector3 end = TargetVector(tweenArguments, "rotation", start,
                               [](Platform::Transform& tr) { return tr.EulerAngles(); });
    // Must come before the distance below, so that a speed is measured over the turn that is
    // really made.
    end = Clerp3(start, end);
    vector3s = {start, end, start};
    if (tweenArguments.Has("speed"))
        time = Vector3::Distance(start, end) / tweenArguments.GetFloat("speed", 1);
}

void CoreTween::GenerateRotateAddTargets(float amountFactor) {
    Vector3 amount = AmountVector(tweenArguments) * amountFactor;
    Vector3 start = transform().EulerAngles();
    // The last slot holds the angles already applied. It begins at the start, as the eased value
    // does, so the first difference is only what the first step adds.
    vector3s = {start, start + amount, start, start};
    // The amount already includes the factor, so speed is in degrees for both methods: half a turn
    // "by" at speed 90 takes 2.
    if (tweenArguments.Has("speed")) time = amount.Length() / tweenArguments.GetFloat("speed", 1);
}

// Works out the angles that face the look target once, at the start; a target object that moves
// later is not followed.
bool CoreTween::GenerateLookTargets() {
    std::optional<Vector3> target = tweenArguments.Get<Vector3>("looktarget");
    if (!target) {
        if (GameObject* go = tweenArguments.GetObject("looktarget"))
            target = go->transform().Position();
    }
    if (!target) {
        Platform::Log::Error("CoreTween Error: LookTo needs a 'looktarget' property!");
        // Without a target the tween is disposed of here, and the false result stops
        // GenerateTargets from choosing a step function.
        Dispose();
        return false;
    }
    TweenTransforms t(transform(), isLocal);
    Vector3 start = t.Euler();
    Vector3 up = tweenArguments.Get<Vector3>("up").value_or(CoreTweenDefaults::up);
    Vector3 end = TweenTransforms::LookEuler(transform().Position(), *target, up);
    // A named axis keeps the other two at their start angles, so "y" turns the object only about
    // that axis.
    std::string axis = tweenArguments.GetString("axis");
    if (axis == "x")
        end = {end.x, start.y, start.z};
    else if (axis == "y")
        end = {start.x, end.y, start.z};
    else if (axis == "z")
        end = {start.x, start.y, end.z};
    end = Clerp3(start, end);
    vector3s = {start, end, start};
    if (tweenArguments.Has("speed"))
        time = Vector3::Distance(start, end) / tweenArguments.GetFloat("speed", 1);
    return true;
}

void CoreTween::ApplyRotateTo() {
    const Vector3 &s = vector3s[0], &e = vector3s[1];
    vector3s[2] = percentage >= 1 ? e : Vector3{Ease(s.x, e.x), Ease(s.y, e.y), Ease(s.z, e.z)};
    TweenTransforms(transform(), isLocal).SetEuler(vector3s[2]);
}

// Eases the absolute angles but turns the object by the change since the last step, so turns made
// elsewhere are not undone. The angles before and after the turn are recorded around it.
void CoreTween::ApplyRotateAdd() {
    preUpdate = transform().EulerAngles();
    const Vector3 &s = vector3s[0], &e = vector3s[1];
    vector3s[2] = {Ease(s.x, e.x), Ease(s.y, e.y), Ease(s.z, e.z)};
    TweenTransforms(transform(), false).Rotate(vector3s[2] - vector3s[3], space);
    vector3s[3] = vector3s[2];
    postUpdate = transform().EulerAngles();
}

// ---------------------------------------------------------------- shake and punch

void CoreTween::GenerateShakeTargets(Vector3 start) {
    // The slots are start, amount and current offset. No slot for the last offset is needed,
    // because shakes always build on the start.
    vector3s = {start, AmountVector(tweenArguments), Vector3{}};
}

namespace {

// Gives a random offset within a range that shrinks evenly with progress: an amount of 2 allows up
// to 1.5 either way at 0.25 and nothing at 1, so the shake dies out at the start value.
Vector3 ShakeOffset(Vector3 amount, float percentage) {
    float k = 1 - percentage;
    auto axis = [k](float a) {
        // A negative amount means the same as a positive one; the range must run from low to high.
        float r = std::abs(a) * k;
        // An axis with no range left draws no random number.
        return r > 0 ? Platform::Random::Range(-r, r) : 0.f;
    };
    return {axis(amount.x), axis(amount.y), axis(amount.z)};
}

}  // namespace

void CoreTween::ApplyShakePosition() {
    TweenTransforms t(transform(), isLocal);
    vector3s[2] = ShakeOffset(vector3s[1], percentage);
    // Each offset is added to the stored start rather than to the current position, so the random
    // steps do not build up into a drift.
    t.SetPosition(vector3s[0] + vector3s[2]);
}

void CoreTween::ApplyShakeScale() {
    vector3s[2] = ShakeOffset(vector3s[1], percentage);
    transform().SetLocalScale(vector3s[0] + vector3s[2]);
}

void CoreTween::ApplyShakeRotation() {
    TweenTransforms t(transform(), isLocal);
    // Rotate turns from the current angles, so the start is put back first; otherwise each shake
    // would add to the one before.
    t.SetEuler(vector3s[0]);
    vector3s[2] = ShakeOffset(vector3s[1], percentage);
    t.Rotate(vector3s[2], space);
}

void CoreTween::GeneratePunchTargets() {
    // The property follows the method, but only the scale punch reads the start again. Position
    // and rotation punches work with differences.
    Vector3 start = method == "scale" ? transform().LocalScale() : transform().EulerAngles();
    if (method == "position") start = transform().Position();
    vector3s = {start, AmountVector(tweenArguments), Vector3{}, Vector3{}};
}

namespace {

Vector3 PunchOffset(Vector3 amount, float percentage) {
    return {TweenEasing::Punch(amount.x, percentage), TweenEasing::Punch(amount.y, percentage),
            TweenEasing::Punch(amount.z, percentage)};
}

}  // namespace

void CoreTween::ApplyPunchPosition() {
    vector3s[2] = PunchOffset(vector3s[1], percentage);
    // As in ApplyMoveBy, only the change in offset is applied: going from an offset of 4 to 1
    // moves the object back by 3.
    TweenTransforms(transform(), false).Translate(vector3s[2] - vector3s[3], space);
    vector3s[3] = vector3s[2];
}

void CoreTween::ApplyPunchRotation() {
    vector3s[2] = PunchOffset(vector3s[1], percentage);
    TweenTransforms(transform(), false).Rotate(vector3s[2] - vector3s[3], space);
    vector3s[3] = vector3s[2];
}

void CoreTween::ApplyPunchScale() {
    vector3s[2] = PunchOffset(vector3s[1], percentage);
    // The scale is set from the stored start plus the offset, so the slot for the last offset is
    // not used here.
    transform().SetLocalScale(vector3s[0] + vector3s[2]);
}

// ---------------------------------------------------------------- colour and audio

void CoreTween::GenerateColorTargets() {
    // Emptied first, so working out the targets again does not append a second set.
    colors.clear();
    std::vector<Color> starts = TweenTransforms::Colors(gameObject(), namedcolorvalue);
    for (Color start : starts) {
        Color end = TweenTransforms::TargetColor(tweenArguments, start);
        // One row of start, end and current value per colour, in the order Colors returned them.
        // ApplyColor hands them back to SetColors in that order.
        colors.push_back({start, end, start});
    }
}

void CoreTween::ApplyColor() {
    std::vector<Color> now;
    for (auto& c : colors) {
        const Color &s = c[0], &e = c[1];
        c[2] = percentage >= 1
                   ? e
                   : Color{Ease(s.r, e.r), Ease(s.g, e.g), Ease(s.b, e.b), Ease(s.a, e.a)};
        now.push_back(c[2]);
    }
    TweenTransforms::SetColors(gameObject(), namedcolorvalue, now);
}

void CoreTween::GenerateAudioTargets() {
    Platform::AudioSource* source =
        TweenTransforms::AudioOf(gameObject(), tweenArguments, "AudioTo");
    if (!source) {
        Dispose();
        return;
    }
    audioSource = source;
    // The order is start volume, start pitch, end volume, end pitch. A missing key makes the end
    // equal to the start, so that value stays as it is.
    floats = {source->Volume(), source->Pitch(),
              tweenArguments.GetFloat("volume", source->Volume()),
              tweenArguments.GetFloat("pitch", source->Pitch())};
}

void CoreTween::ApplyAudio() {
    Platform::AudioSource* source = audioSource.Get();
    // The source may have been destroyed while the tween runs; the step then does nothing.
    if (!source) return;
    source->SetVolume(percentage >= 1 ? floats[2] : Ease(floats[0], floats[2]));
    source->SetPitch(percentage >= 1 ? floats[3] : Ease(floats[1], floats[3]));
}

// ---------------------------------------------------------------- value

bool CoreTween::GenerateValueTargets() {
    const TweenValue* from = tweenArguments.Find("from");
    const TweenValue* to = tweenArguments.Find("to");
    // Both values must hold the same type. ApplyValue relies on this: it looks at the type of
    // "from" and then takes "to" with std::get, which throws on a mismatch.
    if (!from || !to || from->index() != to->index()) {
        Platform::Log::Error(
            "CoreTween Error: ValueTo() only works with interpolating Vector3s, Vector2s, floats, "
            "ints, Rects and Colors!");
        Dispose();
        return false;
    }
    apply = &CoreTween::ApplyValue;
    return true;
}

void CoreTween::ApplyValue() {
    const TweenValue& from = *tweenArguments.Find("from");
    const TweenValue& to = *tweenArguments.Find("to");
    // Gives the exact end value on the last step and the eased one before it, separately for each
    // component.
    auto f = [this](float s, float e) { return percentage >= 1 ? e : Ease(s, e); };
    TweenValue current;
    if (const float* s = std::get_if<float>(&from)) {
        current = f(*s, std::get<float>(to));
    } else if (const Vector2* s2 = std::get_if<Vector2>(&from)) {
        const Vector2& e = std::get<Vector2>(to);
        current = Vector2{f(s2->x, e.x), f(s2->y, e.y)};
    } else if (const Vector3* s3 = std::get_if<Vector3>(&from)) {
        const Vector3& e = std::get<Vector3>(to);
        current = Vector3{f(s3->x, e.x), f(s3->y, e.y), f(s3->z, e.z)};
    } else if (const Color* sc = std::get_if<Color>(&from)) {
        const Color& e = std::get<Color>(to);
        current = Color{f(sc->r, e.r), f(sc->g, e.g), f(sc->b, e.b), f(sc->a, e.a)};
    } else if (const TweenRect* sr = std::get_if<TweenRect>(&from)) {
        const TweenRect& e = std::get<TweenRect>(to);
        current =
            TweenRect{f(sr->x, e.x), f(sr->y, e.y), f(sr->width, e.width), f(sr->height, e.height)};
    }
    // A value tween changes nothing on the object. The current value is left under this key, in
    // the same type as "from", as the argument for the "onupdate" callback.
    tweenArguments.Set("onupdateparams", current);
}

// ---------------------------------------------------------------- look while moving

void CoreTween::LookAfterStep() {
    if (!tweenArguments.Has("looktarget")) return;
    // Other types are left out even if they carry a look target, such as the rotate table LookFrom
    // returns, whose own step already sets the angles.
    if (type == "move" || type == "shake" || type == "punch")
        LookUpdate(&gameObject(), tweenArguments);
}

}  // namespace Tandem
