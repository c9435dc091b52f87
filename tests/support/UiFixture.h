#pragma once

#include <string>
#include <vector>

#include "content/ui/UiTemplates.h"
#include "core/Toast.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/render/InputEvent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "presentation/ObjectPool.h"
#include "support/HeadlessFixture.h"
#include "ui/base/UIRootTwoD.h"
#include "ui/base/WindowMgr.h"

namespace PylonTest {

// A headless world with the interface: tweens and routines advance in the frame loop, the
// pointer reaches the UI through Input, the interface templates are registered and the window
// manager starts empty.
class UiFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::TweenManager::Install();
        Platform::Input::InstallHook();
        Pylon::RegisterUiTemplates();
        Tandem::WindowMgr::Instance();  // the interface comes up with it: the views' hooks
    }

    static Tandem::WindowMgr& Mgr() { return Tandem::WindowMgr::Instance(); }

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

    static constexpr Platform::Vector2 kCentre{270, 480};  // the centre of the 540 x 960 screen
};

}  // namespace PylonTest
