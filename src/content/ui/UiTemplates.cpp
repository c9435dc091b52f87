#include "content/ui/UiTemplates.h"

#include "content/ui/AchievementWindowTemplate.h"
#include "content/ui/CoinWindowTemplate.h"
#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/EndWindowTemplate.h"
#include "content/ui/FxFlyTemplate.h"
#include "content/ui/HeroWindowTemplate.h"
#include "content/ui/LoadingWindowTemplate.h"
#include "content/ui/MissionWindowTemplate.h"
#include "content/ui/MsgTipWindowTemplate.h"
#include "content/ui/NewFloorWindowTemplate.h"
#include "content/ui/RateWindowTemplate.h"
#include "content/ui/ReadyWindowTemplate.h"
#include "content/ui/RunningWindowTemplate.h"
#include "content/ui/UIRootTemplate.h"
#include "content/ui/UpgradeLevelWindowTemplate.h"
#include "content/ui/WindowCloseTemplate.h"

namespace Pylon {

void RegisterUiTemplates() {
    UIRootTemplate::Register();
    WindowCloseTemplate::Register();
    CommonBtnTemplate::Register();
    FxFlyTemplate::Register();
    CoinWindowTemplate::Register();
    MsgTipWindowTemplate::Register();
    LoadingWindowTemplate::Register();
    // The fight flow.
    ReadyWindowTemplate::Register();
    RunningWindowTemplate::Register();
    EndWindowTemplate::Register();
    UpgradeLevelWindowTemplate::Register();
    HeroWindowTemplate::Register();
    // The meta pop-ups.
    RateWindowTemplate::Register();
    NewFloorWindowTemplate::Register();
    MissionWindowTemplate::Register();
    AchievementWindowTemplate::Register();
}

}  // namespace Pylon
