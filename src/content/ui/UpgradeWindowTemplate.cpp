/*
 * Builds the object tree of the upgrade window in code and registers the builder under its path.
 * Build makes the window, its card, two tabs and two panels; each panel's list gets a factory that
 * calls BuildRow, which in turn uses RowInfo and RowButtons. One flag, `diamonds`, runs from Build
 * through Panel to the price button and is all that sets the two kinds of row apart. Texts start
 * as placeholders, and the underlines, covers, video button and badge start hidden. Objects are
 * known by name, so renaming one breaks lookups that use the old name.
 */
#include "content/ui/UpgradeWindowTemplate.h"

#include <string>

#include "content/ui/CurrencyIcon.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/VideoButton.h"
#include "ui/base/WindowInfo.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Color;
using Platform::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCardSize{500, UiStyle::kMaxCardHeight};
// A tab is 64 high, so its lower edge lies 110 + 32 = 142 below the card's top.
constexpr float kTabY = kCardSize.y * 0.5f - 110;      // below the title
// The width repeats kRowWidth as a plain number; change both together.
constexpr Vector2 kPanelSize{460, kCardSize.y - 172};  // as wide as a row; below the tabs
// Leaves 12 units under the panel. The card height cancels out: 12 - 172 / 2 = -74 for any height.
// The panel's top is then 160 below the card's top, 18 under the tabs.
constexpr float kPanelY = -kCardSize.y * 0.5f + 12 + kPanelSize.y * 0.5f;
constexpr Color kTabColor{0.24f, 0.27f, 0.40f, 1.f};
constexpr Color kGreyOut{0.12f, 0.13f, 0.18f, 0.75f};  // over a button out of reach
constexpr Color kLockCover{0.05f, 0.06f, 0.10f, 0.80f};

// Positions count from the label's centre, so the left edge is x - width / 2.
Platform::Text* LeftLabel(const std::string& name, Platform::Transform* parent,
                          const std::string& text, float fontSize, Vector2 size, Vector2 position) {
    Platform::Text* label = UiStyle::Label(name, parent, text, fontSize, size, position);
    label->SetAlignment(Platform::TextAlign::Left);
    return label;
}

// Icon, name, level, description and the progress bar.
void RowInfo(Platform::Transform* bg) {
    // The icon spans -220 to -136. The name starts at -46 - 80 = -126, and the description and bar
    // at -11 - 115 = -126. A new width therefore needs a new x to keep that edge.
    Parts::Deco("icon", bg, Parts::kCard, {84, 84}, {-178, 0});
    // The texts and the bar share a left edge right of the icon and end before the buttons.
    LeftLabel("txtName", bg, "", 24, {160, 34}, {-46, 36});
    // Ends at 80 + 28 = 108, just short of the price button, which starts at 166 - 56 = 110.
    Platform::Text* lv = LeftLabel("txtLv", bg, "LV 0", UiStyle::kSmallFont, {56, 30}, {80, 36});
    lv->SetColor(UiStyle::kCoin);
    Platform::Text* desc = LeftLabel("txtDesc", bg, "", 17, {230, 28}, {-11, 4});
    desc->SetColor(UiStyle::kTextDim);

    // ProgressBar returns an object inside the bar, so Parent() is taken to place the bar as a
    // whole and to hang the text on it.
    Platform::Transform* bar = UiStyle::ProgressBar("fillBg", bg, {230, 24})->transform().Parent();
    UiStyle::Place(&bar->gameObject(), kCentre, kCentre, {230, 24}, {-11, -34});
    UiStyle::Label("Text", bar, "", 18, {230, 24});
}

// The price button (with its grey cover), the free-level button and the MAX badge.
void RowButtons(Platform::Transform* bg, bool diamonds) {
    Platform::GameObject* btns = Platform::UiFactory::CreateRect("Btns", bg);
    UiStyle::Place(btns, kCentre, kCentre, {120, 120}, {166, 0});
    Platform::Transform* b = &btns->transform();

    Parts::Button("btnUpgrade", b, UiStyle::kAccent, kCentre, kCentre, {112, 62}, {0, 16}, "", 24);
    // Found by name, so this string must match the one passed to Parts::Button.
    Platform::Transform* up = b->Find("btnUpgrade");
    Platform::UiImage* unit = Parts::Deco(
        "ImgCost", up, diamonds ? UiStyle::kDiamond : UiStyle::kCoin, {20, 20}, {-38, 0});
    // A turned square stands for the gem while there is no picture.
    CurrencyIcon::Show(unit, diamonds ? Tandem::CurrencyType::Diamond : Tandem::CurrencyType::Cash);
    // Tested after CurrencyIcon::Show, so that a gem with a picture stays upright.
    if (diamonds && unit->GetSprite().Empty()) unit->transform().SetLocalEulerAngles({0, 0, 45});
    // Spans -28 to 52 and so begins exactly where the 20-wide currency icon ends.
    UiStyle::Label("txtCount", up, "0", 24, {80, 40}, {12, 0});
    // Added last, so it lies over both the icon and the price.
    Platform::UiImage* grey = Parts::Deco("unactive", up, kGreyOut, {112, 62});
    UiStyle::Fill(&grey->gameObject());
    grey->gameObject().SetActive(false);

    // Reaches up to -22, while the price button ends at 16 - 31 = -15, which leaves a gap of 7.
    Parts::Button("btnAds", b, UiStyle::kAdBadge, kCentre, kCentre, {112, 32}, {0, -38}, "", 18);
    UiStyle::Label("Text", b->Find("btnAds"), "level+1", 18, {112, 32});
    b->Find("btnAds")->gameObject().AddComponent<Tandem::VideoButton>();
    b->Find("btnAds")->gameObject().SetActive(false);

    // Covers the same spot as the price button (Btns at 166, button at 16) but hangs on the row's
    // background, so it can show while Btns is switched off.
    Platform::UiImage* over = Parts::Deco("over", bg, UiStyle::kCoin, {112, 62}, {166, 16});
    Platform::Text* max = UiStyle::Label("Text", &over->transform(), "MAX", 28, {112, 62});
    max->SetColor(UiStyle::kPanel);
    over->gameObject().SetActive(false);
}

// A tab button with the underline that marks the chosen tab.
void Tab(const std::string& name, Platform::Transform* card, const std::string& label, float x) {
    // With x at -116 and 116 the tabs span -230 to -2 and 2 to 230, together as wide as the panel.
    Parts::Button(name, card, kTabColor, kCentre, kCentre, {228, 64}, {x, kTabY}, label, 28);
    Platform::UiImage* line =
        Parts::Deco("Selected", card->Find(name), UiStyle::kCoin, {228, 6}, {0, -29});
    // Neither tab starts out marked; the choice is left to the window's logic.
    line->gameObject().SetActive(false);
}

// A tab's panel with its scrolling list of rows.
void Panel(const std::string& name, Platform::Transform* card, bool diamonds) {
    Platform::GameObject* panel = Platform::UiFactory::CreateRect(name, card);
    UiStyle::Place(panel, kCentre, kCentre, kPanelSize, {0, kPanelY});
    Platform::ScrollRect* scroll =
        Platform::UiFactory::CreateScrollView("panel", &panel->transform());
    UiStyle::Fill(&scroll->gameObject());
    scroll->SetHorizontal(false);
    auto* list = scroll->gameObject().AddComponent<Platform::CircularScrollList>();
    // Must agree with the size BuildRow gives a row; with the spacing, rows repeat every 120 + 10
    // = 130 units.
    list->SetCellSize({UpgradeWindowTemplate::kRowWidth, UpgradeWindowTemplate::kRowHeight});
    list->SetSpacing({0, UpgradeWindowTemplate::kRowSpacing});
    list->SetPadding(10);
    // `diamonds` is captured by value, since a reference would dangle once Panel has returned.
    list->SetCellFactory([diamonds](Platform::Transform* parent) {
        return UpgradeWindowTemplate::BuildRow(parent, diamonds);
    });
}

}  // namespace

Platform::GameObject* UpgradeWindowTemplate::BuildRow(Platform::Transform* parent, bool diamonds) {
    Platform::GameObject* row = Platform::UiFactory::CreateRect("upgrade", parent);
    UiStyle::Place(row, {0, 1}, {0, 1}, {kRowWidth, kRowHeight}, {0, 0});
    Platform::UiImage* bg =
        UiStyle::Box("BG", &row->transform(), Parts::kCard, {kRowWidth, kRowHeight});
    UiStyle::Fill(&bg->gameObject());
    bg->SetColor({0.14f, 0.16f, 0.26f, 1.f});
    RowInfo(&bg->transform());
    RowButtons(&bg->transform(), diamonds);

    // Shares the name "unactive" with the grey cover inside btnUpgrade, so look it up from the row
    // itself. It comes after BG in order to cover the whole row.
    Platform::UiImage* lock =
        UiStyle::Box("unactive", &row->transform(), kLockCover, {kRowWidth, kRowHeight});
    UiStyle::Fill(&lock->gameObject());
    UiStyle::Label("Text", &lock->transform(), "LOCKED", 30, {kRowWidth, kRowHeight});
    lock->gameObject().SetActive(false);
    return row;
}

Platform::GameObject* UpgradeWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("UpgradeWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Card("BG", &root->transform(), kCardSize, {0, UiStyle::CardY(kCardSize.y)});
    Platform::Transform* card = &bg->transform();

    UiStyle::Title(card, "UPGRADES");
    UiStyle::CloseButton(card, "btnClose", "Label");
    Tab("btnCommon", card, "COMMON", -116);
    Tab("btnEpic", card, "EPIC", 116);
    Panel("Common", card, false);
    Panel("Epic", card, true);

    Parts::PopupInfo(win);
    // Added once the tree is complete, so the component finds all its children in place from the
    // start.
    win->AddComponent<Tandem::UpgradeWindow>();
    return win;
}

void UpgradeWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
