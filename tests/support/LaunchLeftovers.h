#pragma once

#include "economy/CoinMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "economy/Util.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/ads/AdTriggerMgr.h"
#include "meta/ads/FlashTxtMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/rate/RateMgr.h"
#include "meta/settings/PauseMgr.h"
#include "meta/settings/SettingsMgr.h"
#include "meta/stats/StatsMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "meta/missions/RefMission.h"
#include "meta/shop/RefShop.h"
#include "meta/spin/RefSpin.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/RefTipNew.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/SpinMgr.h"
#include "meta/tips/TipMgr.h"
#include "platform/Log.h"
#include "ui/settings/SettingsUi.h"

namespace PylonTest {

// Forgets what a launcher's start-up leaves in the process whatever its feature flags were:
// every logic manager it may create and every framework table cache it may fill. A test that
// runs a launcher calls this in its TearDown, so that the next test in the same process starts
// with no manager and empty caches (a table loaded again into a filled cache reports each row
// as a duplicate).
inline void ForgetLaunchLeftovers() {
    {
        Platform::ScopedCapture quiet;  // no mission manager is no error here
        if (Tandem::MissionMgr* missions = Tandem::MissionMgr::Instance()) missions->ClearMsg();
    }
    Tandem::UpgradeMgr::DestroyInstance();
    Tandem::TipMgr::DestroyInstance();
    Tandem::MissionMgr::DestroyInstance();
    Tandem::AchievementMgr::DestroyInstance();
    Tandem::ShopMgr::DestroyInstance();
    Tandem::SpinMgr::DestroyInstance();
    Tandem::RateMgr::DestroyInstance();
    Tandem::OfflineMgr::DestroyInstance();
    Tandem::FlyMgr::DestroyInstance();
    Tandem::AdTriggerMgr::DestroyInstance();
    Tandem::CoinMgr::DestroyInstance();
    Tandem::FlashTxtMgr::DestroyInstance();
    Tandem::NoAdMgr::DestroyInstance();
    // The player's comforts: a pause held must not freeze the next test, nor old counters count.
    Tandem::SettingsUi::Uninstall();
    if (Tandem::PauseMgr* pause = Tandem::PauseMgr::Find()) pause->Resume();
    if (Tandem::StatsMgr* stats = Tandem::StatsMgr::Find()) stats->ClearMsg();
    Tandem::PauseMgr::DestroyInstance();
    Tandem::StatsMgr::DestroyInstance();
    Tandem::SettingsMgr::DestroyInstance();
    Tandem::Util::SetNotation(Tandem::NumberNotation::Short);

    Tandem::RefUpgrade::cacheMap.Clear();
    Tandem::RefTipGift::cacheMap.Clear();
    Tandem::RefTipGuide::cacheMap.Clear();
    Tandem::RefTipNew::cacheMap.Clear();
    Tandem::RefMission::cacheMap.Clear();
    Tandem::RefAchievement::cacheMap.Clear();
    Tandem::RefShop::cacheMap.Clear();
    Tandem::RefSpin::cacheMap.Clear();
}

}  // namespace PylonTest
