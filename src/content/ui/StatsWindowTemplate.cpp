/*
 * Builds the statistics pop-up and registers the builder under kPath. The number of rows comes
 * from the window class, and each row gets an empty name and an empty value, so the figures are
 * not set here. The window component is added after the rows exist.
 */
#include "content/ui/StatsWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/settings/StatsWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{480, 630};
constexpr float kRowWidth = 440;
constexpr float kRowHeight = 46;
constexpr float kRowStep = 52;
// The first row is at 315 - 104 = 211. Ten rows end at 211 - 468 - 23 = -280, inside the card's
// lower edge at -315; an eleventh would reach -332.
constexpr float kFirstRowY = kCardSize.y * 0.5f - 104;
constexpr float kEdge = 14;

}  // namespace

Platform::GameObject* StatsWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("StatsWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize)->transform();
    UiStyle::Title(card, "STATISTICS", "Title", 36);
    UiStyle::CloseButton(card);
    // Two equal columns with an edge left, between and right: (440 - 42) / 2 = 199. Names span
    // -206 to -7 and values 7 to 206.
    constexpr float kHalf = (kRowWidth - 3 * kEdge) * 0.5f;
    for (int i = 0; i < Tandem::StatsWindow::kRowCount; ++i) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        // Names count from zero, "Row0" first, in step with the index.
        Platform::UiImage* row = UiStyle::Box("Row" + std::to_string(i), card, UiStyle::kRow,
                                              {kRowWidth, kRowHeight}, {0, y});
        row->SetRaycastTarget(false);
        Platform::Text* name =
            UiStyle::Caption("Name", &row->transform(), "", UiStyle::kBodyFont, {kHalf, kRowHeight},
                             {-kRowWidth * 0.5f + kEdge + kHalf * 0.5f, 0}, UiStyle::kTextDim);
        name->SetAlignment(Platform::TextAlign::Left);
        Platform::Text* value = UiStyle::Caption(
            "Value", &row->transform(), "", UiStyle::kBodyFont, {kHalf, kRowHeight},
            {kRowWidth * 0.5f - kEdge - kHalf * 0.5f, 0}, UiStyle::kCoin);
        value->SetAlignment(Platform::TextAlign::Right);
    }

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::StatsWindow>();
    return win;
}

void StatsWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
