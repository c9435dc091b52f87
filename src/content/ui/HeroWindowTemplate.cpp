/*
 * Builds two templates: the hero book's panel and the card that its grid repeats. Build sets up
 * the scrolling list and gives it only the path of the card, so the two meet through the registry
 * and Register has to store both. BuildCell stacks two faces, unlocked and locked, in one card and
 * hands their parts to HeroItemView, which the card carries.
 */
#include "content/ui/HeroWindowTemplate.h"

#include "battle/windows/HeroItemView.h"
#include "battle/windows/HeroWindow.h"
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
#include "ui/base/WindowInfo.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;

constexpr Vector2 kPanelSize{500, UiStyle::kMaxCardHeight};
constexpr Vector2 kScrollSize{470, 660};
constexpr Vector2 kCellSize{148, 204};
constexpr Vector2 kIconSize{96, 96};

// A stat line of the unlocked face: a dim caption and the number beside it.
Platform::Text* Stat(Platform::Transform* face, const char* caption, const char* name, float y) {
    // The boxes sit side by side: the caption covers x from -61 to -11 and the number from -10 to
    // 70, inside the card's half width of 74. A longer caption needs both moved.
    Platform::Text* label =
        UiStyle::Label(std::string("Cap") + name, face, caption, 20, {50, 28}, {-36, y});
    label->SetColor(UiStyle::kTextDim);
    label->SetAlignment(Platform::TextAlign::Left);
    Platform::Text* value = UiStyle::Label(name, face, "0", 22, {80, 28}, {30, y});
    value->SetAlignment(Platform::TextAlign::Right);
    // The caption never changes, so just the number's text goes back to the caller to be kept in
    // the view.
    return value;
}

}  // namespace

Platform::GameObject* HeroWindowTemplate::BuildCell(Platform::Transform* parent) {
    Platform::UiImage* card = Parts::Deco("HeroItem", parent, Parts::kCard, kCellSize);
    Platform::Transform* c = &card->transform();
    auto* view = card->gameObject().AddComponent<HeroItemView>();
    // The level hangs on the card itself and not on a face, so it stays visible whichever face is
    // on.
    view->mTxtLevel = UiStyle::Label("TxtLevel", c, "LV 1", 24, {140, 32}, {0, 80});

    Platform::GameObject* unlocked = Platform::UiFactory::CreateRect("Unlocked", c);
    UiStyle::Fill(unlocked);
    Platform::Transform* u = &unlocked->transform();
    view->mUnlocked = unlocked;
    // White leaves the picture's own colours as they are.
    view->mImgModel = Parts::Deco("ImgModel", u, Platform::Color::White(), kIconSize, {0, 12});
    view->mTxtAttack = Stat(u, "ATK", "TxtAttack", -56);
    view->mTxtHP = Stat(u, "HP", "TxtHP", -82);

    Platform::GameObject* locked = Platform::UiFactory::CreateRect("Locked", c);
    UiStyle::Fill(locked);
    Platform::Transform* l = &locked->transform();
    view->mLocked = locked;
    view->mImgLockedModel = Parts::Deco("ImgLockedModel", l, Parts::kLocked, kIconSize, {0, 12});
    Platform::Text* tag = UiStyle::Label("TxtLocked", l, "LOCKED", 22, {140, 30}, {0, -68});
    tag->SetColor(UiStyle::kTextDim);
    // Both faces fill the same card, so exactly one should be active; a new cell starts with the
    // unlocked one.
    locked->SetActive(false);
    return &card->gameObject();
}

Platform::GameObject* HeroWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("HeroWindow", parent);
    Platform::UiImage* panel =
        UiStyle::Card("Panel", &root->transform(), kPanelSize, {0, UiStyle::CardY(kPanelSize.y)});
    Platform::Transform* p = &panel->transform();
    UiStyle::Title(p, "HEROES");
    UiStyle::CloseButton(p, "BtnClose", "Label");

    Platform::ScrollRect* scroll = Platform::UiFactory::CreateScrollView("Scroll", p);
    UiStyle::Place(&scroll->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, kScrollSize, {0, -45});
    scroll->SetHorizontal(false);
    // Clamped stops the list dead at its ends instead of letting it be pulled past them.
    scroll->SetMovementType(Platform::ScrollMovementType::Clamped);
    auto* list = scroll->gameObject().AddComponent<Platform::CircularScrollList>();
    list->SetCellTemplate(kCellPath);
    // The same constant sizes the card in BuildCell; if the two differed, cards would overlap or
    // leave gaps.
    list->SetCellSize(kCellSize);
    list->SetSpacing({8, 10});
    list->SetPadding(8);
    // Three cells and their two gaps take 3 * 148 + 2 * 8 = 460 of the 470 wide view; a fourth
    // cell would not fit.
    list->SetPerLine(3);

    Parts::PopupInfo(root);
    root->AddComponent<HeroWindow>();
    return root;
}

void HeroWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
    // Without this second entry the list's cell path would lead to nothing.
    Platform::Templates::Register(kCellPath, BuildCell);
}

}  // namespace Pylon
