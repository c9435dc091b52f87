/*
 * Builds the shop's two item groups on the panels found in the window and refills them before each
 * opening. The groups do the listing and the buying is left to their item views; the window itself
 * handles only the close button. InitCtrl has to run before the other two set-up methods, which
 * use the groups and the button it finds.
 */
#include "ui/shop/ShopWindow.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void ShopWindow::InitCtrl() {
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    Platform::Transform* timeWarp = gameObject().transform().Find("Root/BG/TimeWarp");
    Platform::Transform* boost = gameObject().transform().Find("Root/BG/Boost");
    // Each group stands alone: a missing panel is logged and its group stays null, which OnPreOpen
    // checks.
    if (timeWarp) {
        timeWarpGO = &timeWarp->gameObject();
        timeWarpGroup =
            std::make_unique<TimeWarpGroup>(timeWarp->gameObject(), mItemTemplate, mItemStep);
    } else {
        Platform::Log::Error("ShopWindow has no time-warp group at Root/BG/TimeWarp");
    }
    if (boost) {
        boostGO = &boost->gameObject();
        boostGroup = std::make_unique<BoostGroup>(boost->gameObject(), mItemTemplate, mItemStep);
    } else {
        Platform::Log::Error("ShopWindow has no boost group at Root/BG/Boost");
    }
}

void ShopWindow::OnPreOpen() {
    if (timeWarpGroup) timeWarpGroup->RefreshList();
    if (boostGroup) boostGroup->RefreshList();
}

void ShopWindow::InitMsg() {
    Platform::Handle<ShopWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (ShopWindow* w = self.Get()) w->OnCloseClick();
        });
    }
}

void ShopWindow::OnCloseClick() {
    Platform::Log::Info("OnCloseClick");
    CloseWindow();
}

}  // namespace Tandem
