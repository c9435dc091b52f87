#pragma once

#include <string>
#include <vector>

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
// pointer reaches the UI through Input and the window manager starts empty. Its windows are
// the ones a test registers (ProbeWindows.h); GameUiFixture adds the game's own templates.
class UiFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::TweenManager::Install();
        Platform::Input::InstallHook();
        RegisterTemplates();
        Tandem::WindowMgr::Instance();  // the interface comes up with it: the views' hooks
    }

    static Tandem::WindowMgr& Mgr() { return Tandem::WindowMgr::Instance(); }

private:
    // The templates the interface is built from, registered before the window manager starts.
    virtual void RegisterTemplates() {}
};

}  // namespace PylonTest
