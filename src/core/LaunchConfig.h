#pragma once

#include <functional>
#include <string>

namespace Tandem {

// The launcher's scene configuration: which features run and the project's resource folder.
// It lives below the launcher so that managers and views can read it without knowing the
// launcher; the launcher derives from it and installs the lookup of the live one.
struct LaunchConfig {
    // Feature flags: which meta managers and tables exist.
    bool mEnableUpgrade = false;      // upgrade table and UpgradeMgr
    bool mEnableTip = false;          // the three tip tables and TipMgr
    bool mEnableMission = false;      // mission table and MissionMgr
    bool mEnableAchievement = false;  // achievement table and AchievementMgr
    bool mEnableShop = false;         // shop table and ShopMgr
    bool mEnableSpin = false;         // spin table and SpinMgr
    bool mEnableRate = false;         // RateMgr
    bool mEnableOffline = false;      // OfflineMgr and the offline pause calls
    bool mEnableFly = false;          // FlyMgr and its wrapper window
    bool mEnableMoreAd = false;       // AdTriggerMgr; forces mEnableFlashTxt on
    bool mEnableFlashTxt = false;     // FlashTxtMgr and its window
    bool mPauseOnFocusLoss = false;   // losing focus pauses the game (PauseMgr, its overlay)
    std::string mProjectShortName;    // root folder of the project's resources

    // Project folder + "/" + path (plain concatenation).
    std::string ProjectResPath(const std::string& path) const;

    // The live launcher's configuration, without resolving one; null when there is none
    // (tools, tests) or no lookup is installed.
    static const LaunchConfig* Active();
    using Lookup = std::function<const LaunchConfig*()>;
    static void SetActiveLookup(Lookup lookup);
};

}  // namespace Tandem
