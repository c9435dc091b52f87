#pragma once

#include <vector>

#include "meta/achievements/FactoryType.h"
#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class CircularScrollList;
class GameObject;
class ScrollRect;
class Text;
}  // namespace Platform

namespace Tandem {

class AchievementData;
class AchievementView;
class ZrButton;

// The achievements of the current factory in a recycling list, and the panel that announces
// a completed one. Nothing in this game opens it yet; it reads the factory from FactoryMgr.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
public:
    Platform::Handle<ZrButton> btnClose;                  // "Root/BG/btnClose"
    Platform::Handle<Platform::GameObject> itemTemplate;  // the list's model row, hidden
    Platform::Handle<Platform::CircularScrollList>
        circularScroll;                                    // "Root/BG/achievementBg/Scroll"
    Platform::Handle<Platform::ScrollRect> SR;             // the same object's scroll area
    std::vector<AchievementData>* dataList = nullptr;      // AchievementMgr's list, or none
    Platform::Handle<Platform::GameObject> completePanel;  // "Root/Complete"
    Platform::Handle<Platform::Text> txtTip;               // "Root/Complete/txtTip"
    Platform::Handle<ZrButton> btnOK;                      // "Root/Complete/btnOK"

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    // Scrolls to the top one frame after opening, once the list has laid out its rows.
    void LogicUpdate() override;

    // The list's row filler: row `n` (from 1) shows entry n - 1.
    void ScrollCallBack(Platform::GameObject* row, int n);
    // Announces a completed achievement and redraws the list.
    void ShowComplete(FactoryType type, float profit);
    void OnOKClick();

private:
    int DataCount() const;

    bool mScrollToTop = false;  // pending for the next frame
};

}  // namespace Tandem
