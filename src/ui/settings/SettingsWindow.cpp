/*
 * Shows the settings as rows of buttons and labels and sends each press to SettingsMgr. A press
 * does not touch its own label: the manager's change notice calls Refresh, which rewrites the
 * labels, so changes made elsewhere show up too. Before each opening the window-mode row is shown
 * or hidden, then the card is laid out around the rows that remain, and then the labels are
 * written.
 */
#include "ui/settings/SettingsWindow.h"

#include <cmath>
#include <vector>

#include "economy/Util.h"
#include "meta/settings/SettingsMgr.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"
#include "ui/recovery/ExportImportWindow.h"
#include "ui/recovery/RecoveryWindow.h"
#include "ui/settings/StatsWindow.h"

namespace Tandem {
namespace {

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

std::string Percent(float volume) {
    // Rounds to the nearest whole percent, since cutting off would show a volume slightly under
    // its step one too low: 0.7996 gives 79.96 and reads 80%, not 79%.
    return std::to_string(static_cast<int>(std::lround(volume * 100.f))) + "%";
}

// The label is a sample number written in the chosen style, not the style's name.
const char* NotationLabel(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Scientific:
            return "1.23e45";
        case NumberNotation::Engineering:
            return "12.3e6";
        case NumberNotation::Short:
            break;
    }
    return "1.23K";
}

// One button goes round the styles: Short, Scientific, Engineering and back to Short. A value
// outside the enum also leads to Short.
NumberNotation NextNotation(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Short:
            return NumberNotation::Scientific;
        case NumberNotation::Scientific:
            return NumberNotation::Engineering;
        case NumberNotation::Engineering:
            break;
    }
    return NumberNotation::Short;
}

}  // namespace

void SettingsWindow::OnPreOpen() {
    // The window mode is a desktop's: a phone or a headless run has no switch to offer.
    if (Platform::Transform* row = transform().Find("Root/BG/RowWindow")) {
        // This must come before Layout, which counts only active rows; the other way round the
        // card would be sized for the row's former state.
        row->gameObject().SetActive(Platform::Screen::CanSwitchFullscreen());
    }
    Layout();
    Refresh();
}

// Stacks the shown rows from the top, the statistics button under them, and fits the card
// around them: a hidden row leaves no gap.
void SettingsWindow::Layout() {
    Platform::Transform* card = transform().Find("Root/BG");
    auto* cardRect = card ? card->gameObject().GetComponent<Platform::RectTransform>() : nullptr;
    if (!cardRect) return;
    std::vector<Platform::RectTransform*> rows;
    for (int i = 0; i < card->ChildCount(); ++i) {
        Platform::GameObject& child = card->GetChild(i)->gameObject();
        // A prefix test: rfind from position 0 can match only at the start of the name. Rows are
        // stacked in child order, so moving a child in the asset moves its row.
        if (child.Name().rfind("Row", 0) != 0 || !child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<Platform::RectTransform>()) rows.push_back(rect);
    }
    // Nine rows give 77 + 66 * 9 + 104 = 775. Positions count from the card's centre with y
    // upwards, so the first row lies at 387.5 - 77 - 33 = 277.5 and the last at -250.5.
    const float height = kHeaderHeight + kRowStep * static_cast<float>(rows.size()) + kFooterHeight;
    float y = height * 0.5f - kHeaderHeight - kRowStep * 0.5f;
    for (Platform::RectTransform* row : rows) {
        row->SetAnchoredPosition({0, y});
        y -= kRowStep;
    }
    if (Platform::Transform* stats = card->Find("btnStats")) {
        if (auto* rect = stats->gameObject().GetComponent<Platform::RectTransform>()) {
            // Centres the button in the footer band: for a height of 775 that is -387.5 + 52 =
            // -335.5.
            rect->SetAnchoredPosition({0, -height * 0.5f + kFooterHeight * 0.5f});
        }
    }
    const Platform::Vector2 size = cardRect->SizeDelta();
    cardRect->SetSizeDelta({size.x, height});
    // A card up to 620 high stays centred. A taller one moves down until its top meets the lower
    // edge of the HUD's band: at 775 the offset is 480 - 170 - 387.5 = -77.5, which puts the top
    // at 310.
    cardRect->SetAnchoredPosition({0, kScreenHalf - kHudBand - height * 0.5f < 0
                                          ? kScreenHalf - kHudBand - height * 0.5f
                                          : 0});
}

void SettingsWindow::InitMsg() {
    // The lambdas below keep this plain pointer, so the manager has to outlive the bindings.
    SettingsMgr* s = SettingsMgr::Instance();
    if (!s) return;
    Bind("Root/BG/RowSound/btnToggle", [s] { s->SetSound(!s->SoundOn()); });
    // The volume is not clamped here: a press of "+" at 1.0 passes 1.1, so keeping the range is up
    // to the setter.
    Bind("Root/BG/RowSound/btnDown", [s] { s->SetSoundVolume(s->SoundVolume() - kVolumeStep); });
    Bind("Root/BG/RowSound/btnUp", [s] { s->SetSoundVolume(s->SoundVolume() + kVolumeStep); });
    Bind("Root/BG/RowMusic/btnToggle", [s] { s->SetMusic(!s->MusicOn()); });
    Bind("Root/BG/RowMusic/btnDown", [s] { s->SetMusicVolume(s->MusicVolume() - kVolumeStep); });
    Bind("Root/BG/RowMusic/btnUp", [s] { s->SetMusicVolume(s->MusicVolume() + kVolumeStep); });
    Bind("Root/BG/RowVibration/btnToggle", [s] { s->SetVibration(!s->VibrationOn()); });
    Bind("Root/BG/RowNotation/btnToggle", [s] { s->SetNotation(NextNotation(s->Notation())); });
    Bind("Root/BG/RowTextSize/btnToggle", [s] { s->SetTextSize(s->NextTextSize()); });
    Bind("Root/BG/RowMotion/btnToggle", [s] { s->SetReducedMotion(!s->ReducedMotion()); });
    Bind("Root/BG/RowWindow/btnToggle", [s] { s->SetFullscreen(!s->Fullscreen()); });
    Bind("Root/BG/RowBackups/btnToggle",
         [] { RecoveryWindow::Show(RecoveryWindow::Use::Settings); });
    Bind("Root/BG/RowTransfer/btnToggle",
         [] { WindowMgr::Instance().OpenWindow<ExportImportWindow>(); });
    Bind("Root/BG/btnStats", [] { WindowMgr::Instance().OpenWindow<StatsWindow>(); });
    Bind("Root/BG/btnClose", [this] { CloseWindow(); });
    Platform::Handle<SettingsWindow> self(this);
    // The notice names the setting that changed, but Refresh is cheap enough in scope to rewrite
    // all the labels whichever it was.
    mWhileOpen += s->OnChange.Add([self](SettingsMgr::Setting) {
        if (SettingsWindow* w = self.Get()) w->Refresh();
    });
}

void SettingsWindow::Refresh() {
    const SettingsMgr* s = SettingsMgr::Find();
    if (!s) return;
    SetLabel("Root/BG/RowSound/btnToggle/Text", OnOff(s->SoundOn()));
    SetLabel("Root/BG/RowSound/txtVolume", Percent(s->SoundVolume()));
    SetLabel("Root/BG/RowMusic/btnToggle/Text", OnOff(s->MusicOn()));
    SetLabel("Root/BG/RowMusic/txtVolume", Percent(s->MusicVolume()));
    SetLabel("Root/BG/RowVibration/btnToggle/Text", OnOff(s->VibrationOn()));
    SetLabel("Root/BG/RowNotation/btnToggle/Text", NotationLabel(s->Notation()));
    SetLabel("Root/BG/RowTextSize/btnToggle/Text", std::to_string(s->TextSize()) + "%");
    SetLabel("Root/BG/RowMotion/btnToggle/Text", OnOff(s->ReducedMotion()));
    SetLabel("Root/BG/RowWindow/btnToggle/Text", s->Fullscreen() ? "FULLSCREEN" : "WINDOWED");
    SetLabel("Root/BG/RowBackups/btnToggle/Text", "OPEN");
    SetLabel("Root/BG/RowTransfer/btnToggle/Text", "OPEN");
}

}  // namespace Tandem
