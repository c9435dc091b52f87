#include "content/ui/SaveIndicatorWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/settings/SaveIndicatorWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kIconSize{22, 22};
constexpr Vector2 kFailSize{520, 78};
constexpr float kFailTop = 262;  // the message's top edge below the screen's top
constexpr Platform::Color kFail{0.78f, 0.16f, 0.16f, 1.f};
constexpr Platform::Color kDisk{0.35f, 0.60f, 1.f, 1.f};

// A floppy disk: a blue square with a light label and a dark shutter.
void Disk(Platform::Transform* root) {
    Platform::UiImage* disk = UiStyle::Deco("SaveIcon", root, kDisk, kIconSize);
    // On the lower left corner of the HUD's corner button (60 wide, 16 from the corner).
    UiStyle::Place(&disk->gameObject(), {1, 1}, {0, 0}, kIconSize, {-16 - 60 + 2, -16 - 60 + 2});
    Platform::Transform* t = &disk->transform();
    UiStyle::Deco("Label", t, UiStyle::kText, {14, 8}, {0, -4});
    UiStyle::Deco("Shutter", t, UiStyle::kPanel, {10, 6}, {0, 6});
}

}  // namespace

Platform::GameObject* SaveIndicatorWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("SaveIndicatorWindow", parent);
    Disk(&win->transform());
    Platform::UiImage* fail = UiStyle::Deco("SaveError", &win->transform(), kFail, kFailSize);
    // Below the ready screen's buttons, so that they stay in sight while the message stays.
    UiStyle::Place(&fail->gameObject(), {0.5f, 1}, {0.5f, 1}, kFailSize, {0, -kFailTop});
    UiStyle::Caption("Text", &fail->transform(), "", UiStyle::kSmallFont,
                     {kFailSize.x - 20, kFailSize.y - 8}, {}, UiStyle::kText);

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->mBlockCtrl = false;
    info->windowType = Tandem::WindowType::Tips;
    win->AddComponent<Tandem::SaveIndicatorWindow>();
    return win;
}

void SaveIndicatorWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
