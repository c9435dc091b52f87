#pragma once

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

class ZrButton;

// The "Paused" overlay, open exactly while PauseMgr holds the game: RESUME goes on, SETTINGS
// opens the settings window over it. The back key resumes (after closing any window above).
class PauseWindow : public BaseWindowWrapper<PauseWindow> {
public:
    Platform::Handle<ZrButton> btnResume;    // "Root/BG/btnResume"
    Platform::Handle<ZrButton> btnSettings;  // "Root/BG/btnSettings"

    void InitCtrl() override;
    void InitMsg() override;
    void OnBackKey() override { OnResumeClick(); }
    // Closing the overlay by any way (a click outside, the back key) resumes the game.
    void CloseWindow() override { OnResumeClick(); }

    void OnResumeClick();
    void OnSettingsClick();
};

}  // namespace Tandem
