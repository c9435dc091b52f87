/*
 * Announces a new hero in two stages. OpenWindow with a path only files a request with ModalQueue;
 * when the queue runs the callback, Show fills the stage and opens the window. OnOKClick then
 * empties the stage and closes.
 */
#include "ui/hud/NewFloorWindow.h"

#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void NewFloorWindow::OpenWindow(const std::string& path, bool /*showAD*/) {
    Platform::Handle<NewFloorWindow> self(this);
    // The callback keeps its own copy of the path, since it may run after the caller's string is
    // gone, and a handle, so that a destroyed window is skipped.
    ModalQueue::Instance().Request(AutoPopup::NewHero, [self, path] {
        if (NewFloorWindow* win = self.Get()) win->Show(path);
    });
}

void NewFloorWindow::Show(const std::string& path) {
    if (ModelShowView* view = mModelShowView.Get()) {
        view->SetData(path, 0);
        view->mIsFinalSelected(true);
    } else {
        Platform::Log::Error("NewFloorWindow has no model slot; {0} not shown", path);
    }
    // The overload without arguments, from the base class: it opens now and does not queue again.
    OpenWindow();
}

void NewFloorWindow::InitCtrl() {
    btnOK = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnOK");
    mModelShowView = Util::GetChildControl<ModelShowView>(gameObject(), "Root/BG/Stage");
}

void NewFloorWindow::InitMsg() {
    Platform::Handle<NewFloorWindow> self(this);
    if (ZrButton* ok = btnOK.Get()) {
        mWhileOpen += ok->onClick().AddListener([self] {
            if (NewFloorWindow* w = self.Get()) w->OnOKClick();
        });
    }
}

void NewFloorWindow::OnOKClick() {
    DataMgr::Instance()->ShowIntertitialAd();
    if (ModelShowView* view = mModelShowView.Get()) view->ClearData();
    CloseWindow();
}

}  // namespace Tandem
