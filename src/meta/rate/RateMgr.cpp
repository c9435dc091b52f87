/*
 * Keeps a persistent flag that the rating window has been shown and opens that window through a
 * callback held apart from the manager.
 */
#include "meta/rate/RateMgr.h"

#include <utility>

#include "core/LaunchConfig.h"
#include "platform/services/RatePrompt.h"

namespace Tandem {
namespace {

// A function-local static, built on first use, so an opener can be installed before any manager
// exists.
std::function<void()>& WindowOpener() {
    static std::function<void()> open;
    return open;
}

}  // namespace

void RateMgr::SetWindowOpener(std::function<void()> open) {
    WindowOpener() = std::move(open);
}

void RateMgr::Init() {
    mKeyIsShowRateWindow = std::make_unique<BoolCfgKey>(kKeyIsShowRateWindow, false);
}

bool RateMgr::mIsShowRateWindow() const {
    return mKeyIsShowRateWindow && mKeyIsShowRateWindow->Val();
}

bool RateMgr::PromptShown() {
    const LaunchConfig* launch = LaunchConfig::Active();
    if (launch && !launch->mEnableRate) return false;
    const RateMgr* rate = Instance();
    return rate != nullptr && rate->mIsShowRateWindow();
}

void RateMgr::ShowRateWindow() {
    // Recorded before the opener runs, so code it calls already reads the flag as set; needs
    // Init() first.
    mKeyIsShowRateWindow->Val(true);
    if (const std::function<void()>& open = WindowOpener()) open();
}

void RateMgr::ShowRate() {
    Platform::RatePrompt::ShowRate();
}

}  // namespace Tandem
