/*
 * Shows or hides one banner line in answer to LGFlashTxt events. InitCtrl finds the banner and
 * starts with it hidden, InitMsg subscribes while the window is open, and OnFlashTxt either hides
 * the banner or looks up the text of the kind and shows it.
 */
#include "ui/hud/FlashTxtWindow.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Tandem {

void FlashTxtWindow::InitCtrl() {
    if (!mTxtParent) mTxtParent = transform().Find(kTxtParentPath);
    if (!mTxt) mTxt = Util::GetChildControl<Platform::Text>(gameObject(), kTxtPath);
    if (!mTxtParent || !mTxt) Platform::Log::Error("FlashTxtWindow has no banner at {0}", kTxtPath);
    SetBannerShown(false);
}

void FlashTxtWindow::InitMsg() {
    mWhileOpen += EventManager::Subscribe<LGFlashTxt>(this, &FlashTxtWindow::OnFlashTxt);
}

void FlashTxtWindow::OnFlashTxt(const LGFlashTxt& evt) {
    if (!evt.mIsShow) {
        SetBannerShown(false);
        return;
    }
    auto it = mFlashType2String.find(evt.mFlashTxtType);
    if (it == mFlashType2String.end()) return;
    // Written before the banner is switched on, so that it does not come up with the previous
    // kind's words.
    if (Platform::Text* txt = mTxt.Get()) txt->SetText(it->second);
    SetBannerShown(true);
}

bool FlashTxtWindow::IsBannerShown() const {
    Platform::Transform* banner = mTxtParent.Get();
    // Counts the parents too: false under an inactive window even if the banner's own switch is
    // on.
    return banner && banner->gameObject().ActiveInHierarchy();
}

void FlashTxtWindow::SetBannerShown(bool shown) {
    if (Platform::Transform* banner = mTxtParent.Get()) banner->gameObject().SetActive(shown);
}

}  // namespace Tandem
