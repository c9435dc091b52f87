/*
 * Builds the backup page and registers the builder under kPath. An opaque background fills the
 * screen, while a centred page of fixed size holds the title, message, list, pager, status line
 * and bottom button. The rows are made once with empty texts, so paging means refilling the same
 * rows. The confirming question hangs on the window itself, beside the page, and the window
 * component is added last, when the whole tree exists.
 */
#include "content/ui/RecoveryWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/recovery/RecoveryWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kPage{540, 960};  // the reference screen the page keeps to
constexpr float kWidth = 500;       // rows, message and status
constexpr float kRowHeight = 100;
constexpr float kRowStep = 106;
// Row 0 spans 155 to 255, just under the message, whose box ends at 258. Row 4 ends at -269, above
// the pager's top at -275, so five rows fit and a sixth would run into the pager.
constexpr float kFirstRowY = 205;
constexpr Vector2 kRestoreSize{150, 60};
constexpr float kEdge = 12;

// Only the text inside the box is aligned left; the position is still the box's centre, so callers
// work out that centre themselves.
Platform::Text* LeftText(const std::string& name, Platform::Transform* parent,
                         const std::string& text, float font, Vector2 size, Vector2 at,
                         Platform::Color colour) {
    Platform::Text* label = UiStyle::Caption(name, parent, text, font, size, at, colour);
    label->SetAlignment(Platform::TextAlign::Left);
    return label;
}

// One backup: its level, coins and heroes over its date and play time, RESTORE on the right.
void BackupRow(Platform::Transform* list, int index) {
    // Rows go downwards from index 0: 205, 99, -7 and so on, with 106 - 100 = 6 between them.
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    Platform::UiImage* row = UiStyle::Box("Row" + std::to_string(index), list, UiStyle::kRow,
                                          {kWidth, kRowHeight}, {0, y});
    row->SetRaycastTarget(false);
    Platform::Transform* t = &row->transform();
    // Three edges are taken off: left of the text, between text and button, and right of the
    // button. That gives 500 - 150 - 36 = 314, centred at -81, so the text spans -238 to 76 and
    // the button starts at 88.
    const float textWidth = kWidth - kRestoreSize.x - 3 * kEdge;
    const float textX = -kWidth * 0.5f + kEdge + textWidth * 0.5f;
    LeftText("Level", t, "", UiStyle::kBodyFont, {textWidth, 34}, {textX, 28}, UiStyle::kText);
    LeftText("Detail", t, "", UiStyle::kSmallFont, {textWidth, 56}, {textX, -18},
             UiStyle::kTextDim);
    UiStyle::Button("btnRestore", t, UiStyle::ButtonKind::Primary, kRestoreSize,
                    {kWidth * 0.5f - kEdge - kRestoreSize.x * 0.5f, 0}, "RESTORE", 26);
}

}  // namespace

Platform::GameObject* RecoveryWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("RecoveryWindow", parent);
    // Opaque over the whole screen, whatever its shape: nothing of the game shows or takes a
    // touch behind it.
    UiStyle::Fill(
        &UiStyle::Box("Background", &win->transform(), UiStyle::kScreen, kPage)->gameObject());
    // The content hangs on this fixed rect and not on the filled background, so on a wider screen
    // the page keeps its size and stays centred.
    Platform::GameObject* root = Platform::UiFactory::CreateRect("Root", &win->transform());
    UiStyle::Place(root, kCentre, kCentre, kPage, {});
    Platform::Transform* page = &root->transform();

    Platform::Text* title =
        UiStyle::Caption("Title", page, "BACKUPS", UiStyle::kTitleFont,
                         {400, UiStyle::kTitleHeight}, {0, 420}, UiStyle::kCoin);
    title->SetRaycastTarget(false);
    Tandem::ZrButton* close =
        UiStyle::Button("btnClose", page, UiStyle::kQuiet, UiStyle::kCloseSize, {}, "X", 30);
    // Puts the button's right edge one margin inside the page, at the same height as the title.
    UiStyle::Place(&close->gameObject(), kCentre, kCentre, UiStyle::kCloseSize,
                   {kPage.x * 0.5f - UiStyle::kMargin - UiStyle::kCloseSize.x * 0.5f, 420});
    UiStyle::Caption("Message", page, "", UiStyle::kBodyFont, {kWidth, 120}, {0, 318},
                     UiStyle::kText);

    Platform::GameObject* list = Platform::UiFactory::CreateRect("List", page);
    UiStyle::Place(list, kCentre, kCentre, kPage, {});
    // The row names end in this index, from Row0 to kPageRows - 1, and no further rows are made
    // here.
    for (int i = 0; i < Tandem::RecoveryWindow::kPageRows; ++i) BackupRow(&list->transform(), i);
    // The note shares the list's area with the rows, and row 2, if there is one, lies at -7, so
    // the two should not show together.
    UiStyle::Body("Empty", &list->transform(), "No backups", {kWidth, 60}, {0, 0});

    Platform::GameObject* pager = Platform::UiFactory::CreateRect("Pager", page);
    UiStyle::Place(pager, kCentre, kCentre, {kWidth, 60}, {0, -305});
    // The captions imply a list with the newest backup first: btnPrev leads to newer ones and
    // btnNext to older ones.
    UiStyle::Button("btnPrev", &pager->transform(), UiStyle::ButtonKind::Secondary, {110, 52},
                    {-150, 0}, "NEWER", 22);
    UiStyle::Caption("Text", &pager->transform(), "1 / 1", UiStyle::kBodyFont, {150, 52}, {0, 0},
                     UiStyle::kTextDim);
    UiStyle::Button("btnNext", &pager->transform(), UiStyle::ButtonKind::Secondary, {110, 52},
                    {150, 0}, "OLDER", 22);

    UiStyle::Caption("Status", page, "", UiStyle::kSmallFont, {kWidth, 50}, {0, -356},
                     UiStyle::kTextDim);
    UiStyle::Button("btnGoOn", page, UiStyle::ButtonKind::Secondary, {320, 72}, {0, -418},
                    "START FRESH");
    UiStyle::Question(&win->transform(), "RESTORE?", "RESTORE");  // asked before a restore

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::System;
    info->openAnimType = Tandem::OpenAnimType::Alpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.2f;
    win->AddComponent<Tandem::RecoveryWindow>();
    return win;
}

void RecoveryWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
