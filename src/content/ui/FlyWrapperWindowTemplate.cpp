#include "content/ui/FlyWrapperWindowTemplate.h"

#include <string>

#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "meta/fly/FlyMgr.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/fly/FlyBtnView.h"
#include "ui/fly/FlyRewardView.h"
#include "ui/fly/FlyWrapperWindow.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;
using Tandem::FlyRewardType;

constexpr Vector2 kBadgeSize{104, 104};  // the flying object
constexpr Vector2 kFaceSize{80, 80};     // one kind's face on it
constexpr Vector2 kFlyBtnSize{132, 72};  // a fly button, as wide as the HUD's side buttons
constexpr float kMargin = 16;
constexpr float kFlyBtnTop = -172;  // below the profit button
constexpr float kFlyBtnStep = 80;   // five of them end above the floor
// The badge's hover points lie this many relative units (100 canvas units each) from the
// centre line, so that the badge stays between the button columns.
constexpr float kHoverX = 0.6f;

// How each kind looks: a coloured face and a short sign.
struct KindLook {
    FlyRewardType type;
    Platform::Color color;
    const char* sign;   // on the flying object
    const char* label;  // on the fly button
};

constexpr KindLook kLooks[] = {
    {FlyRewardType::AddHero, UiStyle::kAccent, "+1", "HERO"},
    {FlyRewardType::AutoCollect, UiStyle::kDiamond, "AUTO", "AUTO"},
    {FlyRewardType::Boost, UiStyle::kAdBadge, ">>", "BOOST"},
    {FlyRewardType::Coin, UiStyle::kCoin, "$", "CASH"},
    {FlyRewardType::Profit, {0.75f, 0.40f, 0.95f, 1.f}, "x2", "PROFIT"},
};

// The drifting badge: a dark disc-like tile with a gold rim, the kind's face and an "AD" tag
// (the offer it opens is paid by a video).
void FlyReward(Platform::Transform* root) {
    Platform::GameObject* fly = Platform::UiFactory::CreateRect("FlyReward", root);
    UiStyle::Place(fly, {0.5f, 0.5f}, {0.5f, 0.5f}, kBadgeSize, {0, 0});
    Platform::UiImage* rim =
        UiStyle::Box("btnReward", &fly->transform(), UiStyle::kCoin, kBadgeSize);
    auto* button = rim->gameObject().AddComponent<Tandem::ZrButton>();
    Parts::Deco("Disc", &rim->transform(), UiStyle::kPanel, {kBadgeSize.x - 10, kBadgeSize.y - 10});

    Platform::GameObject* models = Platform::UiFactory::CreateRect("Models", &rim->transform());
    UiStyle::Place(models, {0.5f, 0.5f}, {0.5f, 0.5f}, kFaceSize, {0, 4});
    for (const KindLook& look : kLooks) {
        const std::string name(Tandem::FlyMgr::TypeName(look.type));
        Platform::UiImage* face = Parts::Deco(name, &models->transform(), look.color, kFaceSize);
        // The kind's picture (scripts/make-icons.py); the colour and the sign stand in without it.
        Tandem::IconImage::Show(face, Platform::Sprite::FromPath("RefTextures/Icon_Fly_" + name));
        const char* text = face->GetSprite().Empty() ? look.sign : "";
        Platform::Text* sign = UiStyle::Label("Sign", &face->transform(), text, 30, kFaceSize);
        sign->SetColor(UiStyle::kScreen);
        sign->SetRaycastTarget(false);
        face->gameObject().SetActive(false);
    }
    Platform::UiImage* tag = Parts::Deco("Free", &rim->transform(), UiStyle::kAdBadge, {76, 26},
                                         {0, -kBadgeSize.y * 0.5f});
    Platform::Text* free = UiStyle::Label("Label", &tag->transform(), "AD", 18, {76, 26});
    free->SetRaycastTarget(false);

    auto* view = fly->AddComponent<Tandem::FlyRewardView>();
    // It hovers in the middle strip, clear of the button columns down both sides: at most
    // 60 canvas units either side of the centre line, as wide as the strip leaves room for.
    view->posList = {{kHoverX, 3, 0}, {0, 0, 0}, {kHoverX, -3, 0}};
    view->repePos = view->posList.front();
    view->btnReward = button;
    view->rewardModelContainer = &models->transform();
}

// One fly button per kind, down the left edge; each hidden until its offer opens.
void FlyBtns(Platform::Transform* root) {
    Platform::GameObject* column = Platform::UiFactory::CreateRect("FlyBtns", root);
    UiStyle::Fill(column);
    float y = kFlyBtnTop;
    for (const KindLook& look : kLooks) {
        const std::string name = "FlyBtn_" + std::string(Tandem::FlyMgr::TypeName(look.type));
        Tandem::ZrButton* button =
            Parts::Button(name, &column->transform(), UiStyle::kPanel, {0, 1}, {0, 1}, kFlyBtnSize,
                          {kMargin, y}, look.label, 22);
        Platform::Transform* t = &button->transform();
        if (Platform::Transform* label = t->Find("Label")) {
            UiStyle::Place(&label->gameObject(), {0.5f, 1}, {0.5f, 1}, {kFlyBtnSize.x, 40},
                           {0, -2});
        }
        Platform::UiImage* stripe = Parts::Deco("Stripe", t, look.color, {kFlyBtnSize.x, 6});
        UiStyle::Place(&stripe->gameObject(), {0.5f, 1}, {0.5f, 1}, {kFlyBtnSize.x, 6}, {0, 0});
        Platform::Text* left = UiStyle::Label("TxtLeftTime", t, "00:15", 20, {kFlyBtnSize.x, 28});
        UiStyle::Place(&left->gameObject(), {0.5f, 0}, {0.5f, 0}, {kFlyBtnSize.x, 28}, {0, 4});
        left->SetColor(UiStyle::kCoin);
        left->SetRaycastTarget(false);

        auto* view = button->gameObject().AddComponent<Tandem::FlyBtnView>();
        view->mFlyRewardType = look.type;
        view->btnMain = button;
        view->txtLeftTime = left;
        button->gameObject().SetActive(false);
        y -= kFlyBtnStep;
    }
}

}  // namespace

Platform::GameObject* FlyWrapperWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("FlyWrapperWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    FlyBtns(&root->transform());
    FlyReward(&root->transform());

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->mBlockCtrl = false;
    // With the HUD on the bottom layer: pop-ups and their backdrops cover the fly buttons.
    info->windowType = Tandem::WindowType::Normal;
    win->AddComponent<Tandem::FlyWrapperWindow>();
    return win;
}

void FlyWrapperWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
