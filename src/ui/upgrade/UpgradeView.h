#pragma once

#include <cstdint>
#include <string>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

class UpgradeInfo;
class ZrButton;

// One row of the upgrade window: an item's icon, name, description, level and progress, its
// price on the upgrade button, and for a common item that cannot be afforded the free level
// for a rewarded video. Added to a row object on first use; rows are recycled by the list, so
// SetData may bind a row to another item at any time.
class UpgradeView : public Platform::Component {
public:
    static constexpr const char* kDescSlot = "{0}";  // where the description takes the profit

    Platform::Handle<Platform::GameObject> ItemGO;         // the row object
    Platform::Handle<Platform::UiImage> imgOver;           // "BG/over": at the maximum
    Platform::Handle<Platform::UiImage> imgIcon;           // "BG/icon"
    Platform::Handle<Platform::Text> txtLv;                // "BG/txtLv": "LV <level>"
    Platform::Handle<Platform::Text> txtName;              // "BG/txtName"
    Platform::Handle<Platform::Text> txtDesc;              // "BG/txtDesc": one level's profit
    Platform::Handle<Platform::UiImage> imgFill;           // "BG/fillBg/fill": level / Max
    Platform::Handle<Platform::Text> txtFill;              // "BG/fillBg/Text": the profit so far
    Platform::Handle<ZrButton> btnUpgrade;                 // "BG/Btns/btnUpgrade"
    Platform::Handle<Platform::GameObject> trBtnUnactive;  // "BG/Btns/btnUpgrade/unactive"
    Platform::Handle<Platform::Text> txtCost;              // ".../btnUpgrade/txtCount": price
    Platform::Handle<Platform::GameObject> imgLock;        // "unactive": the item is locked
    Platform::Handle<ZrButton> btnFree;                    // "BG/Btns/btnAds": a level for a video
    Platform::Handle<Platform::Text> txtFreeCount;         // "BG/Btns/btnAds/Text": "level+<n>"
    UpgradeInfo* upgradeInfo = nullptr;                    // the item shown; owned by UpgradeMgr
    bool canUpgrade = false;                               // affordable at the last Refresh
    bool isMax = false;                                    // at its maximum at the last Refresh
    int32_t curUpgradeID = -1;                             // item whose texts are shown; -1 = none

    // Finds the controls under the row once and wires the two buttons.
    void Init(Platform::GameObject& row);
    // Shows `info` in `row` (texts that only change with the item are rewritten when the item
    // changes), then refreshes and shows the row.
    void SetData(Platform::GameObject& row, UpgradeInfo* info);
    // Redraws what the level and the balances decide.
    void Refresh();
    // Buys the next level when it is affordable now.
    void OnUpgradeClick();
    // Asks for a video; once it was watched the item gains a level for free.
    void OnFreeClick();
    void ClearData();

    // The description format with every "{0}" replaced by `profit` (no other braces read).
    static std::string FillDesc(const std::string& format, const std::string& profit);

    bool IsInited() const { return mInited; }

private:
    Subscriptions mSubscriptions;  // its buttons' clicks, for the view's life
    bool mInited = false;
};

}  // namespace Tandem
