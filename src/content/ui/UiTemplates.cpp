/*
 * Fills the template registry, with one call for each window or widget, so that later code can ask
 * for an interface object by its path. A template such as UpgradeWindowTemplate hands
 * Platform::Templates its kPath and its Build function; its object tree comes into being only when
 * Build is run with a parent. A new template needs both its include and its Register call here:
 * without the call the code still compiles, but this function leaves the path without a builder.
 */
#include "content/ui/UiTemplates.h"

#include "content/ui/AchievementWindowTemplate.h"
#include "content/ui/CoinWindowTemplate.h"
#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/EndWindowTemplate.h"
#include "content/ui/ExactValueWindowTemplate.h"
#include "content/ui/ExportImportWindowTemplate.h"
#include "content/ui/FlashTxtWindowTemplate.h"
#include "content/ui/FlyRewardWindowTemplate.h"
#include "content/ui/FlyWrapperWindowTemplate.h"
#include "content/ui/FxFlyTemplate.h"
#include "content/ui/HeroWindowTemplate.h"
#include "content/ui/LoadingWindowTemplate.h"
#include "content/ui/MissionWindowTemplate.h"
#include "content/ui/MsgTipWindowTemplate.h"
#include "content/ui/NewFloorWindowTemplate.h"
#include "content/ui/NewWorldWindowTemplate.h"
#include "content/ui/OfflineWindowTemplate.h"
#include "content/ui/PauseWindowTemplate.h"
#include "content/ui/RateWindowTemplate.h"
#include "content/ui/ReadyWindowTemplate.h"
#include "content/ui/RecoveryWindowTemplate.h"
#include "content/ui/ResetFloorWindowTemplate.h"
#include "content/ui/RunningWindowTemplate.h"
#include "content/ui/SaveIndicatorWindowTemplate.h"
#include "content/ui/SettingsWindowTemplate.h"
#include "content/ui/ShopWindowTemplate.h"
#include "content/ui/SpinWindowTemplate.h"
#include "content/ui/StatsWindowTemplate.h"
#include "content/ui/TipGiftWindowTemplate.h"
#include "content/ui/TipGoldItemWindowTemplate.h"
#include "content/ui/TipGuideWindowTemplate.h"
#include "content/ui/TipNewsWindowTemplate.h"
#include "content/ui/UIRootTemplate.h"
#include "content/ui/UpgradeLevelWindowTemplate.h"
#include "content/ui/UpgradeWindowTemplate.h"
#include "content/ui/WindowCloseTemplate.h"

namespace Pylon {

void RegisterUiTemplates() {
    UIRootTemplate::Register();
    // Registered as "UI/Prefab/WindowClose", whereas the two upgrade windows below use the prefix
    // "ui/Win_"; a request has to use the path as kPath spells it.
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
    // Path "ui/Win_UpgradeLevelWindow", the level-up pop-up; the window with the tabs and item
    // rows is registered further down as "ui/Win_UpgradeWindow".
    UpgradeLevelWindowTemplate::Register();
    HeroWindowTemplate::Register();
    // The meta pop-ups.
    RateWindowTemplate::Register();
    NewFloorWindowTemplate::Register();
    SpinWindowTemplate::Register();
    ShopWindowTemplate::Register();
    NewWorldWindowTemplate::Register();
    ResetFloorWindowTemplate::Register();
    FlyWrapperWindowTemplate::Register();
    FlyRewardWindowTemplate::Register();
    OfflineWindowTemplate::Register();
    // The item rows need no registration of their own, because Build gives each scrolling list a
    // factory that calls BuildRow directly.
    UpgradeWindowTemplate::Register();
    FlashTxtWindowTemplate::Register();
    TipGuideWindowTemplate::Register();
    TipNewsWindowTemplate::Register();
    TipGiftWindowTemplate::Register();
    TipGoldItemWindowTemplate::Register();
    MissionWindowTemplate::Register();
    AchievementWindowTemplate::Register();
    // The player's comforts.
    SettingsWindowTemplate::Register();
    PauseWindowTemplate::Register();
    StatsWindowTemplate::Register();
    SaveIndicatorWindowTemplate::Register();
    ExactValueWindowTemplate::Register();
    // The save's backups (at start and from the settings), its export and import.
    RecoveryWindowTemplate::Register();
    ExportImportWindowTemplate::Register();
}

}  // namespace Pylon
