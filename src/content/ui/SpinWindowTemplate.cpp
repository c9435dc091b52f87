#include "content/ui/SpinWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/SpinWindow.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{500, 780};
constexpr float kWheelY = 10;       // wheel centre above the card centre
constexpr float kRimSize = 336;     // the still rim (two turned squares)
constexpr float kTileRadius = 118;  // spoke length: tile centre from the wheel centre
constexpr Vector2 kTileSize{80, 96};
constexpr Platform::Color kRim{0.85f, 0.68f, 0.20f, 1.f};
constexpr Platform::Color kFace{0.18f, 0.21f, 0.33f, 1.f};
constexpr Platform::Color kTileA{0.26f, 0.36f, 0.62f, 1.f};  // tiles alternate two colours
constexpr Platform::Color kTileB{0.44f, 0.26f, 0.55f, 1.f};
constexpr Platform::Color kMarker{0.95f, 0.25f, 0.22f, 1.f};
constexpr Platform::Color kCloseColor{0.36f, 0.39f, 0.50f, 1.f};

// A box the pointer passes through.
Platform::UiImage* Deco(const std::string& name, Platform::Transform* parent, Platform::Color color,
                        Vector2 size, Vector2 position, float degrees = 0) {
    Platform::UiImage* img = UiStyle::Box(name, parent, color, size, position);
    img->SetRaycastTarget(false);
    if (degrees != 0) img->transform().SetLocalEulerAngles({0, 0, degrees});
    return img;
}

// The still part behind the turning wheel: a gold rim and a dark face, each an octagon of two
// squares, with a hub in the middle.
void Rim(Platform::Transform* card) {
    for (int i = 0; i < 2; ++i) {
        const float turn = 45.f * static_cast<float>(i);
        Deco("Rim" + std::to_string(i + 1), card, kRim, {kRimSize, kRimSize}, {0, kWheelY}, turn);
    }
    for (int i = 0; i < 2; ++i) {
        const float turn = 45.f * static_cast<float>(i);
        Deco("Face" + std::to_string(i + 1), card, kFace, {kRimSize - 24, kRimSize - 24},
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
    Deco("Tile", s, tile, kTileSize, {0, kTileRadius});
    Deco("Image", s, UiStyle::kCoin, {38, 38}, {0, kTileRadius + 20});
    Platform::Text* count =
        UiStyle::Label("Text", s, "", 24, {kTileSize.x, 32}, {0, kTileRadius - 24});
    count->SetRaycastTarget(false);
}

void Wheel(Platform::Transform* card) {
    Rim(card);
    Platform::GameObject* wheel = Platform::UiFactory::CreateRect("spinBg", card);
    UiStyle::Place(wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {kRimSize, kRimSize}, {0, kWheelY});
    for (int i = 0; i < SpinWindowTemplate::kSegments; ++i) Segment(i, &wheel->transform());
    // Over the wheel: the hub and the marker at the zero angle (the top).
    Deco("Hub", card, kRim, {60, 60}, {0, kWheelY}, 45);
    Deco("Marker", card, kMarker, {34, 34}, {0, kWheelY + kRimSize * 0.5f - 4}, 45);
}

Tandem::ZrButton* LabelButton(const std::string& name, Platform::Transform* parent,
                              const std::string& label, Platform::Color color, Vector2 size,
                              Vector2 position, float fontSize) {
    Platform::UiImage* face = UiStyle::Box(name, parent, color, size, position);
    UiStyle::Label("Text", &face->transform(), label, fontSize, size);
    return face->gameObject().AddComponent<Tandem::ZrButton>();
}

void SpinButton(Platform::Transform* card) {
    const Vector2 size{280, 96};
    const float y = -kCardSize.y * 0.5f + 80;
    Tandem::ZrButton* spin =
        LabelButton("btnHire", card, "SPIN", UiStyle::kAccent, size, {0, y}, 40);
    // The video badge on the button's corner.
    Platform::UiImage* badge = UiStyle::Box("AdBadge", &spin->transform(), UiStyle::kAdBadge,
                                            {64, 34}, {size.x * 0.5f - 20, size.y * 0.5f - 6});
    badge->SetRaycastTarget(false);
    UiStyle::Label("Text", &badge->transform(), "AD", 22, {64, 34})->SetRaycastTarget(false);
}

}  // namespace

Platform::GameObject* SpinWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("SpinWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Box("BG", &root->transform(), UiStyle::kPanel, kCardSize, {0, 0});
    Platform::Transform* card = &bg->transform();

    const float top = kCardSize.y * 0.5f;
    Platform::Text* title =
        UiStyle::Label("Title", card, "LUCKY SPIN", 44, {360, 60}, {0, top - 56});
    title->SetColor(UiStyle::kCoin);
    Platform::Text* desc = UiStyle::Label(
        "Desc", card, "Watch a video, spin the wheel, win a prize!", 22, {440, 34}, {0, top - 104});
    desc->SetColor(UiStyle::kTextDim);
    LabelButton("btnClose", card, "X", kCloseColor, {64, 64}, {kCardSize.x * 0.5f - 46, top - 46},
                32);
    Wheel(card);
    SpinButton(card);

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.25f;
    win->AddComponent<Tandem::SpinWindow>();
    return win;
}

void SpinWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
