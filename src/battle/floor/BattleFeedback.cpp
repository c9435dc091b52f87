/*
 * Passes the battle's input checks, taps and haptics on to shared singletons and keeps no state of
 * its own.
 */
#include "battle/floor/BattleFeedback.h"

#include "economy/DataMgr.h"
#include "platform/ui/EventSystem.h"
#include "ui/base/WindowMgr.h"

namespace Pylon {

bool BattleFeedback::ControlBlocked() {
    return Tandem::WindowMgr::Instance().mBlockCtrl();
}

bool BattleFeedback::PointerOverUI() {
    return Platform::EventSystem::Get().IsPointerOverUI();
}

void BattleFeedback::AddTouch() {
    // Without a data manager the tap is dropped.
    if (Tandem::DataMgr* data = Tandem::DataMgr::Instance()) data->AddTouchAcc();
}

void BattleFeedback::Impact(ImpactKind kind) {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    // No data manager means no haptics, so callers need no check of their own.
    if (!data) return;
    switch (kind) {
        case ImpactKind::Light:
            data->LightImpact();
            break;
        case ImpactKind::Medium:
            data->MediumImpact();
            break;
        case ImpactKind::Heavy:
            data->HeavyImpact();
            break;
    }
}

}  // namespace Pylon
