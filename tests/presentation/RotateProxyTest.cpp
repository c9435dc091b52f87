/*
 * Checks that RotateProxy turns its object by speed, in degrees per second, times the scaled frame
 * time: first against exact angles, then as an even step over more than a full turn. The tests set
 * frame length and time scale between frames, so the turn of the next frame can be worked out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/RotateProxy.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

class RotateProxyTest : public HeadlessFixture {};

// The angle in degrees between two rotations.
float AngleBetween(Platform::Quaternion a, Platform::Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. Rounding can lift the dot product
    // slightly above 1, where acos would give NaN, hence the clamp below.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.f * std::acos(std::min(dot, 1.f)) * Platform::kRad2Deg;
}

TEST_F(RotateProxyTest, TurnsBySpeedTimesScaledFrameTime) {
    Platform::GameObject* go = Platform::GameObject::Create("Spinner");
    auto* spin = go->AddComponent<Tandem::RotateProxy>();
    spin->speed = {0, 0, 90};
    Frames(1);  // starts, and turns by the first frame's 1/60 s
    const float base = go->transform().LocalEulerAngles().z;
    EXPECT_NEAR(base, 1.5f, 1e-3f);
    Platform::Application::Get().SetFrameTime(0.25f);
    Frames(1);
    EXPECT_NEAR(go->transform().LocalEulerAngles().z, base + 22.5f, 1e-3f);
    Platform::Time::SetTimeScale(0);
    Frames(4);
    EXPECT_NEAR(go->transform().LocalEulerAngles().z, base + 22.5f, 1e-3f) << "stops with the game";
    Platform::Time::SetTimeScale(2);
    Platform::Application::Get().SetFrameTime(0.1f);
    Frames(1);
    // 90 degrees per second times 0.1 s times scale 2 gives 18.
    EXPECT_NEAR(go->transform().LocalEulerAngles().z, base + 22.5f + 18.f, 1e-3f);
}

TEST_F(RotateProxyTest, KeepsTurningSmoothlyPastAFullTurn) {
    Platform::GameObject* go = Platform::GameObject::Create("Spinner");
    go->transform().SetLocalEulerAngles({0, 10, 0});
    auto* spin = go->AddComponent<Tandem::RotateProxy>();
    spin->speed = {0, 100, 0};
    Frames(1);
    Platform::Application::Get().SetFrameTime(0.1f);
    // Rotations are compared instead of Euler angles, whose values wrap at a full turn and would
    // show a false jump.
    Platform::Quaternion last = go->transform().LocalRotation();
    for (int i = 0; i < 60; ++i) {  // six seconds: 600 degrees
        Frames(1);
        Platform::Quaternion now = go->transform().LocalRotation();
        // Each frame turns by 10 degrees about y, never a jump.
        EXPECT_NEAR(AngleBetween(last, now), 10.f, 0.05f) << i;
        last = now;
    }
}

}  // namespace
}  // namespace PylonTest
