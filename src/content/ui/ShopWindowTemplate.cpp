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
#include "ui/ShopWindow.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{500, 880};
constexpr float kRowWidth = 460;
constexpr float kRowHeight = 84;
constexpr float kRowGap = 8;
constexpr float kGroupTitleHeight = 44;
constexpr Platform::Color kRow{0.18f, 0.21f, 0.33f, 1.f};
constexpr Platform::Color kIconBack{0.26f, 0.30f, 0.46f, 1.f};
constexpr Platform::Color kCloseColor{0.36f, 0.39f, 0.50f, 1.f};

// A box the pointer passes through.
Platform::UiImage* Deco(const std::string& name, Platform::Transform* parent, Platform::Color color,
                        Vector2 size, Vector2 position) {
    Platform::UiImage* img = UiStyle::Box(name, parent, color, size, position);
    img->SetRaycastTarget(false);
    return img;
}

Platform::Text* Caption(const std::string& name, Platform::Transform* parent,
                        const std::string& text, float fontSize, Vector2 size, Vector2 position) {
    Platform::Text* label = UiStyle::Label(name, parent, text, fontSize, size, position);
    label->SetRaycastTarget(false);
    return label;
}

// The price button: the price ("txtCount") beside a diamond.
void BuyButton(Platform::Transform* row) {
    const Vector2 size{140, 64};
    Platform::UiImage* face =
        UiStyle::Box("btnBuy", row, UiStyle::kAccent, size, {kRowWidth * 0.5f - 84, 0});
    face->gameObject().AddComponent<Tandem::ZrButton>();
    Platform::UiImage* gem =
        Deco("Diamond", &face->transform(), UiStyle::kDiamond, {26, 26}, {-40, 0});
    // A turned square stands for the gem while there is no picture.
    if (CurrencyIcon::Show(gem, Tandem::CurrencyType::Diamond)->GetSprite().Empty()) {
        gem->transform().SetLocalEulerAngles({0, 0, 45});
    }
    Caption("txtCount", &face->transform(), "", 28, {80, 64}, {18, 0});
}

// A group: its title over a list area ("plane") holding the hidden template row ("item").
Platform::GameObject* Group(const std::string& name, Platform::Transform* card,
                            const std::string& title, int rows, float top) {
    const float listHeight = rows * (kRowHeight + kRowGap);
    const float height = kGroupTitleHeight + listHeight;
    Platform::GameObject* group = Platform::UiFactory::CreateRect(name, card);
    UiStyle::Place(group, {0.5f, 0.5f}, {0.5f, 1.f}, {kRowWidth, height}, {0, top});
    Platform::GameObject* head = Platform::UiFactory::CreateRect("title", &group->transform());
    UiStyle::Place(head, {0.5f, 1.f}, {0.5f, 1.f}, {kRowWidth, kGroupTitleHeight}, {0, 0});
    Platform::Text* text =
        Caption("Text", &head->transform(), title, 28, {kRowWidth, kGroupTitleHeight}, {});
    text->SetColor(UiStyle::kCoin);
    Platform::GameObject* plane = Platform::UiFactory::CreateRect("plane", &group->transform());
    UiStyle::Place(plane, {0.5f, 1.f}, {0.5f, 1.f}, {kRowWidth, listHeight},
                   {0, -kGroupTitleHeight});
    ShopWindowTemplate::BuildItem(&plane->transform());
    return group;
}

}  // namespace

Platform::GameObject* ShopWindowTemplate::BuildItem(Platform::Transform* parent) {
    Platform::GameObject* item = Platform::UiFactory::CreateRect("item", parent);
    UiStyle::Place(item, {0.5f, 1.f}, {0.5f, 1.f}, {kRowWidth, kRowHeight}, {0, 0});
    Platform::Transform* bg =
        &Deco("BG", &item->transform(), kRow, {kRowWidth, kRowHeight}, {})->transform();

    // Left: the icon with the item's short label under it.
    Platform::GameObject* left = Platform::UiFactory::CreateRect("bg", bg);
    UiStyle::Place(left, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, kRowHeight},
                   {-kRowWidth * 0.5f + 62, 0});
    Deco("Back", &left->transform(), kIconBack, {100, kRowHeight - 12}, {});
    Deco("icon (1)", &left->transform(), UiStyle::kDiamond, {36, 36}, {0, 12});
    Caption("txtMul", &left->transform(), "", 20, {100, 26}, {0, -22})->SetColor(UiStyle::kCoin);

    // Middle: what the item gives.
    Caption("txtCount", bg, "", 32, {170, kRowHeight}, {-10, 0});
    BuyButton(bg);
    return item;
}

Platform::GameObject* ShopWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("ShopWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Box("BG", &root->transform(), UiStyle::kPanel, kCardSize, {0, 0});
    Platform::Transform* card = &bg->transform();

    const float top = kCardSize.y * 0.5f;
    Caption("Title", card, "SHOP", 46, {300, 60}, {0, top - 50})->SetColor(UiStyle::kCoin);
    Platform::UiImage* close =
        UiStyle::Box("btnClose", card, kCloseColor, {64, 64}, {kCardSize.x * 0.5f - 46, top - 46});
    close->gameObject().AddComponent<Tandem::ZrButton>();
    Caption("Text", &close->transform(), "X", 32, {64, 64}, {});

    const float timeWarpTop = top - 100;
    const float boostTop = timeWarpTop - (kGroupTitleHeight + 4 * (kRowHeight + kRowGap)) - 20;
    Group("TimeWarp", card, "TIME WARP: INSTANT CASH", 4, timeWarpTop);
    Group("Boost", card, "BOOST: PROFIT X2", 3, boostTop);

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.25f;
    auto* shop = win->AddComponent<Tandem::ShopWindow>();
    shop->mItemTemplate = kItemPath;
    shop->mItemStep = {0, -(kRowHeight + kRowGap)};
    return win;
}

void ShopWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
    Platform::Templates::Register(kItemPath, BuildItem);
}

}  // namespace Pylon
