/*
 * Times a single banner: starting one broadcasts its kind, and the per-frame update or an explicit
 * hide broadcasts its end.
 */
#include "meta/ads/FlashTxtMgr.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "platform/Time.h"

namespace Tandem {

void FlashTxtMgr::Init() {
    mPassTime = 0;
}

void FlashTxtMgr::LogicUpdate() {
    if (mFlashTxtType == FlashTxtType::None) return;
    mPassTime += Platform::Time::DeltaTime();
    // A NaN duration compares false both ways: it ends at once rather than never.
    if (!(mPassTime < mDuration)) Hide();
}

void FlashTxtMgr::FlashTxt(FlashTxtType flashTxtType, float duration) {
    mFlashTxtType = flashTxtType;
    mDuration = duration;
    EventManager::Broadcast(LGFlashTxt(flashTxtType, true));
}

void FlashTxtMgr::Hide() {
    // The kind is kept for the broadcast, which comes last so that a listener starting a new flash
    // does not have its state wiped.
    const FlashTxtType shown = mFlashTxtType;
    mPassTime = 0;
    mFlashTxtType = FlashTxtType::None;
    EventManager::Broadcast(LGFlashTxt(shown, false));
}

void FlashTxtMgr::Hide(FlashTxtType txtType) {
    if (txtType == mFlashTxtType) Hide();
}

}  // namespace Tandem
