/*
 * Builds the rating card from top to bottom, with title, stars, text and two buttons, and
 * registers the builder under kPath. The stars are plain decoration, and the window component is
 * added once the card is complete.
 */
#include "content/ui/RateWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/rate/RateWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{460, 420};
constexpr Vector2 kButtonSize{180, 80};
constexpr int kStars = 5;
constexpr float kStarStep = 62;

// Five gold stars, drawn as turned squares.
void Stars(Platform::Transform* parent, float y) {
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on x = 0: with five stars, i = 0 gives (0 - 2) * 62 = -124 and i = 4
        // gives 124. A 34-wide square turned by 45 degrees is about 48 across, so the step leaves
        // some 14 between neighbours.
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarStep;
        UiStyle::Deco("Star" + std::to_string(i + 1), parent, UiStyle::kCoin, {34, 34}, {x, y}, 45);
    }
}

}  // namespace

Platform::GameObject* RateWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("RateWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize, 40)->transform();
    // No close button: the card's whole width is the title's.
    UiStyle::Caption("Title", card, "ENJOYING PYLON?", UiStyle::kTitleFont,
                     {kCardSize.x - 2 * UiStyle::kMargin, 60}, {0, 150}, UiStyle::kCoin);
    Stars(card, 82);
    UiStyle::Body("Desc", card, "If you like the game, please\nrate it in the store. Thank you!",
                  {420, 80}, {0, -4});
    // The centres at -105 and 105 leave 30 between the two 180-wide buttons and 35 to each side of
    // the card.
    UiStyle::Button("btnNo", card, UiStyle::ButtonKind::Secondary, kButtonSize, {-105, -140}, "NO");
    UiStyle::Button("btnYes", card, UiStyle::ButtonKind::Primary, kButtonSize, {105, -140}, "YES");

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::RateWindow>();
    return win;
}

void RateWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
