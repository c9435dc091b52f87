/*
 * Drives tweens through whole frames of a headless application and checks where objects end up,
 * which callbacks arrive and what is logged. Factories such as MoveTo only make an argument table;
 * Build starts it, Run steps the frames, and the tween leaves its object when it is done. The
 * registries of running and waiting tweens are static, so the fixture clears them around every
 * test. Frame counts run past the nominal end of a tween, which lets final values be checked
 * tightly while values on the way get wide bounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "support/HeadlessFixture.h"
#include "tween/CoreTween.h"
#include "tween/CoreTweenBuilder.h"
#include "tween/ITweenReceiver.h"

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector3;
using Tandem::CoreTween;
using Tandem::TweenArgs;
using Tandem::TweenValue;

// Records the named callbacks it receives.
class Receiver : public Platform::Component, public Tandem::ITweenReceiver {
public:
    // Every callback adds its name, but only a float parameter adds a value, so `values` can be
    // shorter than `calls`.
    void OnTweenCallback(std::string_view method, const TweenValue& param) override {
        calls.emplace_back(method);
        if (const float* f = std::get_if<float>(&param)) values.push_back(*f);
    }
    std::vector<std::string> calls;
    std::vector<float> values;
};

class CoreTweenTest : public PylonTest::HeadlessFixture {
protected:
    // The base fixture goes first because it empties the scene, which would take an object made
    // earlier with it.
    void SetUp() override {
        HeadlessFixture::SetUp();
        CoreTween::ClearRegistries();
        go = GameObject::Create("Box");
    }
    // Undoes SetUp in reverse order: the registries are emptied while the base fixture is still in
    // place.
    void TearDown() override {
        CoreTween::ClearRegistries();
        HeadlessFixture::TearDown();
    }
    // Frames of 0.1 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Platform::Application::Get().Frame(0.1f);
    }
    // Builds an argument table from a braced list; a repeated key is simply set again. The kind of
    // a value follows from its C++ type, which is why the tests write 1.f and std::string("...")
    // with care.
    static TweenArgs Table(std::initializer_list<std::pair<const char*, TweenValue>> entries) {
        TweenArgs a;
        for (const auto& [k, v] : entries) a.Set(k, v);
        return a;
    }
    static void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
    GameObject* go = nullptr;  // made after the fixture emptied the scene
};

TEST_F(CoreTweenTest, TablesAloneChangeNothingButFromFormsMoveAtOnce) {
    // The returned tables are dropped without Build, so five frames later nothing has moved and
    // nothing is counted.
    CoreTween::MoveTo(go, {5, 0, 0}, 1);
    CoreTween::ScaleTo(go, {2, 2, 2}, 1);
    Run(5);
    EXPECT_EQ(go->transform().Position(), Vector3{});
    EXPECT_EQ(CoreTween::Count(), 0);

    // MoveFrom puts the object at the given place immediately and returns a table that leads back.
    // Its "position" is therefore the old place, the origin, and building it brings the object
    // home.
    TweenArgs back = CoreTween::MoveFrom(go, {0, 3, 0}, 1);
    EXPECT_EQ(go->transform().Position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(back.Get<Vector3>("position"), Vector3{});
    EXPECT_EQ(back.GetString("type"), "move");
    EXPECT_FALSE(back.GetString("id").empty());
    CoreTween::Build(back);
    Run(15);
    ExpectNear(go->transform().Position(), Vector3{});
}

TEST_F(CoreTweenTest, MoveRunsItsTimeSendsCallbacksAndCleansUp) {
    auto* r = go->AddComponent<Receiver>();
    int ended = 0;
    TweenArgs t =
        CoreTween::MoveTo(go, Table({{"position", Vector3{10, 0, 0}},
                                     {"time", 1.f},
                                     {"onstart", std::string("Begin")},
                                     {"oncomplete", std::string("Done")},
                                     {"end", Tandem::MakeTweenAction([&ended] { ++ended; })}}));
    CoreTween::Build(t);
    EXPECT_EQ(CoreTween::Count(), 1);
    // At most 0.6 s of the 1 s move have passed. The bounds of 3 and 7 leave room for the easing
    // and for the frame on which the move starts.
    Run(6);
    float x = go->transform().Position().x;
    EXPECT_GT(x, 3.f);
    EXPECT_LT(x, 7.f);
    Run(10);
    // The comparison is exact: a finished move must land on its destination, not merely close to
    // it.
    EXPECT_EQ(go->transform().Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(r->calls, (std::vector<std::string>{"Begin", "Done"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CoreTween::Count(), 0);
    EXPECT_EQ(CoreTween::Count(go), 0);
    // A finished tween also removes its component, so objects do not collect dead ones.
    EXPECT_EQ(go->GetComponent<CoreTween>(), nullptr);
}

TEST_F(CoreTweenTest, SpeedSetsTheDurationFromTheDistance) {
    // Speed wins over time: 10 units at 2 per second take 5 s, not the 1 s also given. Had the
    // time been used, the object would already be at 10 at the first check.
    CoreTween::Build(CoreTween::MoveTo(
        go, Table({{"position", Vector3{10, 0, 0}}, {"speed", 2.f}, {"time", 1.f}})));
    Run(26);  // 2.6 s: about half way
    EXPECT_NEAR(go->transform().Position().x, 5.f, 0.6f);
    Run(30);
    EXPECT_EQ(go->transform().Position(), (Vector3{10, 0, 0}));
}

TEST_F(CoreTweenTest, IdenticalTablesKeepTheFirstAndNewDestinationsReplace) {
    TweenArgs a = CoreTween::MoveTo(go, {10, 0, 0}, 1);
    CoreTween::Build(a);
    Run(2);
    // Only the id differs, and the id does not make a tween a different one. The copy is given up
    // and the running move stays, so both counts remain 1.
    TweenArgs same = a;
    same.Set("id", CoreTween::NewId());
    CoreTween::Build(same);
    Run(1);
    EXPECT_EQ(CoreTween::Count(go), 1);
    EXPECT_EQ(CoreTween::Count(), 1);

    // Another destination on the same object replaces the running move instead of joining it, so
    // the object ends at -4 on z and not at 10 on x.
    CoreTween::Build(CoreTween::MoveTo(go, {0, 0, -4}, 1));
    Run(1);
    EXPECT_EQ(CoreTween::Count(go), 1);
    Run(15);
    ExpectNear(go->transform().Position(), {0, 0, -4}, 0.05f);
}

TEST_F(CoreTweenTest, ChainsRunStepsAndActionsInOrder) {
    std::vector<std::string> order;
    auto builder = CoreTween::NewBuilder();
    // An action needs a step before it to follow. As the first entry of a builder it is dropped,
    // and "ignored" never shows up in `order`.
    builder.LinkAction(Tandem::MakeTweenAction([&order] { order.push_back("ignored"); }));
    EXPECT_TRUE(builder._builderArgs.empty());
    builder.Link(CoreTween::MoveTo(go, {1, 0, 0}, 0.5f))
        .LinkAction(Tandem::MakeTweenAction([&order, this] {
            // The cast cuts off decimals, so "f at x=1" appears only if the first move has fully
            // landed before the action runs; 0.99 would print 0.
            order.push_back("f at x=" +
                            std::to_string(static_cast<int>(go->transform().Position().x)));
        }))
        .Link(CoreTween::MoveTo(go, {1, 2, 0}, 0.5f))
        .Link(std::nullopt)
        .Build();
    EXPECT_EQ(CoreTween::waitTweens.size(), 2u);
    // 0.3 s into the first step of 0.5 s, neither the action nor the second move, the only one
    // that changes y, may have begun.
    Run(3);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(go->transform().Position().y, 0.f);
    Run(8);
    EXPECT_EQ(order, (std::vector<std::string>{"f at x=1"}));
    Run(8);
    ExpectNear(go->transform().Position(), {1, 2, 0});
    // A finished chain must leave nothing in the static lists, where it would carry over into
    // later chains.
    EXPECT_TRUE(CoreTween::waitTweens.empty());
    EXPECT_TRUE(CoreTween::callLinks.empty());
}

TEST_F(CoreTweenTest, PingPongGoesThereAndBackAndNeverAdvancesItsChain) {
    auto* r = go->AddComponent<Receiver>();
    bool next = false;
    CoreTween::NewBuilder()
        .Link(CoreTween::MoveTo(go, Table({{"x", 4.f},
                                           {"time", 1.f},
                                           {"looptype", std::string("pingPong")},
                                           {"oncomplete", std::string("End")}})))
        .LinkAction(Tandem::MakeTweenAction([&next] { next = true; }))
        .Build();
    // 1.2 s covers the way out and 2.3 s the way back as well. The tolerance of 0.45 is a little
    // over one frame's average travel, 4 units in 10 frames.
    Run(12);
    EXPECT_NEAR(go->transform().Position().x, 4.f, 0.45f);
    Run(11);
    EXPECT_NEAR(go->transform().Position().x, 0.f, 0.45f);
    // The named callback comes at the end of each leg, hence twice by now. The chained action is
    // not triggered by either, and the tween goes on running.
    EXPECT_EQ(std::count(r->calls.begin(), r->calls.end(), "End"), 2);
    EXPECT_FALSE(next);
    EXPECT_EQ(CoreTween::Count(go), 1);
}

TEST_F(CoreTweenTest, CountsByTypeFilter) {
    GameObject* other = GameObject::Create("Other");
    CoreTween::Build(CoreTween::ScaleTo(go, {2, 2, 2}, 5));
    CoreTween::Build(CoreTween::ScaleBy(other, {2, 2, 2}, 5));
    CoreTween::Build(CoreTween::ScaleAdd(other, {1, 1, 1}, 5));
    CoreTween::Build(CoreTween::MoveTo(other, {1, 0, 0}, 5));
    EXPECT_EQ(CoreTween::Count(), 4);
    // The filter acts as a prefix of type and method joined, ignoring case. "scale" fits ScaleTo,
    // ScaleBy and ScaleAdd, "SCALEto" only the first, and "scaletoo" is longer than the name it
    // resembles.
    EXPECT_EQ(CoreTween::Count("scale"), 3);
    EXPECT_EQ(CoreTween::Count("SCALEto"), 1);
    EXPECT_EQ(CoreTween::Count("scaletoo"), 0);
    EXPECT_EQ(CoreTween::Count(other), 3);
    EXPECT_EQ(CoreTween::Count(other, "scale"), 2);
    CoreTween::Stop("scale");
    // Stopping by filter spares the move on `other`; the call without arguments then ends that
    // too.
    EXPECT_EQ(CoreTween::Count(other), 1);
    CoreTween::Stop();
    EXPECT_EQ(CoreTween::Count(), 0);
    EXPECT_EQ(CoreTween::Count(other), 0);
}

TEST_F(CoreTweenTest, RelativeKinds) {
    // RotateBy counts in full turns: 1 means 360 degrees, so the object should be near 180 half
    // way.
    CoreTween::Build(CoreTween::RotateBy(go, {0, 1, 0}, 1));
    GameObject* mover = GameObject::Create("Mover");
    CoreTween::Build(CoreTween::MoveBy(mover, {2, 0, 1}, 1));
    GameObject* grower = GameObject::Create("Grower");
    grower->transform().SetLocalScale({2, 2, 2});
    // ScaleBy multiplies each axis of the present scale: 2 * 1.5 = 3, 2 * 1 = 2 and 2 * 0.5 = 1.
    CoreTween::Build(CoreTween::ScaleBy(grower, {1.5f, 1, 0.5f}, 1));
    Run(5);
    float halfway = go->transform().EulerAngles().y;
    // Adding 360 before the remainder brings a negative reading such as -170 to 190, so that both
    // notations of an angle pass alike.
    EXPECT_NEAR(std::fmod(halfway + 360.f, 360.f), 180.f, 40.f);
    Run(10);
    // One full turn about the vertical axis ends where it began.
    Vector3 f = go->transform().Forward();
    ExpectNear(f, {0, 0, 1}, 1e-3f);
    ExpectNear(mover->transform().Position(), {2, 0, 1});
    ExpectNear(grower->transform().LocalScale(), {3, 2, 1});
}

TEST_F(CoreTweenTest, RotateToTakesTheShortWay) {
    go->transform().SetEulerAngles({0, 350, 0});
    CoreTween::Build(CoreTween::RotateTo(go, {0, 10, 0}, 1));
    // From 350 to 10 degrees is 20 degrees through 0, so half way the object faces along z. The
    // long way would pass 180, where z is -1.
    Run(5);
    Vector3 f = go->transform().Forward();
    EXPECT_NEAR(f.x, 0, 0.06f);  // through 0 degrees, never round the back
    EXPECT_GT(f.z, 0.99f);
    Run(10);
    // Turned by 10 degrees about the vertical axis, the forward vector has x = sin(10°), about
    // 0.174.
    EXPECT_NEAR(go->transform().Forward().x, std::sin(10 * 3.14159265f / 180), 1e-3f);
}

TEST_F(CoreTweenTest, ShakeAndPunchReturnToTheStart) {
    go->transform().SetPosition({1, 1, 1});
    CoreTween::Build(CoreTween::ShakePosition(go, {0.5f, 0, 0}, 1));
    Run(3);
    Vector3 p = go->transform().Position();
    // The amount limits how far x may stray from 1. An axis with amount 0 must not move at all,
    // hence the exact check on y.
    EXPECT_LE(std::abs(p.x - 1), 0.5f);
    EXPECT_EQ(p.y, 1.f);
    Run(12);
    ExpectNear(go->transform().Position(), {1, 1, 1});

    GameObject* punched = GameObject::Create("Punched");
    CoreTween::Build(CoreTween::PunchScale(punched, {1, 1, 1}, 1));
    Run(1);
    Run(1);
    // Looks early in the punch, while the scale has to differ from its start; at the end it must
    // be back at 1.
    EXPECT_NE(punched->transform().LocalScale().x, 1.f);
    Run(14);
    ExpectNear(punched->transform().LocalScale(), {1, 1, 1});
}

TEST_F(CoreTweenTest, PathsFollowTheSplineAndRefuseOnePoint) {
    std::vector<Vector3> path{{0, 0, 0}, {2, 0, 2}, {4, 0, 0}};
    CoreTween::Build(CoreTween::MoveTo(go, Table({{"path", path}, {"time", 1.f}})));
    Run(6);
    // The straight line from the first point to the last keeps z at 0, so a z above 1 proves that
    // the middle point shapes the route.
    EXPECT_GT(go->transform().Position().z, 1.f);  // bends through the middle point
    Run(10);
    ExpectNear(go->transform().Position(), {4, 0, 0});
    // Each of the two straight pieces is sqrt(8) long, about 5.66 together. The curve bends away
    // from them, which the tolerance allows for.
    EXPECT_NEAR(CoreTween::PathLength(path), 2 * std::sqrt(8.f), 0.6f);
    ExpectNear(CoreTween::PointOnPath(path, 0.5f), {2, 0, 2});

    // A path of one point gives no direction to travel: the tween logs one error and removes
    // itself.
    CoreTween::Build(CoreTween::MoveTo(go, Table({{"path", std::vector<Vector3>{{1, 1, 1}}}})));
    Run(2);
    EXPECT_EQ(log->Count("requires an array of more than 1 entry!", Platform::LogLevel::Error), 1);
    EXPECT_EQ(CoreTween::Count(go), 0);
    EXPECT_EQ(CoreTween::DrawPath(path).size(), 60u);
    CoreTween::DrawLineHandles(path);
    EXPECT_EQ(log->Count("drawing with handles is disabled", Platform::LogLevel::Error), 2);
}

TEST_F(CoreTweenTest, ValueToDeliversValuesAndRefusesBadTables) {
    auto* r = go->AddComponent<Receiver>();
    // The ends are of different number kinds, int32 and double, and are still brought together
    // under the float method.
    auto table = CoreTween::ValueTo(go, Table({{"from", int32_t{0}},
                                               {"to", 10.0},
                                               {"time", 1.f},
                                               {"onupdate", std::string("Tick")}}));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetString("method"), "float");
    CoreTween::Build(*table);
    Run(15);
    ASSERT_FALSE(r->values.empty());
    // The first tick delivers the start and the last exactly the end, with no step backwards in
    // between.
    EXPECT_FLOAT_EQ(r->values.front(), 0.f);
    EXPECT_FLOAT_EQ(r->values.back(), 10.f);
    EXPECT_TRUE(std::is_sorted(r->values.begin(), r->values.end()));

    // The first table names no "onupdate" and the second has a text as "from". Both give an empty
    // result and log an error, which makes the count of 2.
    EXPECT_FALSE(CoreTween::ValueTo(go, Table({{"from", 0.f}, {"to", 1.f}})));
    EXPECT_FALSE(CoreTween::ValueTo(
        go, Table({{"from", std::string("a")}, {"to", 1.f}, {"onupdate", std::string("Tick")}})));
    EXPECT_EQ(log->Count("CoreTween Error: ValueTo()", Platform::LogLevel::Error), 2);
    // Arguments are read as pairs of key and value, so three are refused and four make two
    // entries.
    EXPECT_FALSE(CoreTween::Hash({std::string("time"), 1.f, std::string("delay")}));
    EXPECT_TRUE(log->Contains("Tween Error: Hash requires an even number of arguments!"));
    auto hashed = CoreTween::Hash({std::string("time"), 1.f, std::string("x"), 2.f});
    ASSERT_TRUE(hashed);
    EXPECT_EQ(hashed->Size(), 2u);
}

TEST_F(CoreTweenTest, DelayPauseAndResumeKeepTheRemainingWait) {
    CoreTween::Build(CoreTween::MoveTo(go, Table({{"x", 1.f}, {"time", 0.5f}, {"delay", 1.f}})));
    Run(6);  // 0.6 s of the 1 s wait
    EXPECT_EQ(go->transform().Position().x, 0.f);
    // 0.4 s of the wait are left at this point. The 20 paused frames last 2 s, longer than wait
    // and move together, so a pause that did not hold would show.
    CoreTween::Pause(go);
    Run(20);
    EXPECT_EQ(go->transform().Position().x, 0.f);
    CoreTween::Resume(go);
    Run(3);  // 0.3 s: the wait is not over yet
    EXPECT_EQ(go->transform().Position().x, 0.f);
    // 1.3 s have now passed since Resume. That covers the remaining 0.4 s and the 0.5 s move, but
    // would not suffice had the wait started again from its full second.
    Run(10);
    EXPECT_EQ(go->transform().Position().x, 1.f);
}

TEST_F(CoreTweenTest, IgnoringTheTimeScaleRunsWhileTheGameIsStopped) {
    // The time scale is global, so the test sets it back to 1 at the end.
    Platform::Time::SetTimeScale(0);
    GameObject* scaled = GameObject::Create("Scaled");
    CoreTween::Build(
        CoreTween::MoveTo(go, Table({{"x", 2.f}, {"time", 1.f}, {"ignoretimescale", true}})));
    CoreTween::Build(CoreTween::MoveTo(scaled, Table({{"x", 2.f}, {"time", 1.f}})));
    Run(15);
    EXPECT_EQ(go->transform().Position().x, 2.f);
    EXPECT_EQ(scaled->transform().Position().x, 0.f);
    Platform::Time::SetTimeScale(1);
}

TEST_F(CoreTweenTest, ColourTweensColourTheChildrenToo) {
    auto* body = go->AddComponent<Platform::MeshRenderer>();
    GameObject* child = GameObject::Create("Child", &go->transform());
    auto* arm = child->AddComponent<Platform::MeshRenderer>();
    auto* r = go->AddComponent<Receiver>();
    auto* rc = child->AddComponent<Receiver>();
    CoreTween::Build(CoreTween::FadeTo(
        go, Table({{"alpha", 0.f}, {"time", 1.f}, {"oncomplete", std::string("Done")}})));
    // The child gets a copy of the tween, which makes two for one Build.
    EXPECT_EQ(CoreTween::Count(), 2);
    Run(15);
    EXPECT_EQ(body->GetColor().a, 0.f);
    EXPECT_EQ(arm->GetColor().a, 0.f);
    // Fading changes alpha only; the red part keeps its 1.
    EXPECT_EQ(body->GetColor().r, 1.f);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"Done"}));
    EXPECT_TRUE(rc->calls.empty());  // copies for children send no callbacks

    Color before = body->GetColor();
    // Like MoveFrom, this applies the given colour at once and returns a table holding the colour
    // found before, here the faded one.
    TweenArgs back = CoreTween::ColorFrom(go, Color{1, 0, 0, 1}, 1);
    EXPECT_EQ(body->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(back.Get<Color>("color"), before);
}

TEST_F(CoreTweenTest, AudioNeedsASourceAndStabPlaysOnce) {
    // Without an AudioSource the tween logs an error. The same call works once the object has one.
    CoreTween::Build(CoreTween::AudioTo(go, 0.2f, 2.f, 1.f));
    Run(2);
    EXPECT_TRUE(log->Contains("CoreTween Error: AudioTo requires an AudioSource."));
    auto* source = go->AddComponent<Platform::AudioSource>();
    CoreTween::Build(CoreTween::AudioTo(go, 0.2f, 2.f, 1.f));
    Run(15);
    EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(source->Pitch(), 2.f);

    GameObject* speaker = GameObject::Create("Speaker");
    // The speaker has no AudioSource of its own; the checks below expect the tween to have added
    // one.
    CoreTween::Build(CoreTween::Stab(speaker, "ding", 0.3f));
    Run(2);  // 0.2 s: still inside the delay
    EXPECT_FALSE(log->Contains("AudioSource PlayOneShot ding"));
    Run(5);
    ASSERT_NE(speaker->GetComponent<Platform::AudioSource>(), nullptr);
    EXPECT_EQ(speaker->GetComponent<Platform::AudioSource>()->PlayCount(), 1);
    EXPECT_TRUE(log->Contains("AudioSource PlayOneShot ding"));
    Run(10);  // once, not once per frame or per cycle
    EXPECT_EQ(speaker->GetComponent<Platform::AudioSource>()->PlayCount(), 1);
}

TEST_F(CoreTweenTest, BadArgumentsLogAndFallBack) {
    CoreTween::Build(CoreTween::LookTo(go, Table({{"time", 1.f}})));
    Run(2);
    EXPECT_TRUE(log->Contains("CoreTween Error: LookTo needs a 'looktarget' property!"));
    EXPECT_EQ(CoreTween::Count(go), 0);

    CoreTween::Build(CoreTween::MoveTo(go, Table({{"x", 1.f},
                                                  {"easetype", std::string("wobbly")},
                                                  {"looptype", std::string("forever")}})));
    Run(1);
    EXPECT_TRUE(log->Contains("CoreTween: Unsupported easeType supplied! Default will be used."));
    EXPECT_TRUE(log->Contains("CoreTween: Unsupported loopType supplied! Default will be used."));
    // Unknown ease and loop names are not fatal: the tween still runs, with linear easing in place
    // of "wobbly".
    ASSERT_NE(go->GetComponent<CoreTween>(), nullptr);
    EXPECT_EQ(go->GetComponent<CoreTween>()->easeType, Tandem::EaseType::linear);
    CoreTween::Stop(go);

    // A callback name that is not text does end the tween, unlike the unknown names above.
    CoreTween::Build(CoreTween::MoveTo(go, Table({{"x", 1.f}, {"onstart", 3.f}})));
    Run(2);
    EXPECT_TRUE(
        log->Contains("CoreTween Error: Callback method references must be passed as a String!"));
    EXPECT_EQ(CoreTween::Count(go), 0);
}

TEST_F(CoreTweenTest, LookToFacesItsTarget) {
    CoreTween::Build(CoreTween::LookTo(go, {5, 0, 0}, 1));
    Run(15);
    ExpectNear(go->transform().Forward(), {1, 0, 0});
    GameObject* follower = GameObject::Create("Follower");
    // The Update forms are not built once but called anew on every frame, each call closing part
    // of the gap. After 6 s the follower is near its goal, so the bounds are loose.
    for (int i = 0; i < 60; ++i) {
        CoreTween::LookUpdate(follower, {0, 0, -5}, 1);
        CoreTween::MoveUpdate(follower, {0, 3, 0}, 1);
        Run(1);
    }
    ExpectNear(follower->transform().Position(), {0, 3, 0}, 0.05f);
    // From (0, 3, 0) the direction to (0, 0, -5) has a z of about -0.86. The object started out
    // facing +z, so it must have turned round.
    EXPECT_LT(follower->transform().Forward().z, -0.5f);
    CoreTween::LookUpdate(follower, Table({{"time", 1.f}}));
    EXPECT_TRUE(log->Contains("CoreTween Error: LookUpdate needs a 'looktarget' property!"));
}

}  // namespace
