#pragma once

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

class ZrButton;

// The rating prompt's question, opened by RateMgr::ShowRateWindow. Yes asks the platform for
// the store's rating prompt (RateMgr::ShowRate) and closes; No only closes.
class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    Platform::Handle<ZrButton> btnYes;  // "Root/BG/btnYes"
    Platform::Handle<ZrButton> btnNo;   // "Root/BG/btnNo"

    void InitCtrl() override;
    void InitMsg() override;

    void OnYesClick();
    void OnNoClick();
};

}  // namespace Tandem
