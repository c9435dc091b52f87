#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
}

namespace Tandem {

class ZrButton;

// The offline earnings offer, opened by OfflineMgr after an absence: the income of the time
// away, collected doubled for a rewarded video or tripled for diamonds; closing it collects
// nothing more (the automatic share has been paid already) and asks for an interstitial.
//   OfflineWindow::Instance()->OpenWindow(secondsAway);
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    using BaseWindowWrapper<OfflineWindow>::OpenWindow;

    static constexpr int32_t kFlyCount = 20;  // coin sprites of a collect

    Platform::Handle<ZrButton> btnClose;        // "Root/BG/btnClose"
    Platform::Handle<Platform::Text> txtCount;  // "Root/BG/txtCount": the reward
    Platform::Handle<ZrButton> btnAD;           // "Root/BG/btnAD": x2 for a video
    Platform::Handle<ZrButton> btnDiamond;      // "Root/BG/btnDiamond": x3 for diamonds; optional
    Platform::Handle<Platform::Text> txtCost;   // "Root/BG/btnDiamond/txtCost"; optional
    int32_t diamondCost = 50;                   // diamonds asked for the triple collect
    double reward = 0;                          // income per second x the seconds offered

    // Offers the income of `offlineTime` seconds once no pop-up stands in front
    // (ModalQueue); opens nothing when that is not positive.
    void OpenWindow(int64_t offlineTime);

    void InitCtrl() override;
    void InitMsg() override;

    void OnCloseClick();
    void OnADClick();
    void OnDiamondClick();
    // Adds reward x mul coins and flies 20 coins from the window. Once per opening: a second
    // collect of the same offer is ignored.
    void Collect(int mul);

    bool Collected() const { return mCollected; }

    // The welcome-back account of the last opening, as shown.
    struct Account {
        std::string mAway;      // how long the player was away, in words
        std::string mCap;       // the longest absence paid, in words ("5 minutes")
        std::string mCredited;  // coins already paid on the return
        std::string mVideo;     // what the video pays: the offer doubled
    };
    const Account& LastAccount() const { return mAccount; }

private:
    // Fills the texts for `offered` coins of `offlineTime` seconds counted, and opens, now.
    void Offer(double offered, int64_t offlineTime);
    void TellAccount(int64_t counted);
    void SetText(const char* path, const std::string& text);

    Account mAccount;
    bool mCollected = false;  // this opening's offer has been paid
};

}  // namespace Tandem
