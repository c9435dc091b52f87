#pragma once

#include <gtest/gtest.h>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/GlobalState.h"
#include "core/Simulation.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "support/PlatformFixture.h"

namespace PylonTest {

// Forgets all a run leaves in the process: the routines, the platform (scene, clocks, random
// generator, input, services, the store and its save, templates), every singleton and table
// cache (through their registry), the bus's listeners and the scheduler's calls.
inline void ForgetProcessState() {
    Tandem::CoDelegator::Host().StopAll();
    Platform::PlatformState::Reset();
    Tandem::GlobalState::ForgetAll();
    Tandem::EventManager::Clear();
    Tandem::Simulation::Clear();
}

// A clean headless world per test: the process as fresh (ForgetProcessState), the frame loop
// with AfterUpdate and then the routine host after every frame's updates, and a log capture.
class HeadlessFixture : public PlatformFixture {
protected:
    static void ResetDisplaySettings() { Platform::Text::SetGlobalScale(1.f); }

private:
    void Forget() override { ForgetProcessState(); }
    void RunAfterUpdate() override {
        AfterUpdate();
        Tandem::CoDelegator::Host().Update();
    }
};

}  // namespace PylonTest
