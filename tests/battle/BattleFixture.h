#pragma once

#include <gtest/gtest.h>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/Simulation.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "presentation/ObjectPool.h"

namespace PylonTest {

// A clean headless battle world per test: fresh clock and physics, the frame loop with the
// physics step, the scheduler tick and the routine host, an empty scene and pool, no listeners,
// an empty in-memory store and a log capture.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Time::Reset();
        Platform::Application::Get().Reset();
        Platform::PhysicsSystem::Get().Reset();
        Platform::Application::Get().AddPhysicsHook([] { Platform::PhysicsSystem::Get().FixedStep(); });
        Platform::Application::Get().AddAfterUpdateHook([] {
            Tandem::Simulation::Tick();
            Tandem::CoDelegator::Host().Update();
        });
        Platform::Prefs::DeleteAll();
        Tandem::ObjectPool::DestroyInstance();
    }

    void TearDown() override {
        Tandem::CoDelegator::Host().StopAll();
        Platform::Scene::Active().Clear();
        Platform::Application::Get().Reset();
        Platform::PhysicsSystem::Get().Reset();
        Tandem::EventManager::Clear();
        Tandem::Simulation::Clear();
        Tandem::ObjectPool::DestroyInstance();
        Platform::Templates::Clear();
        Platform::Prefs::DeleteAll();
        Platform::Time::Reset();
    }

    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Platform::Application::Get().Frame(dt);
    }

    Platform::ScopedCapture log;
};

}  // namespace PylonTest
