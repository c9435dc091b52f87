#pragma once

#include <gtest/gtest.h>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/Simulation.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace PylonTest {

// A clean headless world per test: fresh clock, frame loop with the routine host, empty scene,
// no listeners, no queued calls, an empty in-memory store, text at its own size, and a log
// capture.
class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Time::Reset();
        Platform::Application::Get().Reset();
        Platform::Application::Get().AddAfterUpdateHook(
            [] { Tandem::CoDelegator::Host().Update(); });
        Platform::Prefs::DeleteAll();
        ResetDisplaySettings();
    }

    void TearDown() override {
        Tandem::CoDelegator::Host().StopAll();
        Platform::Scene::Active().Clear();
        Platform::Application::Get().Reset();
        Tandem::EventManager::Clear();
        Tandem::Simulation::Clear();
        Platform::Prefs::DeleteAll();
        Platform::Time::Reset();
        ResetDisplaySettings();
    }

    static void ResetDisplaySettings() { Platform::Text::SetGlobalScale(1.f); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Platform::Application::Get().Frame();
    }

    Platform::ScopedCapture log;
};

}  // namespace PylonTest
