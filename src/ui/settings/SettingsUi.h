#pragma once

namespace Tandem {

// Wires the player's comforts into the running game, once start-up has made the managers and
// the HUD: the gear button and the coin counter's exact value on the HUD, the "Paused" overlay
// that follows PauseMgr, the save indicator, the sound players that follow the settings, and
// the back key. The launcher calls Install at the end of its logic set-up and Update every
// frame after the windows' updates.
class SettingsUi {
public:
    SettingsUi() = delete;

    static void Install();
    // The back key (Escape, a phone's back button) closes the top window, or pauses when none
    // is open; P pauses, or resumes from the overlay.
    static void Update();
    // Drops the subscriptions (a new launcher installs again).
    static void Uninstall();
};

}  // namespace Tandem
