/*
 * Fills and opens the next-world offer, and passes a press of the enter button on to FactoryMgr.
 * InitCtrl finds the widgets, and InitMsg ties the button to OnEnterClick while the window is
 * open. Widgets that were not found are skipped.
 */
#include "ui/hud/NewWorldWindow.h"

#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void NewWorldWindow::OpenWindow(bool canUnlock, double unlockCost) {
    OpenWindow();
    if (Platform::Text* info = mTextInfo.Get()) info->SetText(kInfoText);
    // Set from the argument of this call alone: if canUnlock changes while the window is open,
    // OpenWindow has to be called again.
    if (ZrButton* enter = mBtnEnter.Get()) enter->SetInteractable(canUnlock);
    if (Platform::Text* cost = mTextCost.Get()) {
        cost->SetText(Util::ShortStr(unlockCost, DataMgr::Instance()->mShowDecimal));
    }
}

void NewWorldWindow::InitCtrl() {
    mTextInfo = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtInfo");
    mBtnEnter = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnEnter");
    mTextCost = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/btnEnter/txtCost");
}

void NewWorldWindow::InitMsg() {
    Platform::Handle<NewWorldWindow> self(this);
    if (ZrButton* enter = mBtnEnter.Get()) {
        // The listener holds a handle, not a bare pointer, so a click after the window is
        // destroyed does nothing.
        mWhileOpen += enter->onClick().AddListener([self] {
            if (NewWorldWindow* w = self.Get()) w->OnEnterClick();
        });
    }
}

void NewWorldWindow::OnEnterClick() {
    FactoryMgr::Instance().UnlockCurWorld();
}

}  // namespace Tandem
