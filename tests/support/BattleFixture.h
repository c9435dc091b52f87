#pragma once

#include "core/CoDelegator.h"
#include "core/Simulation.h"
#include "platform/Application.h"
#include "platform/Templates.h"
#include "platform/physics/PhysicsSystem.h"
#include "presentation/ObjectPool.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {

// A clean headless battle world per test (HeadlessFixture) whose frames also run the physics
// step and the scheduler tick.
class BattleFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Application::Get().AddPhysicsHook(
            [] { Platform::PhysicsSystem::Get().FixedStep(); });
    }

    void AfterUpdate() override { Tandem::Simulation::Tick(); }

    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Platform::Application::Get().Frame(dt);
    }
};

}  // namespace PylonTest
