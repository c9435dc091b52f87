#include "content/ui/SpinWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/VideoButton.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/spin/SpinWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{500, UiStyle::kMaxCardHeight};
constexpr float kWheelY = 10;       // wheel centre above the card centre
constexpr float kRimSize = 336;     // the still rim (two turned squares)
constexpr float kTileRadius = 118;  // spoke length: tile centre from the wheel centre
constexpr Vector2 kTileSize{80, 96};
constexpr Platform::Color kRim{0.85f, 0.68f, 0.20f, 1.f};
constexpr Platform::Color kFace = UiStyle::kRow;
constexpr Platform::Color kTileA{0.26f, 0.36f, 0.62f, 1.f};  // tiles alternate two colours
constexpr Platform::Color kTileB{0.44f, 0.26f, 0.55f, 1.f};
constexpr Platform::Color kMarker{0.95f, 0.25f, 0.22f, 1.f};

// The still part behind the turning wheel: a gold rim and a dark face, each an octagon of two
// squares, with a hub in the middle.
void Rim(Platform::Transform* card) {
    for (int i = 0; i < 2; ++i) {
        const float turn = 45.f * static_cast<float>(i);
        UiStyle::Deco("Rim" + std::to_string(i + 1), card, kRim, {kRimSize, kRimSize}, {0, kWheelY},
                      turn);
    }
    for (int i = 0; i < 2; ++i) {
        const float turn = 45.f * static_cast<float>(i);
        UiStyle::Deco("Face" + std::to_string(i + 1), card, kFace, {kRimSize - 24, kRimSize - 24},
                      {0, kWheelY}, turn);
    }
}

// One prize segment: a spoke object at the wheel centre, turned by the window, with its tile
// out at the rim carrying the prize's icon ("Image") and amount ("Text").
void Segment(int index, Platform::Transform* wheel) {
    Platform::GameObject* seg =
        Platform::UiFactory::CreateRect("Segment" + std::to_string(index + 1), wheel);
    UiStyle::Place(seg, {0.5f, 0.5f}, {0.5f, 0.5f}, {kTileSize.x, kTileSize.y}, {0, 0});
    Platform::Transform* s = &seg->transform();
    const Platform::Color tile = index % 2 == 0 ? kTileA : kTileB;
    UiStyle::Deco("Tile", s, tile, kTileSize, {0, kTileRadius});
    UiStyle::Deco("Image", s, UiStyle::kCoin, {38, 38}, {0, kTileRadius + 20});
    UiStyle::Caption("Text", s, "", 24, {kTileSize.x, 32}, {0, kTileRadius - 24});
}

void Wheel(Platform::Transform* card) {
    Rim(card);
    Platform::GameObject* wheel = Platform::UiFactory::CreateRect("spinBg", card);
    UiStyle::Place(wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {kRimSize, kRimSize}, {0, kWheelY});
    for (int i = 0; i < SpinWindowTemplate::kSegments; ++i) Segment(i, &wheel->transform());
    // Over the wheel: the hub and the marker at the zero angle (the top).
    UiStyle::Deco("Hub", card, kRim, {60, 60}, {0, kWheelY}, 45);
    UiStyle::Deco("Marker", card, kMarker, {34, 34}, {0, kWheelY + kRimSize * 0.5f - 4}, 45);
}

void SpinButton(Platform::Transform* card) {
    const Vector2 size{280, 96};
    const float y = -kCardSize.y * 0.5f + 80;
    Tandem::ZrButton* spin =
        UiStyle::Button("btnHire", card, UiStyle::ButtonKind::Primary, size, {0, y}, "SPIN", 40);
    UiStyle::CornerBadge(&spin->transform(), size);
    spin->gameObject().AddComponent<Tandem::VideoButton>();
}

}  // namespace

Platform::GameObject* SpinWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("SpinWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize)->transform();

    const float top = kCardSize.y * 0.5f;
    UiStyle::Title(card, "LUCKY SPIN");
    UiStyle::Body("Desc", card, "Watch a video, spin the wheel, win a prize!", {440, 34},
                  {0, top - 104});
    UiStyle::CloseButton(card);
    Wheel(card);
    SpinButton(card);

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::SpinWindow>();
    return win;
}

void SpinWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
