/*
 * Builds the shop pop-up and its row, and registers each under its own path. Build places two
 * groups on the card, and Group puts a title above a list area and calls BuildItem for the row
 * inside it. The same BuildItem is registered under kItemPath, so the row in the lists and the
 * separate asset cannot differ. The window component is given that path and the row spacing, which
 * ties it to both registrations and to the row constants.
 */
#include "content/ui/ShopWindowTemplate.h"

#include <string>

#include "content/ui/CurrencyIcon.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/shop/ShopWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{500, UiStyle::kMaxCardHeight};
constexpr float kRowWidth = 460;
constexpr float kRowHeight = 66;  // eight rows and two titles fit the card
constexpr float kRowGap = 6;
constexpr float kGroupTitleHeight = 44;
constexpr Platform::Color kIconBack{0.26f, 0.30f, 0.46f, 1.f};

// The price button: the price ("txtCount") beside a diamond.
void BuyButton(Platform::Transform* row) {
    // Centred at 230 - 84 = 146, the button spans 76 to 216 and just clears the middle text, which
    // ends at 75.
    const Vector2 size{140, 64};
    Tandem::ZrButton* buy = UiStyle::Button("btnBuy", row, UiStyle::ButtonKind::Primary, size,
                                            {kRowWidth * 0.5f - 84, 0}, "");
    UiStyle::PriceTag(&buy->transform(), "Diamond", "txtCount", true, 28, 100, {0, 0}, "");
}

// A group: its title over a list area ("plane") holding the hidden template row ("item").
Platform::GameObject* Group(const std::string& name, Platform::Transform* card,
                            const std::string& title, int rows, float top) {
    // Each row brings its own gap, the last one too: four rows take 4 * 72 = 288, and the group
    // with its title 332.
    const float listHeight = rows * (kRowHeight + kRowGap);
    const float height = kGroupTitleHeight + listHeight;
    Platform::GameObject* group = Platform::UiFactory::CreateRect(name, card);
    // Anchored to the card's centre but with the pivot on the upper edge, so `top` is where the
    // group begins and it grows downwards.
    UiStyle::Place(group, {0.5f, 0.5f}, {0.5f, 1.f}, {kRowWidth, height}, {0, top});
    Platform::GameObject* head = Platform::UiFactory::CreateRect("title", &group->transform());
    UiStyle::Place(head, {0.5f, 1.f}, {0.5f, 1.f}, {kRowWidth, kGroupTitleHeight}, {0, 0});
    UiStyle::Caption("Text", &head->transform(), title, 28, {kRowWidth, kGroupTitleHeight}, {},
                     UiStyle::kCoin);
    Platform::GameObject* plane = Platform::UiFactory::CreateRect("plane", &group->transform());
    UiStyle::Place(plane, {0.5f, 1.f}, {0.5f, 1.f}, {kRowWidth, listHeight},
                   {0, -kGroupTitleHeight});
    ShopWindowTemplate::BuildItem(&plane->transform());
    return group;
}

}  // namespace

Platform::GameObject* ShopWindowTemplate::BuildItem(Platform::Transform* parent) {
    Platform::GameObject* item = Platform::UiFactory::CreateRect("item", parent);
    // Anchor and pivot are both at the top of the parent, so a row is moved down its list by a
    // negative y alone.
    UiStyle::Place(item, {0.5f, 1.f}, {0.5f, 1.f}, {kRowWidth, kRowHeight}, {0, 0});
    Platform::UiImage* face = UiStyle::ListRow("BG", &item->transform(), {kRowWidth, kRowHeight});
    face->SetRaycastTarget(false);
    Platform::Transform* bg = &face->transform();

    // Left: the icon with the item's short label under it.
    Platform::GameObject* left = Platform::UiFactory::CreateRect("bg", bg);
    // This "bg" sits inside the face named "BG"; the two names differ only in case.
    UiStyle::Place(left, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, kRowHeight},
                   {-kRowWidth * 0.5f + 62, 0});
    UiStyle::Deco("Back", &left->transform(), kIconBack, {100, kRowHeight - 12}, {});
    UiStyle::Deco("icon (1)", &left->transform(), UiStyle::kDiamond, {36, 36}, {0, 12});
    UiStyle::Caption("txtMul", &left->transform(), "", UiStyle::kSmallFont, {100, 26}, {0, -22},
                     UiStyle::kCoin);

    // Middle: what the item gives.
    UiStyle::Caption("txtCount", bg, "", 32, {170, kRowHeight}, {-10, 0});
    BuyButton(bg);
    return item;
}

Platform::GameObject* ShopWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("ShopWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize)->transform();

    const float top = kCardSize.y * 0.5f;
    UiStyle::Title(card, "SHOP");
    UiStyle::CloseButton(card);

    const float timeWarpTop = top - 84;
    // The second group starts below the first one's full height plus 16: 44 + 4 * 72 + 16 = 348
    // lower. The 4 must match the row count passed for "TimeWarp", or the groups overlap or drift
    // apart.
    const float boostTop = timeWarpTop - (kGroupTitleHeight + 4 * (kRowHeight + kRowGap)) - 16;
    Group("TimeWarp", card, "TIME WARP: INSTANT CASH", 4, timeWarpTop);
    Group("Boost", card, "BOOST: PROFIT X2 / NO ADS", 4, boostTop);

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    auto* shop = win->AddComponent<Tandem::ShopWindow>();
    // Must stay the key that Register uses for BuildItem, since the window holds only the path.
    shop->mItemTemplate = kItemPath;
    // One row height plus the gap, downwards: -72 for each row, so a fourth row starts at -216 and
    // ends at -282, inside the 288-high list.
    shop->mItemStep = {0, -(kRowHeight + kRowGap)};
    return win;
}

void ShopWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
    Platform::Templates::Register(kItemPath, BuildItem);
}

}  // namespace Pylon
