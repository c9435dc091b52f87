#pragma once

#include "economy/UpgradeType.h"
#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"
#include "ui/upgrade/UpgradePanelProxy.h"

namespace Tandem {

class LGDiamondChange;
class ZrButton;

// The attribute upgrades: two tabs, the common items of the current factory (coins) and the
// epic items (diamonds), each a recycling list of UpgradeView rows. While open it redraws the
// epic list on every diamond change and both lists on every level change (ResearchRefresh).
//   UpgradeWindow::OpenWindow();
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
public:
    Platform::Handle<ZrButton> btnClose;            // "Root/BG/btnClose"
    UpgradePanelProxy common;                       // "Root/BG/Common", tab "Root/BG/btnCommon"
    UpgradePanelProxy epic;                         // "Root/BG/Epic", tab "Root/BG/btnEpic"
    UpgradeType upgradeType = UpgradeType::Common;  // the tab shown

    // Shows the other tab; the same tab again changes nothing.
    void ChangeUpgradeType(UpgradeType type);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnClose() override;

private:
    void OnDiamondChange(const LGDiamondChange&);
    void OnResearchRefresh();
};

}  // namespace Tandem
