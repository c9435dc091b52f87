#pragma once

#include <gtest/gtest.h>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/Simulation.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace PylonTest {

// A clean headless world per test: fresh clock, frame loop with the routine host, empty scene,
// no listeners, no queued calls, and a log capture.
class PresentationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Time::Reset();
        Platform::Application::Get().Reset();
        Platform::Application::Get().AddAfterUpdateHook(
            [] { Tandem::CoDelegator::Host().Update(); });
    }
    void TearDown() override {
        Tandem::CoDelegator::Host().StopAll();
        Platform::Scene::Active().Clear();
        Platform::Application::Get().Reset();
        Tandem::EventManager::Clear();
        Tandem::Simulation::Clear();
        Platform::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Platform::Application::Get().Frame();
    }

    Platform::ScopedCapture log;
};

}  // namespace PylonTest
