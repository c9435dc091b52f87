#include "content/ui/RateWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/RateWindow.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{460, 420};
constexpr Vector2 kButtonSize{180, 80};
constexpr Platform::Color kNoColor{0.36f, 0.39f, 0.50f, 1.f};  // the quiet choice
constexpr int kStars = 5;
constexpr float kStarStep = 62;

// A press button with a label.
void LabelButton(const std::string& name, Platform::Transform* parent, const std::string& label,
                 Platform::Color color, Vector2 position) {
    Platform::UiImage* face = UiStyle::Box(name, parent, color, kButtonSize, position);
    face->gameObject().AddComponent<Tandem::ZrButton>();
    UiStyle::Label("Text", &face->transform(), label, 32, kButtonSize);
}

// Five gold stars, drawn as turned squares.
void Stars(Platform::Transform* parent, float y) {
    for (int i = 0; i < kStars; ++i) {
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarStep;
        Platform::UiImage* star =
            UiStyle::Box("Star" + std::to_string(i + 1), parent, UiStyle::kCoin, {34, 34}, {x, y});
        star->transform().SetLocalEulerAngles({0, 0, 45});
        star->SetRaycastTarget(false);
    }
}

}  // namespace

Platform::GameObject* RateWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("RateWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Box("BG", &root->transform(), UiStyle::kPanel, kCardSize, {0, 40});
    Platform::Transform* card = &bg->transform();

    UiStyle::Label("Title", card, "ENJOYING PYLON?", 36, {420, 50}, {0, 150});
    Stars(card, 82);
    Platform::Text* desc = UiStyle::Label(
        "Desc", card, "If you like the game, please\nrate it in the store. Thank you!", 24,
        {420, 80}, {0, -4});
    desc->SetColor(UiStyle::kTextDim);
    LabelButton("btnNo", card, "NO", kNoColor, {-105, -140});
    LabelButton("btnYes", card, "YES", UiStyle::kAccent, {105, -140});

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.25f;
    win->AddComponent<Tandem::RateWindow>();
    return win;
}

void RateWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
