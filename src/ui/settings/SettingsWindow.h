#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

class ZrButton;

// The player's settings, one row each: sound effects and music (on/off, volume in tenths),
// vibration, how numbers are written, text size, reduced motion, and the window mode (only
// where the window can switch). Every press changes the setting at once (SettingsMgr saves and
// applies it) and the labels follow. Below the window row, "Backups" opens the list of the
// save's backups (RecoveryWindow) and "Export / Import" the save's export and import
// (ExportImportWindow). STATISTICS opens the statistics page.
class SettingsWindow : public BaseWindowWrapper<SettingsWindow> {
public:
    static constexpr float kVolumeStep = 0.1f;  // one press of "-" or "+"
    // The card's layout: its title band down to the first row, one row, the statistics
    // button's band; the card stays below the HUD's band of the 960-high screen.
    static constexpr float kHeaderHeight = 77;
    static constexpr float kRowStep = 66;
    static constexpr float kFooterHeight = 104;
    static constexpr float kScreenHalf = 480;
    static constexpr float kHudBand = 170;

    void OnPreOpen() override;
    void InitMsg() override;

    // Writes every row's current state into its labels.
    void Refresh();

private:
    void Layout();
};

}  // namespace Tandem
