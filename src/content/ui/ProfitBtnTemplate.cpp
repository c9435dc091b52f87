/*
 * Builds the profit button with its badge and two bottom texts, then hands these parts to a
 * ProfitBtn view on the same object and returns that view.
 */
#include "content/ui/ProfitBtnTemplate.h"

#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/ProfitBtn.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kSize{132, 72};      // as the ready window's side buttons
constexpr Vector2 kPosition{16, -88};  // under the coin counter
constexpr Vector2 kBadgeSize{44, 26};
constexpr Vector2 kLineSize{132, 22};

// Both bottom texts are made here with the same place and size, so if both held text at once they
// would overlap.
Platform::Text* BottomLine(const char* name, Platform::Transform* parent) {
    Platform::Text* line = UiStyle::Label(name, parent, "", 16, kLineSize);
    UiStyle::Place(&line->gameObject(), {0.5f, 0}, {0.5f, 0}, kLineSize, {0, 2});
    // The text takes no pointer hits, so a tap on it is left to the button.
    line->SetRaycastTarget(false);
    return line;
}

}  // namespace

Tandem::ProfitBtn* ProfitBtnTemplate::Create(Platform::Transform* parent) {
    Tandem::ZrButton* btn = FightWindowParts::Button("BtnProfit", parent, UiStyle::kPanel, {0, 1},
                                                     {0, 1}, kSize, kPosition, "PROFIT x2", 22);
    Platform::Transform* t = &btn->transform();
    Platform::UiImage* badge =
        UiStyle::VideoBadge("AdBadge", t, {}, "Label", UiStyle::kAdBadge, kBadgeSize);
    // The badge is centred on a point just inside the top-right corner, so it sticks out 22 - 8 =
    // 14 to the right and 13 - 6 = 7 above.
    UiStyle::Place(&badge->gameObject(), {1, 1}, {0.5f, 0.5f}, kBadgeSize, {-8, -6});

    auto* view = btn->gameObject().AddComponent<Tandem::ProfitBtn>();
    view->btnMain = btn;
    view->txtDesc = BottomLine("TxtDesc", t);
    view->txtLeftTime = BottomLine("TxtLeftTime", t);
    view->goAdBadge = &badge->gameObject();
    return view;
}

}  // namespace Pylon
