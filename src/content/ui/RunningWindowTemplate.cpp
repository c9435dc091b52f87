/*
 * Builds the overlay shown during a fight and registers the builder under kPath. Everything hangs
 * from one root: the level, coin and speed plates are stacked down from the top centre and the
 * hint sits at the bottom centre. Each plate is created first and then placed again with a top
 * anchor and pivot, so its offset is the distance from the screen's top to its upper edge.
 */
#include "content/ui/RunningWindowTemplate.h"

#include "battle/windows/RunningWindow.h"
#include "content/ui/CurrencyIcon.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Pylon {

using Parts = FightWindowParts;

Platform::GameObject* RunningWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("RunningWindow", parent);
    Platform::Transform* t = &root->transform();

    // As wide as the ready window's banner, clear of the HUD's side buttons.
    Platform::UiImage* pill = Parts::Deco("LevelPill", t, UiStyle::kPanel, {220, 64});
    UiStyle::Place(&pill->gameObject(), {0.5f, 1}, {0.5f, 1}, {220, 64}, {0, -88});
    // A sibling of the pill, not its child, so anchor, size and offset repeat the pill's; move or
    // resize both together.
    Parts::Title("TxtLevel", t, "LEVEL 1", 40, {0.5f, 1}, {0.5f, 1}, {220, 64}, {0, -88});

    Platform::UiImage* coin = Parts::Deco("Coin", t, UiStyle::kPanel, {200, 48});
    UiStyle::Place(&coin->gameObject(), {0.5f, 1}, {0.5f, 1}, {200, 48}, {0, -160});
    CurrencyIcon::Show(
        Parts::Deco("ImgCoin", &coin->transform(), UiStyle::kCoin, {30, 30}, {-66, 0}),
        Tandem::CurrencyType::Cash);
    // The icon covers -81 to -51 on the plate and this text -47 to 83, so left alignment starts
    // the number right beside the icon.
    Platform::Text* amount =
        UiStyle::Label("TxtCoin", &coin->transform(), "0", 26, {130, 44}, {18, 0});
    amount->SetAlignment(Platform::TextAlign::Left);

    // The battle's speed while it runs faster than normal (boost, taps); hidden otherwise.
    Platform::UiImage* badge = Parts::Deco("SpeedBadge", t, UiStyle::kPanel, {260, 44});
    // The coin plate ends at 160 + 48 = 208 below the top, which leaves a gap of 10.
    UiStyle::Place(&badge->gameObject(), {0.5f, 1}, {0.5f, 1}, {260, 44}, {0, -218});
    Platform::Text* speed =
        UiStyle::Label("TxtSpeed", &badge->transform(), "", 24, {250, 40}, {0, 0});
    speed->SetColor(UiStyle::kCoin);
    badge->gameObject().SetActive(false);

    Platform::Text* hint =
        Parts::Title("TxtHint", t, "FIGHT!", 30, {0.5f, 0}, {0.5f, 0}, {300, 60}, {0, 24});
    hint->SetColor(UiStyle::kCoin);

    // Camera and taps stay with the game during the fight.
    Parts::FlowInfo(root, false);
    root->AddComponent<RunningWindow>();
    return root;
}

void RunningWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
