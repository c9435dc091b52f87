#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "ui/base/BaseWindowWrapper.h"
#include "ui/spin/SpinView.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Tandem {

class ZrButton;

// The lucky wheel. Spin asks for a rewarded video (CommonAD_Spin); once it is watched the
// spin manager draws a prize, the wheel turns three full turns and more in 3 s until the
// drawn segment stands at the wheel's zero angle, and the prize is paid and flown to the
// counters. Spin and close do nothing while the wheel turns, and spin asks for no video while
// the wheel has nothing to win.
//   SpinWindow::OpenWindow();
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
public:
    static constexpr float kSpinSeconds = 3;      // length of a turn
    static constexpr float kExtraDegrees = 1080;  // full turns added to every spin
    static constexpr int kCoinFlyCount = 20;      // coins flown for a coin prize

    Platform::Tween spinTweener;                       // the running turn, or none
    Platform::Handle<ZrButton> btnSpin;                // "Root/BG/btnHire"
    Platform::Handle<ZrButton> btnClose;               // "Root/BG/btnClose"
    Platform::Handle<Platform::Transform> spinParent;  // "Root/BG/spinBg": the wheel
    std::vector<SpinView> viewList;                    // one per child of the wheel, child order

    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;

    // Puts prize i on segment i at -360/n × i degrees; hides the segments beyond the prizes.
    void RefreshList();
    bool IsTurning() const { return spinTweener.IsActive(); }

    void OnSpinClick();
    void OnCloseClick();
    // Draws the prize and turns the wheel to it (the video's reward).
    void StartSpin();

    // What a prize gives, as the toast after the wheel stops says it: "You won 5 diamonds!",
    // "You won 1.98K coins!".
    static std::string WonText(const SpinInfo& prize);

private:
    void OnSpinEnd();
    // The angle of the segment showing prize `index`; 0 when none does.
    float AngleOf(int index) const;

    int mSpinIndex = 0;  // the prize being turned to
};

}  // namespace Tandem
