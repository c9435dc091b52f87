#pragma once

#include <cstddef>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

class TipGiftInfo;
class ZrButton;

// A treasure chest: its worth in coins and one button that sells it, pays, closes and shows
// an interstitial. The chest tip belongs to the window while it is open (see TipInfoWindow).
//   TipGoldItemWindow::Instance()->OpenWindow(tip);   // the tip button
class TipGoldItemWindow : public BaseWindowWrapper<TipGoldItemWindow> {
public:
    static constexpr int kFlyCoins = 10;  // coins flying to the counter on sale
    static constexpr const char* kTitle = "TREASURE CHEST!";
    static constexpr const char* kDesc =
        "Great, we got a treasure chest. You can get a lot of money by selling it!";

    Platform::Handle<ZrButton> btnSell;           // "Root/btnOK"
    Platform::Handle<Platform::Text> txtTitle;    // "Root/title/txtTitle"
    Platform::Handle<Platform::Text> txtDesc;     // "Root/txtTip"
    Platform::Handle<Platform::Text> txtCount;    // the worth; set by the window's template
    Platform::Handle<Platform::UiImage> imgIcon;  // "Root/iconGold"
    TipGiftInfo* tipGiftInfo = nullptr;           // the chest shown; owned while open
    double reward = 0;                            // coins of the sale

    // Shows the chest `info` with a fresh reward and opens; null logs "tipGiftInfo cant be
    // null". A chest handed over while open replaces the one shown, whose offer goes back.
    void OpenWindow(TipGiftInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;

    // Flies coins from the window, pays the reward, closes, then shows an interstitial.
    void OnSellClick();

private:
    void Fill();
    void ReleaseTip();
};

}  // namespace Tandem
