/*
 * Builds the achievement window and its list row as trees of widgets, and registers each builder
 * under its own path. Build makes the card, then the scroll list, then the completion panel, and
 * attaches the AchievementWindow component once all of these exist. The list is given the row's
 * path rather than a row, so Register has to supply both entries. Texts start empty or as
 * placeholders, and the DONE mark and the completion panel start hidden.
 */
#include "content/ui/AchievementWindowTemplate.h"

#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/achievements/AchievementWindow.h"
#include "ui/base/ZrButton.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;

constexpr Vector2 kPanelSize{500, UiStyle::kMaxCardHeight};
// The widths nest: 460 for a row inside 470 for the scroll inside 500 for the panel. Four rows
// with three gaps of 10 take 630 of the 660 height.
constexpr Vector2 kScrollSize{470, 660};
constexpr Vector2 kItemSize{460, 150};
constexpr Vector2 kBarSize{260, 26};
constexpr Vector2 kGetSize{120, 60};
constexpr Vector2 kTipPanelSize{420, 260};

// Placed by its top-left corner against the parent's, so a position counts right and, with a
// negative y, down from there.
Platform::Text* LeftLabel(const char* name, Platform::Transform* parent, float size, Vector2 box,
                          Vector2 position) {
    Platform::Text* label = UiStyle::Label(name, parent, "", size, box);
    UiStyle::Place(&label->gameObject(), {0, 1}, {0, 1}, box, position);
    label->SetAlignment(Platform::TextAlign::Left);
    return label;
}

void CountBar(Platform::Transform* body) {
    // ProgressBar hands back the fill, so the track is its parent. Placing the track moves the
    // whole bar, whose right end is at 18 + 260 = 278, short of the GET button that begins at 460
    // - 16 - 120 = 324.
    Platform::Transform* track =
        UiStyle::ProgressBar("fillBg", body, kBarSize)->transform().Parent();
    UiStyle::Place(&track->gameObject(), {0, 0}, {0, 0}, kBarSize, {18, 20});
    Platform::Text* count = UiStyle::Label("Text", track, "0/0", 18, kBarSize);
    UiStyle::Fill(&count->gameObject());
}

// GET, dimmed by its "unActive" cover until the target is reached; DONE once claimed.
void Claim(Platform::Transform* body) {
    Tandem::ZrButton* get = Parts::Button("btnGet", body, UiStyle::kAccent, {1, 0}, {1, 0},
                                          kGetSize, {-16, 16}, "GET", 28);
    // The cover only dims: as a Deco it takes no pointer hits, so by itself it does not stop a
    // press on the button below.
    Platform::UiImage* cover =
        Parts::Deco("unActive", &get->transform(), {0.f, 0.f, 0.f, 0.5f}, kGetSize);
    UiStyle::Fill(&cover->gameObject());
    // A sibling of btnGet in the same rectangle, not its child, so either one can be hidden
    // without the other.
    Platform::UiImage* done = Parts::Deco("imgComplete", body, UiStyle::kCoin, kGetSize);
    UiStyle::Place(&done->gameObject(), {1, 0}, {1, 0}, kGetSize, {-16, 16});
    Platform::Text* mark = UiStyle::Label("Text", &done->transform(), "DONE", 26, kGetSize);
    mark->SetColor(UiStyle::kScreen);
    done->gameObject().SetActive(false);
}

// Hangs on the window's Root instead of the card, so that its dimmer spans the whole window and
// not just the panel.
void CompletePanel(Platform::Transform* root) {
    Platform::GameObject* panel = Platform::UiFactory::CreateRect("Complete", root);
    UiStyle::Fill(panel);
    UiStyle::Fill(
        &UiStyle::Box("Dim", &panel->transform(), UiStyle::kBackdrop, {0, 0})->gameObject());
    Platform::UiImage* card = UiStyle::Card("Card", &panel->transform(), kTipPanelSize);
    UiStyle::Label("Title", &card->transform(), "ACHIEVEMENT!", 36, {380, 50}, {0, 80});
    // The tip and the button are children of "Complete", not of "Card": moving or resizing the
    // card leaves them where they are.
    Platform::Text* tip = UiStyle::Label("txtTip", &panel->transform(), "", 28, {380, 60}, {0, 10});
    tip->SetColor(UiStyle::kCoin);
    Parts::Button("btnOK", &panel->transform(), UiStyle::kAccent, {0.5f, 0.5f}, {0.5f, 0.5f},
                  {200, 70}, {0, -70}, "OK", 32);
    panel->SetActive(false);
}

}  // namespace

Platform::GameObject* AchievementWindowTemplate::BuildItem(Platform::Transform* parent) {
    Platform::GameObject* item = Platform::UiFactory::CreateRect("achievement", parent);
    UiStyle::Place(item, {0, 1}, {0, 1}, kItemSize, {0, 0});
    Platform::UiImage* body = UiStyle::ListRow("BG", &item->transform(), kItemSize);
    Platform::Transform* b = &body->transform();
    Platform::GameObject* top = Platform::UiFactory::CreateRect("Top", b);
    UiStyle::Fill(top);
    LeftLabel("txtReward", &top->transform(), 22, {300, 30}, {18, -12})->SetColor(UiStyle::kCoin);
    // The row's height is fully used: the reward line ends 42 below the top, this text runs from
    // 44 to 104, and the count bar's top edge is at 150 - 20 - 26 = 104. A taller text would run
    // into the bar.
    LeftLabel("txtDesc", b, 24, {290, 60}, {18, -44});
    CountBar(b);
    Claim(b);
    return item;
}

Platform::GameObject* AchievementWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("AchievementWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* panel =
        UiStyle::Card("BG", &root->transform(), kPanelSize, {0, UiStyle::CardY(kPanelSize.y)});
    Platform::Transform* p = &panel->transform();
    UiStyle::Title(p, "ACHIEVEMENTS", "Title", 38);
    UiStyle::CloseButton(p, "btnClose", "Label");

    Platform::GameObject* frame = Platform::UiFactory::CreateRect("achievementBg", p);
    UiStyle::Place(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, kScrollSize, {0, -40});
    Platform::ScrollRect* scroll =
        Platform::UiFactory::CreateScrollView("Scroll", &frame->transform());
    UiStyle::Fill(&scroll->gameObject());
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Platform::ScrollMovementType::Clamped);
    // The scrolled content carries the model row, hidden; the list builds its rows beside it.
    Platform::RectTransform* content = scroll->Content();
    content->gameObject().SetName("achievements");
    BuildItem(&content->transform())->SetActive(false);
    auto* list = scroll->gameObject().AddComponent<Platform::CircularScrollList>();
    // Rows are asked for by path, with the same builder as the hidden model row above, so both
    // have the same child names.
    list->SetCellTemplate(kItemPath);
    // Must equal the size BuildItem gives a row. With the spacing of 10, rows follow each other
    // every 160 units.
    list->SetCellSize(kItemSize);
    list->SetSpacing({0, 10});
    list->SetPadding(6);

    // Created after the panel under the same parent, so that it lies over the list when shown.
    CompletePanel(&root->transform());
    Parts::PopupInfo(win);
    win->AddComponent<Tandem::AchievementWindow>();
    return win;
}

void AchievementWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
    Platform::Templates::Register(kItemPath, BuildItem);
}

}  // namespace Pylon
