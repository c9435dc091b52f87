#include "ui/base/ViewHooks.h"

#include <cstdint>
#include <string>

#include "core/Toast.h"
#include "economy/OfflineMgr.h"
#include "meta/ads/MockAdsUI.h"
#include "meta/rate/RateMgr.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/UIRootTwoD.h"
#include "ui/base/WindowMgr.h"
#include "ui/hud/MsgTipWindow.h"
#include "ui/offline/OfflineWindow.h"
#include "ui/rate/RateWindow.h"

namespace Tandem {

void InstallViewHooks() {
    // Without the window's asset (a build or test without the interface) the log line is all.
    Toast::SetWindow([](const std::string& text) {
        if (WindowMgr::Instance().HasAsset(WindowMgr::WindowName<MsgTipWindow>())) {
            MsgTipWindow::ShowTip(text);
        }
    });
    OfflineMgr::SetOfferWindow([](int64_t paid) {
        if (OfflineWindow* win = OfflineWindow::Instance()) win->OpenWindow(paid);
    });
    // The prompt opens by itself: it waits for the window in front (the end window's COLLECT).
    RateMgr::SetWindowOpener([] {
        ModalQueue::Instance().Request(AutoPopup::Rate,
                                       [] { WindowMgr::Instance().OpenWindow<RateWindow>(); });
    });
    MockAdsUI::SetOverlayLayer([]() -> Platform::Transform* {
        UIRootTwoD* uiRoot = UIRootTwoD::GetOrCreate();
        Platform::Canvas* canvas = uiRoot ? uiRoot->systemCanvas.Get() : nullptr;
        return canvas ? &canvas->transform() : nullptr;
    });
}

}  // namespace Tandem
