/*
 * Builds a small card, hung from the top of the screen, with three captions that start empty. The
 * card lets touches through and the window does not block play input, so it can appear while a
 * finger is still down. Its settings put it on the tips layer, and the ExactValueWindow component
 * is added once the captions exist.
 */
#include "content/ui/ExactValueWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/settings/ExactValueWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{500, 230};
constexpr float kInner = kCardSize.x - 2 * UiStyle::kMargin - 8;

}  // namespace

Platform::GameObject* ExactValueWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("ExactValueWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* card = UiStyle::Card("BG", &root->transform(), kCardSize);
    card->SetRaycastTarget(false);
    // Anchor and pivot are both the top centre, so the card's top edge stays 10 below the HUD band
    // at any screen height.
    UiStyle::Place(&card->gameObject(), {0.5f, 1}, {0.5f, 1}, kCardSize,
                   {0, -UiStyle::kHudBand - 10});
    Platform::Transform* t = &card->transform();
    UiStyle::Caption("txtValue", t, "", 34, {kInner, 50}, {0, 72}, UiStyle::kCoin);
    UiStyle::Caption("txtShort", t, "", UiStyle::kSmallFont, {kInner, 30}, {0, 32},
                     UiStyle::kTextDim);
    // The rows stack without overlap: the value ends at 47 above the centre, the short form at 17,
    // and the legend runs from 3 down to -107, inside the card's half height of 115.
    UiStyle::Caption("txtLegend", t, "", UiStyle::kSmallFont, {kInner, 110}, {0, -52},
                     UiStyle::kText);

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->mBlockCtrl = false;
    info->windowType = Tandem::WindowType::Tips;
    info->openAnimType = Tandem::OpenAnimType::Alpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.12f;
    win->AddComponent<Tandem::ExactValueWindow>();
    return win;
}

void ExactValueWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
