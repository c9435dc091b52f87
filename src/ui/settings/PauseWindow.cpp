/*
 * Connects the pause overlay's two buttons to resuming the game and opening the settings. InitCtrl
 * must run before InitMsg, which adds listeners only to the buttons that were found.
 */
#include "ui/settings/PauseWindow.h"

#include "economy/Util.h"
#include "meta/settings/PauseMgr.h"
#include "platform/GameObject.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"
#include "ui/settings/SettingsWindow.h"

namespace Tandem {

void PauseWindow::InitCtrl() {
    btnResume = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnResume");
    btnSettings = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnSettings");
}

void PauseWindow::InitMsg() {
    // The listeners hold a handle instead of `this` and look the window up at each click, so a
    // click that arrives after the window is gone does nothing.
    Platform::Handle<PauseWindow> self(this);
    if (ZrButton* resume = btnResume.Get()) {
        mWhileOpen += resume->onClick().AddListener([self] {
            if (PauseWindow* w = self.Get()) w->OnResumeClick();
        });
    }
    if (ZrButton* settings = btnSettings.Get()) {
        mWhileOpen += settings->onClick().AddListener([self] {
            if (PauseWindow* w = self.Get()) w->OnSettingsClick();
        });
    }
}

void PauseWindow::OnResumeClick() {
    // The manager's notice closes this overlay; without a manager it closes by itself.
    if (PauseMgr* pause = PauseMgr::Find(); pause && pause->IsPaused()) {
        // Returns without closing here, because the close follows from the manager's notice.
        pause->Resume();
        return;
    }
    BaseWindow::CloseWindow();
}

void PauseWindow::OnSettingsClick() {
    // The overlay is not closed and the pause is not lifted, so the game is still paused behind
    // the settings.
    WindowMgr::Instance().OpenWindow<SettingsWindow>();
}

}  // namespace Tandem
