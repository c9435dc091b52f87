/*
 * Passes touches and impact strengths to the shared data manager and asks the event system whether
 * the pointer is over the UI; without a data manager, touches and impacts do nothing.
 */
#include "battle/BattleFeedback.h"

#include "economy/DataMgr.h"
#include "platform/ui/EventSystem.h"

namespace Pylon {

// The window manager is not wired yet: nothing blocks play input.
bool BattleFeedback::ControlBlocked() { return false; }

bool BattleFeedback::PointerOverUI() { return Platform::EventSystem::IsPointerOverGameObject(); }

void BattleFeedback::AddTouch() {
    if (Tandem::DataMgr* data = Tandem::DataMgr::Instance()) data->AddTouchAcc();
}

// A kind outside the three cases causes no shake.
void BattleFeedback::Impact(ImpactKind kind) {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    if (!data) return;
    switch (kind) {
        case ImpactKind::Light: data->ShakeLight(); break;
        case ImpactKind::Medium: data->ShakeMedium(); break;
        case ImpactKind::Heavy: data->ShakeHeavy(); break;
    }
}

}  // namespace Pylon
