/*
 * Assembles the flying-reward card as a tree of named objects, then attaches the component that
 * runs it. Build makes the root and the card, has Header, Stage and Footer fill three bands from
 * top to bottom, finishes the pop-up, and only then adds FlyRewardWindow and gives it its texts
 * and pictures. The three helpers share just the card and the size constants. They place their
 * parts from the card's centre, so a changed band height carries through the sums below.
 */
#include "content/ui/FlyRewardWindowTemplate.h"

#include <string>

#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/VideoButton.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/fly/FlyRewardWindow.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;
using Platform::Vector3;

constexpr float kCardWidth = 460;
constexpr float kHeaderHeight = 120;
constexpr float kStageHeight = 260;
constexpr float kFooterHeight = 210;
constexpr float kCardY = 20;        // card centre above the screen centre
constexpr float kModelScale = 80;   // canvas units per model unit
constexpr float kTiltDegrees = 12;  // the stage is seen a little from above
constexpr Vector2 kIconSize{150, 150};
constexpr Vector2 kSumitSize{260, 84};
constexpr Platform::Color kStageColor{0.16f, 0.19f, 0.30f, 1.f};
constexpr Platform::Color kBandColor = UiStyle::kBand;  // opaque: the card hides the game

// The bands stack without a gap: 120 + 260 + 210 = 590, so the card runs from -295 to 295 around
// its centre.
constexpr float CardHeight() {
    return kHeaderHeight + kStageHeight + kFooterHeight;
}
// Centre of the stage in the card (the bands are not of equal height).
constexpr float StageY() {
    // Half the difference of the outer bands: (210 - 120) / 2 = 45. The stage lies between the
    // footer's top at -295 + 210 = -85 and the header's bottom at 295 - 120 = 175, and 45 is the
    // middle of those two.
    return (kFooterHeight - kHeaderHeight) * 0.5f;
}

void Header(Platform::Transform* card) {
    const float y = CardHeight() * 0.5f - kHeaderHeight * 0.5f;
    Parts::Deco("Header", card, kBandColor, {kCardWidth, kHeaderHeight}, {0, y});
    Platform::Text* title = UiStyle::Label("txtTitle", card, "BONUS CASH", 44, {360, 60}, {0, y});
    title->SetColor(UiStyle::kCoin);
    title->SetRaycastTarget(false);
    UiStyle::CloseButton(card, "btnClose", "Label");
}

// The stage: a mesh backdrop, the reward's icon, and the hero model's turning container.
void Stage(Platform::Transform* card) {
    Platform::GameObject* stage = Platform::UiFactory::CreateRect("HeroStage", card);
    UiStyle::Place(stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {kCardWidth, kStageHeight}, {0, StageY()});
    Platform::Transform* t = &stage->transform();

    // The backdrop is a mesh on the same layer as the model, so one camera draws both and depth
    // decides which is in front. Its z of 400 is five model units at the scale of 80, which leaves
    // the model room to turn without cutting into it.
    Platform::GameObject* backdrop = Platform::GameObject::Create("Backdrop", t);
    backdrop->SetLayer(Tandem::ModelShowView::kUiLayer);
    backdrop->transform().SetLocalPosition({0, 0, 400});
    backdrop->transform().SetLocalScale({kCardWidth, kStageHeight, 1});
    auto* mesh = backdrop->AddComponent<Platform::MeshRenderer>();
    mesh->SetShape(Platform::MeshShape::Box);
    mesh->SetColor(kStageColor);
    // Unlit, so the stage keeps one flat colour whatever lights fall on the model.
    mesh->SetLit(false);

    // The tilt sits on a parent of its own: turning the container then spins the model about the
    // leaning axis, and setting the container's rotation can't wipe out the lean. Its origin is
    // 260 / 4 = 65 below the stage's centre, leaving more room above the model's origin than below
    // it.
    Platform::GameObject* tilt = Platform::GameObject::Create("Tilt", t);
    tilt->SetLayer(Tandem::ModelShowView::kUiLayer);
    tilt->transform().SetLocalPosition({0, -kStageHeight * 0.25f, 0});
    tilt->transform().SetLocalEulerAngles({-kTiltDegrees, 0, 0});
    Platform::GameObject* container = Platform::GameObject::Create("Container", &tilt->transform());
    container->SetLayer(Tandem::ModelShowView::kUiLayer);
    container->transform().SetLocalScale({kModelScale, kModelScale, kModelScale});
    // Starts hidden, so a fresh card shows the icon; the two share the middle of the stage.
    container->SetActive(false);

    // The icon is a child of the card, not of the stage, so it needs StageY() to land on the
    // stage's centre.
    Platform::UiImage* icon =
        Parts::Deco("imgIcon", card, UiStyle::kCoin, kIconSize, {0, StageY()});
    // A child of the icon, so that it moves and hides with it.
    Platform::Text* sign = UiStyle::Label("Sign", &icon->transform(), "$", 56, kIconSize);
    sign->SetColor(UiStyle::kScreen);
    sign->SetRaycastTarget(false);
}

void Footer(Platform::Transform* card) {
    // With the card 590 high, the footer's top edge is at -85 and its centre at -190.
    const float top = -CardHeight() * 0.5f + kFooterHeight;
    const float y = -CardHeight() * 0.5f + kFooterHeight * 0.5f;
    Parts::Deco("Footer", card, kBandColor, {kCardWidth, kFooterHeight}, {0, y});
    Platform::Text* desc = UiStyle::Label("txtDesc", card, "", 26, {420, 44}, {0, top - 40});
    desc->SetColor(UiStyle::kText);
    desc->SetRaycastTarget(false);
    // Shares the description's place at y = -125, so only one of the two texts may be filled or
    // shown at a time. Its box ends at -153, clear of the button's top at -220 + 42 = -178.
    Platform::Text* reward = UiStyle::Label("txtReward", card, "0", 46, {420, 56}, {0, top - 40});
    reward->SetColor(UiStyle::kCoin);
    reward->SetRaycastTarget(false);

    Tandem::ZrButton* sumit = Parts::Button("btnSumit", card, UiStyle::kAccent, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, kSumitSize, {0, y - 30}, "CLAIM", 36);
    Platform::Transform* s = &sumit->transform();
    sumit->gameObject().AddComponent<Tandem::VideoButton>();
    if (Platform::Transform* label = s->Find("Label")) {
        // Moved 24 to the right of centre to make room for the badge on the left edge.
        UiStyle::Place(&label->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, kSumitSize, {24, 0});
    }
    // The badge on the green button's left; orange, as on every video action.
    Platform::UiImage* badge = UiStyle::VideoBadge("AdBadge", s, {}, "Label");
    UiStyle::Place(&badge->gameObject(), {0, 0.5f}, {0, 0.5f}, UiStyle::kBadgeSize, {14, 0});
}

}  // namespace

Platform::GameObject* FlyRewardWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("FlyRewardWindow", parent);
    Platform::Transform* card = UiStyle::StageCard(win, {kCardWidth, CardHeight()}, kCardY);
    Header(card);
    Stage(card);
    Footer(card);
    UiStyle::FinishStagePopup(win, Tandem::OpenAnimType::None);
    auto* window = win->AddComponent<Tandem::FlyRewardWindow>();
    // Titles in capitals as on every other card, and words that say what the video gives.
    window->CoinTitle = "BONUS CASH";
    window->AutoCollectTitle = "AUTO COLLECT";
    // {0} is the place for the number and has to survive any rewording: with 30 the line reads
    // "AUTO COLLECT FOR 30 SEC!".
    window->AutoCollectDesc = "AUTO COLLECT FOR {0} SEC!";
    window->BoostTitle = "BOOST";
    window->AddRunnerTitle = "NEW HERO";
    window->AddRunnerDesc = "A LEVEL {0} HERO JOINS YOU!";
    window->ProfitTitle = "PROFIT";
    window->ProfitDesc = "PROFIT X2 FOR {0} SEC!";
    // The pictures scripts/make-icons.py draws; the flat colours and signs stay for a missing one.
    window->Sprite_FLY_Coin = Platform::Sprite::FromPath("RefTextures/Icon_Fly_Coin");
    window->Sprite_FLY_AutoCollect = Platform::Sprite::FromPath("RefTextures/Icon_Fly_AutoCollect");
    window->Sprite_FLY_Boost = Platform::Sprite::FromPath("RefTextures/Icon_Fly_Boost");
    window->Sprite_FLY_AddRunner = Platform::Sprite::FromPath("RefTextures/Icon_Fly_AddHero");
    window->Sprite_FLY_profit = Platform::Sprite::FromPath("RefTextures/Icon_Fly_Profit");
    return win;
}

void FlyRewardWindowTemplate::Register() {
    // Hands over the function without calling it; this has to run before the window is first asked
    // for by its path.
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
