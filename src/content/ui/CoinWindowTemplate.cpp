#include "content/ui/CoinWindowTemplate.h"

#include <string>

#include "content/ui/ProfitBtnTemplate.h"
#include "content/ui/TipBtnPanelTemplate.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/hud/CoinWindow.h"
#include "ui/base/SafeAdapt.h"
#include "ui/base/WindowInfo.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kPillSize{210, 60};
constexpr float kMargin = 16;

// One counter: a pill with the currency icon on the left and the amount beside it.
void Counter(Platform::Transform* root, const std::string& name, Vector2 corner, Vector2 offset,
             Platform::Color iconColor) {
    Platform::UiImage* pill = UiStyle::Box(name, root, UiStyle::kPanel, kPillSize);
    UiStyle::Place(&pill->gameObject(), corner, corner, kPillSize, offset);
    Platform::Transform* t = &pill->transform();
    Platform::UiImage* icon = UiStyle::Box("Img" + name, t, iconColor, {40, 40});
    UiStyle::Place(&icon->gameObject(), {0, 0.5f}, {0.5f, 0.5f}, {40, 40}, {32, 0});
    Platform::Text* amount = UiStyle::Label("Txt" + name, t, "0", 28, {140, 50});
    UiStyle::Place(&amount->gameObject(), {0, 0.5f}, {0, 0.5f}, {140, 50}, {62, 0});
    amount->SetAlignment(Platform::TextAlign::Left);
}

}  // namespace

Platform::GameObject* CoinWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("CoinWindow", parent);
    Counter(&root->transform(), "Coin", {0, 1}, {kMargin, -kMargin}, UiStyle::kCoin);
    Counter(&root->transform(), "Diamond", {1, 1}, {-kMargin, -kMargin}, UiStyle::kDiamond);
    ProfitBtnTemplate::Create(&root->transform());
    TipBtnPanelTemplate::Build(&root->transform());

    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->mBlockCtrl = false;
    info->windowType = Tandem::WindowType::Normal;  // under the pop-ups and their backdrops
    root->AddComponent<Tandem::CoinWindow>();
    root->AddComponent<Tandem::SafeAdapt>();  // clears the status bar of old tall Androids
    return root;
}

void CoinWindowTemplate::Register() { Platform::Templates::Register(kPath, Build); }

}  // namespace Pylon
