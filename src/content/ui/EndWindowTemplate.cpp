/*
 * Lays out the end window on one card: the result titles and reward at the top, the multiplier
 * dial in the middle, the two buttons below. Build runs the three helpers on the same panel, then
 * sets the window's behaviour and adds the EndWindow component last, when the children are in
 * place. Only a starting state is built here: victory shown, defeat hidden, amounts at 0 and the
 * needle at the x2 end.
 */
#include "content/ui/EndWindowTemplate.h"

#include <cmath>
#include <string>

#include "battle/windows/EndWindow.h"
#include "content/ui/CurrencyIcon.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/VideoButton.h"
#include "ui/base/WindowInfo.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

constexpr Vector2 kPanelSize{460, 640};
constexpr float kDialY = -10;  // the needle's pivot in the panel
constexpr int kTiles = 7;      // tiles of the fan, every 30 degrees from +90 to -90
// Long enough to end on the tiles: they are 26 deep around radius 120, so they span 107 to 133,
// and the tip reaches 128.
constexpr float kNeedleLength = 128;
constexpr Color kLow{0.30f, 0.80f, 0.40f, 1.f};   // the x2 end
constexpr Color kHigh{0.92f, 0.28f, 0.22f, 1.f};  // the x5 end

// A point `radius` from the pivot at `degrees` from straight up (positive: to the left), where
// the needle turned by `degrees` about z points.
Vector2 OnArc(float degrees, float radius) {
    const float rad = degrees * Platform::kDeg2Rad;
    // The minus on x matches a counter-clockwise turn about z: 90 degrees gives (-radius, 0), 0
    // gives (0, radius) and -90 gives (radius, 0).
    return {-std::sin(rad) * radius, std::cos(rad) * radius};
}

// Linear blend with t expected in 0 .. 1; it is not clamped, and the result is always opaque.
// Halfway between kLow and kHigh gives (0.61, 0.54, 0.315).
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}

void Results(Platform::Transform* panel) {
    Platform::Text* win = UiStyle::Label("HintSuccess", panel, "VICTORY!", 56, {420, 80}, {0, 262});
    win->SetColor(Parts::kVictory);
    Platform::Text* lose = UiStyle::Label("HintFail", panel, "DEFEAT", 52, {420, 64}, {0, 276});
    lose->SetColor(Parts::kDefeat);
    // Under DEFEAT, one line on how to win next time (the window words it).
    Platform::Text* how = UiStyle::Caption("TxtHint", &lose->transform(), "", 20, {430, 28},
                                           {0, -47}, UiStyle::kText);
    how->SetRaycastTarget(false);
    // Hides the hint line too, since that is a child of the DEFEAT label.
    lose->gameObject().SetActive(false);

    Platform::UiImage* reward = Parts::Deco("Reward", panel, Parts::kCard, {280, 64}, {0, 182});
    Platform::Transform* row = &reward->transform();
    CurrencyIcon::Show(Parts::Deco("ImgCoin", row, UiStyle::kCoin, {38, 38}, {-96, 0}),
                       Tandem::CurrencyType::Cash);
    Platform::Text* amount = UiStyle::Label("TxtReward", row, "0", 40, {190, 60}, {24, 0});
    amount->SetAlignment(Platform::TextAlign::Left);
}

// The fan of tiles from green (x2, left) to red (x5, right), its labels and the needle, all
// around the dial's centre.
void Dial(Platform::Transform* panel) {
    Platform::GameObject* dial = Platform::UiFactory::CreateRect("Dial", panel);
    // A rectangle without size: its centre is the needle's pivot, so every child's position is an
    // offset from that point.
    UiStyle::Place(dial, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, kDialY});
    Platform::Transform* d = &dial->transform();
    for (int i = 0; i < kTiles; ++i) {
        // Tile 0 is at 90, tile 3 at 0 (straight up) and tile 6 at -90. The step of 30 is 180 /
        // (kTiles - 1), so changing kTiles alone would break the half circle.
        const float degrees = 90.f - 30.f * static_cast<float>(i);
        // Divided by kTiles - 1 so that the last tile reaches exactly 1, the pure x5 colour.
        const float t = static_cast<float>(i) / static_cast<float>(kTiles - 1);
        Platform::UiImage* tile =
            Parts::Deco("Tile" + std::to_string(i), d, Mix(kLow, kHigh, t), {58, 26},
                        OnArc(degrees, EndWindowTemplate::kDialRadius));
        // The same angle as its place on the arc, which lays the tile's long side along the curve.
        tile->transform().SetLocalEulerAngles({0, 0, degrees});
    }
    const char* labels[] = {"x2", "x3", "x4", "x5"};
    for (int i = 0; i < 4; ++i) {
        // Four labels over the same half circle are 60 apart: 90, 30, -30 and -90, which puts them
        // outside tiles 0, 2, 4 and 6.
        const float degrees = 90.f - 60.f * static_cast<float>(i);
        UiStyle::Label(std::string("Label") + labels[i], d, labels[i], 24, {56, 30},
                       OnArc(degrees, EndWindowTemplate::kDialRadius + 40) + Vector2(0, 6));
    }
    Platform::UiImage* needle = Parts::Deco("Handle", d, UiStyle::kText, {10, kNeedleLength});
    // The pivot moves to the middle of the bottom edge, so a rotation swings the needle around the
    // dial's centre instead of its own.
    UiStyle::Place(&needle->gameObject(), {0.5f, 0.5f}, {0.5f, 0}, {10, kNeedleLength}, {0, 0});
    needle->transform().SetLocalEulerAngles({0, 0, 90});
    Parts::Deco("Pivot", d, UiStyle::kCoin, {26, 26});
}

void Buttons(Platform::Transform* panel) {
    Parts::Button("BtnAD", panel, UiStyle::kAdBadge, {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 88},
                  {0, -118}, "", 30);
    // Looks up the button just made, so the name here must stay the same as the one passed above.
    Platform::Transform* ad = panel->Find("BtnAD");
    ad->gameObject().AddComponent<Tandem::VideoButton>();
    UiStyle::VideoBadge("AdIcon", ad, {-110, 0}, "Label", UiStyle::kPanel);
    CurrencyIcon::Show(Parts::Deco("ImgCoin", ad, UiStyle::kCoin, {32, 32}, {-50, 0}),
                       Tandem::CurrencyType::Cash);
    Platform::Text* amount = UiStyle::Label("TxtAdReward", ad, "0", 36, {180, 60}, {66, 0});
    amount->SetAlignment(Platform::TextAlign::Left);

    Parts::Button("BtnRestart", panel, UiStyle::kAccent, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 72},
                  {0, -234}, "COLLECT", 32);
}

}  // namespace

Platform::GameObject* EndWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("EndWindow", parent);
    Platform::UiImage* panel =
        UiStyle::Card("Panel", &root->transform(), kPanelSize, {0, UiStyle::CardY(kPanelSize.y)});
    Platform::Transform* p = &panel->transform();
    Results(p);
    Dial(p);
    Buttons(p);

    // FlowInfo puts the window in the fight group and blocks play input; the lines below then make
    // this flow window a modal one with a backdrop and an animated opening.
    Tandem::WindowInfo* info = Parts::FlowInfo(root, true);
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->animTime = 0.25f;
    root->AddComponent<EndWindow>();
    return root;
}

void EndWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
