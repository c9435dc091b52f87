#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Sprite.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

class ZrButton;

// The prestige offer: reset a floor for a lasting profit bonus, paid by a rewarded video
// (CommonAD_FloorReset), after which UIEventPrestigeUpgrade is broadcast. No game code opens it.
//   ResetFloorWindow* win = ResetFloorWindow::Instance();
//   win->SetData(factoryID, floorID, prestigeLV, prestigeProfit);
//   ResetFloorWindow::OpenWindow();
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    std::vector<Platform::Sprite> mLevelSprites;  // badge per prestige level (content)

    Platform::Handle<Platform::Text> txtCurStage;   // "Root/BG/txtCurStage"
    Platform::Handle<Platform::Text> txtNextStage;  // "Root/BG/BG/txtNextStage"
    Platform::Handle<Platform::Text> txtProfit;     // "Root/BG/BG/txtProfit"
    Platform::Handle<Platform::UiImage> imgIcon;    // "Root/BG/BG/imgIcon"
    Platform::Handle<ZrButton> btnClose;            // "Root/BG/btnClose"
    Platform::Handle<ZrButton> btnReset;            // "Root/BG/Buttons/btnAD"
    int32_t mFactoryID = 0;                         // the floor set offered for reset
    int32_t mFloorID = 0;                           // the floor offered for reset
    int32_t mPrestigeLv = 0;                        // prestige level now
    float mPrestigeProfit = 1;                      // profit factor after the reset (1.5 = +50%)

    // Stores the offer and shows it: the badge of the next prestige level, "Stage <factory> -
    // <floor>", the next stage ("MAX" past the last badge) and the profit bonus in percent.
    void SetData(int32_t factoryID, int32_t floorID, int32_t prestigeLV, float prestigeProfit);
    void Refresh();

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;

    void OnResetClick();
    void OnCloseClick();

    // A fraction as a whole percent: 0.5 -> "50%".
    static std::string PercentText(float fraction);

private:
    void OnResetPaid();
};

}  // namespace Tandem
