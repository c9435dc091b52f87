/*
 * Turns a button off while no reward video is ready, checking every frame, and lets RefusalTip
 * explain the refused presses.
 */
#include "ui/base/VideoButton.h"

#include "economy/DataMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Selectable.h"
#include "ui/base/RefusalTip.h"

namespace Tandem {

bool VideoButton::VideoReady() {
    // Without a DataMgr the video counts as ready, so the button is left alone.
    if (!DataMgr::HasInstance()) return true;
    const NoAdMgr* noAd = NoAdMgr::Instance();
    return (noAd && noAd->IsNoAd()) || DataMgr::Instance()->IsRewardADReady();
}

void VideoButton::Start() {
    RefusalTip::On(gameObject())->mWhy = kNotReady;
    Update();
}

void VideoButton::Update() {
    Platform::Selectable* button = GetComponent<Platform::Selectable>();
    if (!button) return;
    const bool ready = VideoReady();
    if (!ready && button->IsInteractable()) {
        button->SetInteractable(false);
        mDisabledByUs = true;
    } else if (ready && mDisabledByUs) {
        // Only a button this component turned off is turned on again; one disabled by other code
        // stays so.
        button->SetInteractable(true);
        mDisabledByUs = false;
    }
}

}  // namespace Tandem
