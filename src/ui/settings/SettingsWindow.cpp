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
#include "ui/settings/StatsWindow.h"

namespace Tandem {
namespace {

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

std::string Percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100.f))) + "%";
}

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
        if (child.Name().rfind("Row", 0) != 0 || !child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<Platform::RectTransform>()) rows.push_back(rect);
    }
    const float height = kHeaderHeight + kRowStep * static_cast<float>(rows.size()) + kFooterHeight;
    float y = height * 0.5f - kHeaderHeight - kRowStep * 0.5f;
    for (Platform::RectTransform* row : rows) {
        row->SetAnchoredPosition({0, y});
        y -= kRowStep;
    }
    if (Platform::Transform* stats = card->Find("btnStats")) {
        if (auto* rect = stats->gameObject().GetComponent<Platform::RectTransform>()) {
            rect->SetAnchoredPosition({0, -height * 0.5f + kFooterHeight * 0.5f});
        }
    }
    const Platform::Vector2 size = cardRect->SizeDelta();
    cardRect->SetSizeDelta({size.x, height});
    cardRect->SetAnchoredPosition({0, kScreenHalf - kHudBand - height * 0.5f < 0
                                          ? kScreenHalf - kHudBand - height * 0.5f
                                          : 0});
}

void SettingsWindow::InitMsg() {
    SettingsMgr* s = SettingsMgr::Instance();
    if (!s) return;
    Bind("RowSound/btnToggle", [s] { s->SetSound(!s->SoundOn()); });
    Bind("RowSound/btnDown", [s] { s->SetSoundVolume(s->SoundVolume() - kVolumeStep); });
    Bind("RowSound/btnUp", [s] { s->SetSoundVolume(s->SoundVolume() + kVolumeStep); });
    Bind("RowMusic/btnToggle", [s] { s->SetMusic(!s->MusicOn()); });
    Bind("RowMusic/btnDown", [s] { s->SetMusicVolume(s->MusicVolume() - kVolumeStep); });
    Bind("RowMusic/btnUp", [s] { s->SetMusicVolume(s->MusicVolume() + kVolumeStep); });
    Bind("RowVibration/btnToggle", [s] { s->SetVibration(!s->VibrationOn()); });
    Bind("RowNotation/btnToggle", [s] { s->SetNotation(NextNotation(s->Notation())); });
    Bind("RowTextSize/btnToggle", [s] { s->SetTextSize(s->NextTextSize()); });
    Bind("RowMotion/btnToggle", [s] { s->SetReducedMotion(!s->ReducedMotion()); });
    Bind("RowWindow/btnToggle", [s] { s->SetFullscreen(!s->Fullscreen()); });
    Bind("btnStats", [] { WindowMgr::Instance().OpenWindow<StatsWindow>(); });
    Bind("btnClose", [this] { CloseWindow(); });
    Platform::Handle<SettingsWindow> self(this);
    mWhileOpen += s->OnChange.Add([self](SettingsMgr::Setting) {
        if (SettingsWindow* w = self.Get()) w->Refresh();
    });
}

void SettingsWindow::Refresh() {
    const SettingsMgr* s = SettingsMgr::Find();
    if (!s) return;
    SetLabel("RowSound/btnToggle/Text", OnOff(s->SoundOn()));
    SetLabel("RowSound/txtVolume", Percent(s->SoundVolume()));
    SetLabel("RowMusic/btnToggle/Text", OnOff(s->MusicOn()));
    SetLabel("RowMusic/txtVolume", Percent(s->MusicVolume()));
    SetLabel("RowVibration/btnToggle/Text", OnOff(s->VibrationOn()));
    SetLabel("RowNotation/btnToggle/Text", NotationLabel(s->Notation()));
    SetLabel("RowTextSize/btnToggle/Text", std::to_string(s->TextSize()) + "%");
    SetLabel("RowMotion/btnToggle/Text", OnOff(s->ReducedMotion()));
    SetLabel("RowWindow/btnToggle/Text", s->Fullscreen() ? "FULLSCREEN" : "WINDOWED");
}

std::string SettingsWindow::LabelOf(const std::string& path) const {
    const auto* text = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/" + path);
    return text ? text->GetText() : std::string();
}

void SettingsWindow::Bind(const std::string& path, std::function<void()> action) {
    ZrButton* button = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/" + path);
    if (!button) return;
    mWhileOpen += button->onClick().AddListener(std::move(action));
}

void SettingsWindow::SetLabel(const std::string& path, const std::string& text) {
    if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/" + path)) {
        label->SetText(text);
    }
}

}  // namespace Tandem
