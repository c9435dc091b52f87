/*
 * Routes two buttons: both close the window, and yes first calls RateMgr::ShowRate when that
 * manager exists.
 */
#include "ui/rate/RateWindow.h"

#include "economy/Util.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void RateWindow::InitCtrl() {
    btnYes = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnYes");
    btnNo = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    // InitCtrl must have run: a button it didn't find gets no listener. The lambdas hold a handle,
    // so a click after the window is gone does nothing.
    Platform::Handle<RateWindow> self(this);
    if (ZrButton* yes = btnYes.Get()) {
        mWhileOpen += yes->onClick().AddListener([self] {
            if (RateWindow* w = self.Get()) w->OnYesClick();
        });
    }
    if (ZrButton* no = btnNo.Get()) {
        mWhileOpen += no->onClick().AddListener([self] {
            if (RateWindow* w = self.Get()) w->OnNoClick();
        });
    }
}

void RateWindow::OnYesClick() {
    if (RateMgr* rate = RateMgr::Instance()) rate->ShowRate();
    CloseWindow();
}

void RateWindow::OnNoClick() {
    CloseWindow();
}

}  // namespace Tandem
