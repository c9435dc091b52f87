/*
 * Shows a gold item and sells it for coins. OpenWindow takes the tip and reads its reward, Fill
 * writes both to the controls, and OnSellClick pays the stored reward and closes. The window owns
 * tipGiftInfo until ReleaseTip, which runs when another tip replaces it and when the window
 * closes, sold or not.
 */
#include "ui/tips/TipGoldItemWindow.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/tips/TipGiftInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void TipGoldItemWindow::OpenWindow(TipGiftInfo* info) {
    if (!info) {
        Platform::Log::Error("tipGiftInfo cant be null");
        return;
    }
    ReleaseTip();  // the chest shown before, if any, goes back (see TipInfoWindow)
    tipGiftInfo = info;
    reward = info->GetRewardCount();
    // An open window is only refilled, since OnPreOpen, which otherwise calls Fill, belongs to
    // opening.
    if (hasOpen) {
        Fill();
        return;
    }
    // Named through the base class because the OpenWindow declared here hides the base's.
    BaseWindowWrapper::OpenWindow();
}

void TipGoldItemWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    btnSell = Util::GetChildControl<ZrButton>(go, "Root/btnOK");
    txtTitle = Util::GetChildControl<Platform::Text>(go, "Root/title/txtTitle");
    txtDesc = Util::GetChildControl<Platform::Text>(go, "Root/txtTip");
    imgIcon = Util::GetChildControl<Platform::UiImage>(go, "Root/iconGold");
}

void TipGoldItemWindow::OnPreOpen() {
    Fill();
}

void TipGoldItemWindow::Fill() {
    if (Platform::Text* title = txtTitle.Get()) title->SetText(kTitle);
    if (Platform::Text* desc = txtDesc.Get()) {
        desc->SetText(kDesc);
    }
    // Without a tip an empty sprite is passed on, so Fill does not depend on one being held.
    IconImage::Show(imgIcon.Get(), tipGiftInfo ? tipGiftInfo->TipSprite() : Platform::Sprite{});
    if (Platform::Text* count = txtCount.Get()) {
        count->SetText(Util::ShortStr(reward, DataMgr::Instance()->mShowDecimal));
    }
}

void TipGoldItemWindow::InitMsg() {
    Platform::Handle<TipGoldItemWindow> self(this);
    if (ZrButton* sell = btnSell.Get()) {
        mWhileOpen += sell->onClick().AddListener([self] {
            if (TipGoldItemWindow* w = self.Get()) w->OnSellClick();
        });
    }
}

void TipGoldItemWindow::OnSellClick() {
    // Sent before CloseWindow, while the window still stands where the coins should start.
    EventManager::Broadcast(LGCoinFly(CurrencyType::Cash, transform().Position(), kFlyCoins));
    if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(reward);
    CloseWindow();
    // The ad is asked for last, after the coins are added and the window was told to close.
    DataMgr::Instance()->ShowIntertitialAd();
}

void TipGoldItemWindow::OnPreClose() {
    BaseWindowWrapper::OnPreClose();
    ReleaseTip();
}

void TipGoldItemWindow::ReleaseTip() {
    TipGiftInfo* tip = tipGiftInfo;
    // Cleared before Recycle, so a second call finds null and the tip is not returned twice.
    tipGiftInfo = nullptr;
    if (tip) tip->Recycle();
}

}  // namespace Tandem
