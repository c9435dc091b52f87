#include "content/ui/UiTemplates.h"

#include "content/ui/CoinWindowTemplate.h"
#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/FxFlyTemplate.h"
#include "content/ui/LoadingWindowTemplate.h"
#include "content/ui/MsgTipWindowTemplate.h"
#include "content/ui/NewFloorWindowTemplate.h"
#include "content/ui/RateWindowTemplate.h"
#include "content/ui/UIRootTemplate.h"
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
    RateWindowTemplate::Register();
    NewFloorWindowTemplate::Register();
}

}  // namespace Pylon
