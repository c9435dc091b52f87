#pragma once

#include "core/CommonAdType.h"
#include "platform/Routine.h"
#include "ui/tips/TipInfoWindow.h"

namespace Tandem {

class TipGiftInfo;

// A cash gift: the reward at once for a video (adMul times), or plainly with the collect
// button, which appears only 2 s after the window opens. Close takes nothing.
//   TipGiftWindow::Instance()->OpenWindow(tip);   // the tip button
class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
public:
    static constexpr float kCollectDelay = 2;  // seconds before the plain collect button shows
    static constexpr int kFlyCoins = 10;       // coins flying to the counter on collect

    TipGiftInfo* tipGiftInfo = nullptr;                 // the tip shown, as a gift
    Platform::Handle<Platform::UiImage> imgRewardIcon;  // "Root/BG/imgRewardIcon"
    Platform::Handle<Platform::UiImage> imgCountIcon;   // "Root/BG/txtCount/Iamge"
    Platform::Handle<Platform::Text> txtDesc;           // "Root/BG/txtDesc"
    Platform::Handle<Platform::Text> txtRewardCount;    // "Root/BG/txtCount"
    double reward = 0;                                  // coins of a plain collect
    float adMul = 10;                                   // the video's multiplier
    Platform::Handle<ZrButton> btnAD;                   // "Root/BG/btnAD"
    Platform::Handle<Platform::UiImage> imgAD;          // "Root/BG/btnAD/layout/icon"
    Platform::Handle<Platform::Text> txtAdMul;          // "Root/BG/btnAD/layout/txtMul"
    Platform::Handle<Platform::Text> txtADReward;       // "Root/BG/btnAD/txtCount"

    // Shows `info` (a gift tip) with a fresh reward and opens; logs "tipGiftInfo cant be null"
    // for anything else.
    void OpenWindow(TipInfo* info);

    void InitCtrl() override;
    void Refresh() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnOKClick() override { CollectReward(1); }
    void OnCloseClick() override { CloseWindow(); }
    void OnPreClose() override;

    // The video offer: CommonAD_Gift, paying adMul times the reward when watched.
    void OnADClick();
    // Flies coins from the video button, pays reward × mul and closes. Only while open, so a
    // late video completion pays nothing twice.
    void CollectReward(float mul);

private:
    static Platform::Routine ShowCollectLater(Platform::Handle<TipGiftWindow> self);
    void StopDelay();

    Platform::RoutineHandle mDelay;  // the pending reveal of the collect button
};

}  // namespace Tandem
