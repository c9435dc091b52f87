#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/render/InputEvent.h"

namespace PylonTest {

// A clean platform per test (scene, clocks, random generator, input, services, the store,
// templates: Platform::PlatformState::Reset), the frame loop with AfterUpdate after every
// frame's updates, a log capture, and a pointer that feeds Input. Tests of the platform layer
// alone use it; the upper layers' tests use HeadlessFixture, which forgets their state too.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Forget();
        mKeys.clear();
        mKeysHooked = false;
        Platform::Application::Get().AddAfterUpdateHook([this] { RunAfterUpdate(); });
    }
    void TearDown() override { Forget(); }

    // What a world runs after every frame's updates.
    virtual void AfterUpdate() {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Platform::Application::Get().Frame();
    }
    // Runs frames for `seconds` of unscaled time at the fixed frame time.
    void RunFor(float seconds) {
        const float dt = Platform::Application::Get().FrameTime();
        for (float t = 0; t < seconds - 1e-4f; t += dt) Platform::Application::Get().Frame();
    }

    static void Pointer(Platform::InputEventType type, Platform::Vector2 at) {
        Platform::InputEvent e;
        e.mType = type;
        e.mPosition = at;
        Platform::Input::Feed(e);
    }
    static void Down(Platform::Vector2 at) { Pointer(Platform::InputEventType::PointerDown, at); }
    static void Up(Platform::Vector2 at) { Pointer(Platform::InputEventType::PointerUp, at); }
    static void Move(Platform::Vector2 at) { Pointer(Platform::InputEventType::PointerMove, at); }
    static void Tap(Platform::Vector2 at) {
        Down(at);
        Up(at);
    }

    // Puts the hook that feeds queued keys into the frame's input phase, after the input hooks
    // installed so far; QueueKey does it on first use.
    void HookKeys() {
        if (mKeysHooked) return;
        Platform::Application::Get().AddInputHook([this] {
            for (const Platform::InputEvent& e : mKeys) Platform::Input::Feed(e);
            mKeys.clear();
        });
        mKeysHooked = true;
    }
    // A press and release of the key `name`, fed in the next frame's input phase as a window's
    // keys are.
    void QueueKey(const std::string& name) {
        HookKeys();
        Platform::InputEvent e;
        e.mKey = name;
        e.mType = Platform::InputEventType::KeyDown;
        mKeys.push_back(e);
        e.mType = Platform::InputEventType::KeyUp;
        mKeys.push_back(e);
    }

    static constexpr Platform::Vector2 kCentre{270, 480};  // the centre of the 540 x 960 screen

    Platform::ScopedCapture log;

private:
    std::vector<Platform::InputEvent> mKeys;  // queued for the next frame
    bool mKeysHooked = false;                 // the hook that feeds them is in the frame

    // What set-up and tear-down forget; the layers above forget their own state as well.
    virtual void Forget() { Platform::PlatformState::Reset(); }
    // The frame hook's work; the layers above run theirs after AfterUpdate.
    virtual void RunAfterUpdate() { AfterUpdate(); }
};

}  // namespace PylonTest
