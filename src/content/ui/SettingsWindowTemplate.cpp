/*
 * Builds the settings pop-up and registers the builder under kPath. Build stacks rows on the card
 * by index, and both row kinds go through Row, which draws the background and the name and returns
 * the transform that the controls are attached to. Horizontal positions are worked out from the
 * row's centre, so a change to a width constant moves the neighbouring controls and resizes the
 * label. The window component is added last, when the rows and buttons exist.
 */
#include "content/ui/SettingsWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/settings/SettingsWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr float kRowHeight = 58;
// Row height plus a gap of 8.
constexpr float kRowStep = 66;
constexpr float kRowWidth = 476;
constexpr Vector2 kCardSize{500, 680};
constexpr float kFirstRowY = kCardSize.y * 0.5f - 110;  // below the title band
constexpr float kControlHeight = 46;
constexpr float kEdge = 12;  // row edge to its outer controls

// A row `name` at `index` from the top, with the setting's name on its left, `labelWidth` wide.
Platform::Transform* Row(Platform::Transform* card, const std::string& name, int index,
                         const std::string& label, float labelWidth) {
    // Indices count down from the top: index 0 is at 340 - 110 = 230 and index 1 at 230 - 66 =
    // 164. Two rows with the same index would cover each other.
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    Platform::UiImage* row =
        UiStyle::Box(name, card, UiStyle::kRow, {kRowWidth, kRowHeight}, {0, y});
    // The background is not a pointer target; presses are for the buttons placed on it.
    row->SetRaycastTarget(false);
    Platform::Text* text = UiStyle::Caption(
        "Name", &row->transform(), label, UiStyle::kBodyFont, {labelWidth, kRowHeight - 8},
        {-kRowWidth * 0.5f + kEdge + labelWidth * 0.5f, 0}, UiStyle::kText);
    text->SetAlignment(Platform::TextAlign::Left);
    return &row->transform();
}

// A setting with one button that shows its state and changes it.
void ChoiceRow(Platform::Transform* card, const std::string& name, int index,
               const std::string& label) {
    constexpr float kButtonWidth = 210;
    // Three edges are taken off: left of the label, between label and button, and right of the
    // button. That leaves 476 - 210 - 36 = 230, so the label spans -226 to 4 and the button 16 to
    // 226.
    Platform::Transform* row = Row(card, name, index, label, kRowWidth - kButtonWidth - 3 * kEdge);
    UiStyle::Button("btnToggle", row, UiStyle::ButtonKind::Secondary,
                    {kButtonWidth, kControlHeight},
                    {kRowWidth * 0.5f - kEdge - kButtonWidth * 0.5f, 0}, "", 26);
}

// On/off and a volume in tenths: "-", the percentage, "+".
void VolumeRow(Platform::Transform* card, const std::string& name, int index,
               const std::string& label) {
    constexpr float kStep = 46;
    constexpr float kValue = 74;
    constexpr float kToggle = 90;
    constexpr float kGap = 6;
    // The controls are laid out from the right edge inwards, each centre derived from the one
    // before, so this order matters. The centres come to 203 for "+", 137 for the percentage, 71
    // for "-" and -9 for the toggle.
    const float up = kRowWidth * 0.5f - kEdge - kStep * 0.5f;
    const float value = up - kStep * 0.5f - kGap - kValue * 0.5f;
    const float down = value - kValue * 0.5f - kGap - kStep * 0.5f;
    const float toggle = down - kStep * 0.5f - 2 * kGap - kToggle * 0.5f;
    // The label gets what remains between the left edge and the toggle: -54 - (-226) - 6 = 166.
    // Widening any control shrinks it.
    const float labelWidth = (toggle - kToggle * 0.5f) - (-kRowWidth * 0.5f + kEdge) - kGap;
    Platform::Transform* row = Row(card, name, index, label, labelWidth);
    // ChoiceRow uses the same button name, so the row's own name is what tells one toggle from
    // another.
    UiStyle::Button("btnToggle", row, UiStyle::ButtonKind::Secondary, {kToggle, kControlHeight},
                    {toggle, 0}, "", 26);
    UiStyle::Button("btnDown", row, UiStyle::ButtonKind::Secondary, {kStep, kControlHeight},
                    {down, 0}, "-", 30);
    UiStyle::Caption("txtVolume", row, "100%", UiStyle::kBodyFont, {kValue, kControlHeight},
                     {value, 0}, UiStyle::kText);
    UiStyle::Button("btnUp", row, UiStyle::ButtonKind::Secondary, {kStep, kControlHeight}, {up, 0},
                    "+", 30);
}

}  // namespace

Platform::GameObject* SettingsWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("SettingsWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize)->transform();
    UiStyle::Title(card, "SETTINGS");
    UiStyle::CloseButton(card);
    VolumeRow(card, "RowSound", 0, "Sound effects");
    VolumeRow(card, "RowMusic", 1, "Music");
    ChoiceRow(card, "RowVibration", 2, "Vibration");
    ChoiceRow(card, "RowNotation", 3, "Numbers");
    ChoiceRow(card, "RowTextSize", 4, "Text size");
    ChoiceRow(card, "RowMotion", 5, "Reduced motion");
    ChoiceRow(card, "RowWindow", 6, "Window");
    ChoiceRow(card, "RowBackups", 7, "Backups");
    ChoiceRow(card, "RowTransfer", 8, "Export / Import");
    UiStyle::Button("btnStats", card, UiStyle::ButtonKind::Primary, {300, 64},
                    {0, -kCardSize.y * 0.5f + 52}, "STATISTICS", UiStyle::kButtonFont);

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::SettingsWindow>();
    return win;
}

void SettingsWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
