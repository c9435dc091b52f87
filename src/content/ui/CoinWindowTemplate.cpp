#include "content/ui/CoinWindowTemplate.h"

#include <string>

#include "content/ui/ProfitBtnTemplate.h"
#include "content/ui/TipBtnPanelTemplate.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/SafeAdapt.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/CoinWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kPillSize{210, 60};
constexpr float kMargin = 16;
constexpr Vector2 kGearSize{60, 60};
constexpr float kGap = 10;  // between the gear and the diamond counter

// One counter: a pill with the currency icon on the left and the amount beside it.
Platform::Transform* Counter(Platform::Transform* root, const std::string& name, Vector2 corner,
                             Vector2 offset, Platform::Color iconColor) {
    Platform::UiImage* pill = UiStyle::Box(name, root, UiStyle::kPanel, kPillSize);
    UiStyle::Place(&pill->gameObject(), corner, corner, kPillSize, offset);
    Platform::Transform* t = &pill->transform();
    Platform::UiImage* icon = UiStyle::Box("Img" + name, t, iconColor, {40, 40});
    UiStyle::Place(&icon->gameObject(), {0, 0.5f}, {0.5f, 0.5f}, {40, 40}, {32, 0});
    Platform::Text* amount = UiStyle::Label("Txt" + name, t, "0", 28, {140, 50});
    UiStyle::Place(&amount->gameObject(), {0, 0.5f}, {0, 0.5f}, {140, 50}, {62, 0});
    amount->SetAlignment(Platform::TextAlign::Left);
    return t;
}

// The coin counter's second line: the income per second and the upgrades' share of it. The
// icon and the amount move up to make room; the line runs the pill's whole width.
void IncomeLine(Platform::Transform* coin) {
    constexpr float kIconSize = 30;
    constexpr Vector2 kAmountSize{150, 32};
    constexpr Vector2 kLineSize{kPillSize.x - 20, 22};
    if (Platform::Transform* icon = coin->Find("ImgCoin")) {
        UiStyle::Place(&icon->gameObject(), {0, 0.5f}, {0.5f, 0.5f}, {kIconSize, kIconSize},
                       {27, 11});
    }
    if (Platform::Transform* amount = coin->Find("TxtCoin")) {
        UiStyle::Place(&amount->gameObject(), {0, 0.5f}, {0, 0.5f}, kAmountSize, {50, 12});
        if (auto* txt = amount->gameObject().GetComponent<Platform::Text>()) txt->SetFontSize(26);
    }
    Platform::Text* line = UiStyle::Label("TxtIncome", coin, "", 17, kLineSize);
    UiStyle::Place(&line->gameObject(), {0, 0}, {0, 0}, kLineSize, {12, 2});
    line->SetAlignment(Platform::TextAlign::Left);
    line->SetWrap(false);
    line->SetColor(UiStyle::kTextDim);
}

// The settings button: a gear drawn as a ring of teeth around a hub.
void Gear(Platform::Transform* root) {
    Tandem::ZrButton* gear =
        UiStyle::Button("BtnSettings", root, UiStyle::kPanel, kGearSize, {}, "", 24);
    UiStyle::Place(&gear->gameObject(), {1, 1}, {1, 1}, kGearSize, {-kMargin, -kMargin});
    Platform::Transform* t = &gear->transform();
    for (int i = 0; i < 4; ++i) {
        UiStyle::Deco("Tooth" + std::to_string(i), t, UiStyle::kTextDim, {10, 40}, {},
                      45.f * static_cast<float>(i));
    }
    UiStyle::Deco("Ring", t, UiStyle::kTextDim, {28, 28});
    UiStyle::Deco("Hub", t, UiStyle::kPanel, {12, 12});
}

}  // namespace

Platform::GameObject* CoinWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("CoinWindow", parent);
    IncomeLine(Counter(&root->transform(), "Coin", {0, 1}, {kMargin, -kMargin}, UiStyle::kCoin));
    // The top-right corner holds the settings gear; the diamonds sit left of it.
    Counter(&root->transform(), "Diamond", {1, 1}, {-kMargin - kGearSize.x - kGap, -kMargin},
            UiStyle::kDiamond);
    Gear(&root->transform());
    ProfitBtnTemplate::Create(&root->transform());
    TipBtnPanelTemplate::Build(&root->transform());

    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->mBlockCtrl = false;
    info->windowType = Tandem::WindowType::Normal;  // under the pop-ups and their backdrops
    root->AddComponent<Tandem::CoinWindow>();
    root->AddComponent<Tandem::SafeAdapt>();  // clears the status bar of old tall Androids
    return root;
}

void CoinWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
