#include "meta/rate/RateMgr.h"

#include "launch/Launch.h"
#include "platform/services/RatePrompt.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/WindowMgr.h"
#include "ui/rate/RateWindow.h"

namespace Tandem {

void RateMgr::Init() {
    mKeyIsShowRateWindow = std::make_unique<BoolCfgKey>(kKeyIsShowRateWindow, false);
}

bool RateMgr::mIsShowRateWindow() const {
    return mKeyIsShowRateWindow && mKeyIsShowRateWindow->Val();
}

bool RateMgr::PromptShown() {
    if (Launch::HasInstance() && !Launch::Instance()->mEnableRate) return false;
    const RateMgr* rate = Instance();
    return rate != nullptr && rate->mIsShowRateWindow();
}

void RateMgr::ShowRateWindow() {
    mKeyIsShowRateWindow->Val(true);
    ModalQueue::Instance().Request(AutoPopup::Rate,
                                   [] { WindowMgr::Instance().OpenWindow<RateWindow>(); });
}

void RateMgr::ShowRate() {
    Platform::RatePrompt::ShowRate();
}

}  // namespace Tandem
