#pragma once

#include <functional>
#include <memory>

#include "core/LogicSingleton.h"
#include "persistence/BoolCfgKey.h"

namespace Tandem {

// The rating prompt: opens the rating window and records, for good, that it has been shown;
// interstitials wait for that record (the end window, the ad triggers). Created by the
// launcher only under mEnableRate, so callers test that flag first.
//
//   RateMgr::Instance()->ShowRateWindow();   // level 3 and the "Rate-I" debug command
//   RateMgr::Instance()->ShowRate();         // the rating window's Yes
class RateMgr : public LogicSingleton<RateMgr> {
public:
    static constexpr const char* kKeyIsShowRateWindow = "RateMgr_IsShowRateWindow";

    void Init() override;
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    // The rating prompt has been shown at least once (persisted); false before Init().
    bool mIsShowRateWindow() const;
    // Whether interstitials may follow: the prompt has been shown. False when the launcher runs
    // without the rating manager; without a launcher (tools, tests) the manager is asked if
    // there is one.
    static bool PromptShown();
    // Records the prompt as shown, then opens the rating window. Every call opens it.
    void ShowRateWindow();
    // Opens the rating window; installed by the interface (RateWindow). Without one the prompt
    // is only recorded.
    static void SetWindowOpener(std::function<void()> open);
    // The store's in-app rating prompt, through the platform's native "ShowRate".
    void ShowRate();

    std::unique_ptr<BoolCfgKey> mKeyIsShowRateWindow;  // "RateMgr_IsShowRateWindow", default false
};

}  // namespace Tandem
