#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
}

namespace Tandem {

class LGMissionChange;
class LGMissionComplete;
class MissionItemView;
class ZrButton;

// The missions on offer, one MissionItemView row per slot of MissionMgr. Opened from the
// ready window's MISSIONS button. While a claimed row slides out the list is not rebuilt and
// the close button does nothing.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    bool inAnim = false;                                  // a claimed row is sliding out
    Platform::Handle<ZrButton> btnClose;                  // "Root/BG/btnClose"
    Platform::Handle<Platform::GameObject> itemTemplate;  // "Root/BG/Missions/MissionItem", hidden
    std::string mItemPath;                                // template rows are built from (content)
    float mItemStep = 150;                                // rows' vertical spacing (content)
    std::vector<Platform::Handle<MissionItemView>> mViewList;  // row i shows slot i

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    // One row per slot, in slot order; nothing while a row slides out.
    void RefreshList();
    // The slide-out ended: rebuild the list.
    void CheckAnim();
    void OnCloseClick();

private:
    MissionItemView* RowAt(size_t i);
    void OnMissionChange(const LGMissionChange&) { RefreshList(); }
    void OnMissionComplete(const LGMissionComplete& e);
};

}  // namespace Tandem
