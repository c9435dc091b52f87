/*
 * Builds the mission panel and, as a second template, one row of its list. BuildItem makes a fixed
 * outer rectangle with a movable body inside, fills the body through ProgressBar, RewardTag and
 * Buttons, and stores the parts in the row's MissionItemView. Build places one such row in a
 * clipped list and gives MissionWindow the row's path and the distance between rows. Register has
 * to store both templates, since the window knows the row by path.
 */
#include "content/ui/MissionWindowTemplate.h"

#include "content/ui/CurrencyIcon.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/VideoButton.h"
#include "ui/base/ZrButton.h"
#include "ui/missions/MissionItemView.h"
#include "ui/missions/MissionWindow.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;

constexpr Vector2 kPanelSize{500, 600};
constexpr Vector2 kListSize{470, 480};  // three rows
constexpr Vector2 kItemSize{460, 140};
// 140 for the row and 16 for the gap. With the first row 6 below the list's top, three rows end at
// 6 + 2 * 156 + 140 = 458, inside the list's 480.
constexpr float kItemStep = 156;  // row height and the gap below it
// The list reaches from 200 down to 200 - 480 = -280, which is 20 above the panel's lower edge at
// -300.
constexpr float kListTop = 200;   // the list's top edge above the panel centre
constexpr Vector2 kBarSize{250, 20};
constexpr Vector2 kButtonSize{136, 64};

// The progress bar: a dark track with a left-to-right fill.
Platform::UiImage* ProgressBar(Platform::Transform* body) {
    Platform::UiImage* fill = UiStyle::ProgressBar("fillBg", body, kBarSize);
    // The helper returns the fill, but it is the track around it that has to be placed; moving the
    // fill would pull it out of its track.
    UiStyle::Place(fill->transform().Parent()->gameObject().GetComponent<Platform::RectTransform>(),
                   {0, 0}, {0, 0}, kBarSize, {18, 24});
    return fill;
}

// Continues the bar's line along the row's lower edge: the bar ends at x = 18 + 250 = 268, the
// coin covers 280 to 306 and the amount starts at 312.
void RewardTag(Platform::Transform* body, Tandem::MissionItemView* view) {
    Platform::UiImage* coin = Parts::Deco("imgCoin", body, UiStyle::kCoin, {26, 26});
    CurrencyIcon::Show(coin, Tandem::CurrencyType::Cash);
    UiStyle::Place(&coin->gameObject(), {0, 0}, {0, 0}, {26, 26}, {280, 22});
    Platform::Text* reward = UiStyle::Label("txtReward", body, "0", 26, {110, 30});
    UiStyle::Place(&reward->gameObject(), {0, 0}, {0, 0}, {110, 30}, {312, 20});
    reward->SetAlignment(Platform::TextAlign::Left);
    reward->SetColor(UiStyle::kCoin);
    view->txtReward = reward;
}

// Both buttons take the same corner, so one at most may be active; a new row starts with CLAIM on
// and SKIP off.
void Buttons(Platform::Transform* body, Tandem::MissionItemView* view) {
    view->btnComplete = Parts::Button("btnComplete", body, UiStyle::kAccent, {1, 1}, {1, 1},
                                      kButtonSize, {-14, -14}, "CLAIM", 28);
    Tandem::ZrButton* skip = Parts::Button("btnSkip", body, UiStyle::kAdBadge, {1, 1}, {1, 1},
                                           kButtonSize, {-14, -14}, "SKIP", 28);
    // The label rises above the video badge on the button's lower edge.
    if (Platform::Transform* label = skip->transform().Find("Label")) {
        // The label's box is 16 shorter and raised by half of that, so its top stays on the
        // button's top edge and the lowest 16 units are left to the badge.
        UiStyle::Place(&label->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                       {kButtonSize.x, kButtonSize.y - 16}, {0, 8});
    }
    Platform::UiImage* badge =
        UiStyle::VideoBadge("Badge", &skip->transform(), {}, "Text", UiStyle::kPanel);
    // Anchored to the lower edge by its own centre, so half of the badge hangs below the button.
    UiStyle::Place(&badge->gameObject(), {0.5f, 0}, {0.5f, 0.5f}, UiStyle::kBadgeSize, {0, 0});
    skip->gameObject().SetActive(false);
    view->btnSkip = skip;
    skip->gameObject().AddComponent<Tandem::VideoButton>();
}

}  // namespace

Platform::GameObject* MissionWindowTemplate::BuildItem(Platform::Transform* parent) {
    Platform::GameObject* item = Platform::UiFactory::CreateRect("MissionItem", parent);
    // Centred pivot: the body's resting local position is the origin, where it slides from.
    UiStyle::Place(item, {0.5f, 1}, {0.5f, 0.5f}, kItemSize, {0, -kItemSize.y / 2});
    auto* view = item->AddComponent<Tandem::MissionItemView>();

    // All visible parts go under this body, so moving it slides the whole row while the outer
    // rectangle keeps the row's place in the list.
    Platform::UiImage* body = UiStyle::Box("BG", &item->transform(), UiStyle::kRow, kItemSize);
    Platform::Transform* b = &body->transform();
    view->bg = body->gameObject().GetComponent<Platform::RectTransform>();
    Platform::Text* desc = UiStyle::Label("txtDesc", b, "", 26, {290, 60});
    // Runs from x = 18 to 308, just short of the buttons, which start at 460 - 14 - 136 = 310.
    UiStyle::Place(&desc->gameObject(), {0, 1}, {0, 1}, {290, 60}, {18, -14});
    desc->SetAlignment(Platform::TextAlign::Left);
    view->txtDesc = desc;
    view->imgFill = ProgressBar(b);
    // The count on the bar: "1/2".
    Platform::Transform* track = view->imgFill.Get()->transform().Parent();
    // Added to the track after the fill, so the count is drawn over the bar, and stretched to the
    // track so that it stays centred however far the fill has come.
    Platform::Text* count = UiStyle::Caption("txtFill", track, "", 18, {kBarSize.x, 24}, {});
    UiStyle::Fill(&count->gameObject());
    view->txtFill = count;
    RewardTag(b, view);
    Buttons(b, view);
    return item;
}

Platform::GameObject* MissionWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("MissionWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* panel =
        UiStyle::Card("BG", &root->transform(), kPanelSize, {0, UiStyle::CardY(kPanelSize.y)});
    Platform::Transform* p = &panel->transform();
    UiStyle::Title(p, "MISSIONS");
    UiStyle::CloseButton(p, "btnClose", "Label");

    // The list clips the rows as they slide out of and into the panel.
    Platform::GameObject* list = Platform::UiFactory::CreateRect("Missions", p);
    UiStyle::Place(list, {0.5f, 0.5f}, {0.5f, 1}, kListSize, {0, kListTop});
    // Needed because the body moves sideways beyond the row; without the mask it would show
    // outside the panel.
    list->AddComponent<Platform::RectMask>();
    Platform::GameObject* model = BuildItem(&list->transform());
    // Replaces the position set in BuildItem: the pivot is the row's centre, so -6 - 70 = -76
    // leaves 6 units between the list's top and the row.
    UiStyle::Place(model, {0.5f, 1}, {0.5f, 0.5f}, kItemSize, {0, -6 - kItemSize.y / 2});

    Parts::PopupInfo(win);
    auto* window = win->AddComponent<Tandem::MissionWindow>();
    // Has to be the path that Register ties to BuildItem.
    window->mItemPath = kItemPath;
    window->mItemStep = kItemStep;
    return win;
}

void MissionWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
    Platform::Templates::Register(kItemPath, BuildItem);
}

}  // namespace Pylon
