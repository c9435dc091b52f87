#pragma once

#include <vector>

#include "core/Subscription.h"
#include "economy/UpgradeMgr.h"
#include "economy/UpgradeType.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Platform {
class CircularScrollList;
class GameObject;
class ScrollRect;
}  // namespace Platform

namespace Tandem {

class UpgradeView;
class ZrButton;

// One tab of the upgrade window: the items of one upgrade type in a recycling list, and the
// tab button that selects it. A plain object owned by the window; the list lives at "panel"
// under the tab's panel (its row template is content, set on the list by the window's asset).
class UpgradePanelProxy {
public:
    // Binds the proxy to the tab's panel object and tab button (either may be missing: the
    // tab then shows nothing, after an error).
    void Init(Platform::GameObject* panel, ZrButton* title, UpgradeType type);

    // Fills the list with the items of its type for the current factory and wires the tab
    // button; the list scrolls back to the top one frame later.
    void SetData();
    // Binds list row `n` (1-based) to its item.
    void ScrollCallBack(Platform::GameObject* row, int n);
    // Shows the panel exactly when `type` is its own type.
    void Show(UpgradeType type);
    // Unwires the tab button.
    void ClearData();
    // Redraws the rows in view.
    void RefreshList();
    void OnTitleClick();

    Platform::Handle<Platform::GameObject> ItemGO;                  // the tab's panel
    UpgradeType upgradeType = UpgradeType::Common;                  // the items it lists
    Platform::Handle<ZrButton> btnTitle;                            // the tab button
    Platform::Handle<Platform::CircularScrollList> circularScroll;  // at "panel"
    Platform::Handle<Platform::ScrollRect> SR;                      // at "panel"
    std::vector<Platform::Handle<UpgradeView>> viewList;            // the row views made so far
    UpgradeMgr::InfoList infoList;                                  // the items listed

private:
    static Platform::Routine ScrollToTopNextFrame(
        Platform::Handle<Platform::CircularScrollList> list);

    Subscription mTitleClick;  // the tab click while wired
};

}  // namespace Tandem
