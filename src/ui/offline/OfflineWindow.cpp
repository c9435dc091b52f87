#include "ui/offline/OfflineWindow.h"

#include <cmath>
#include <string>

#include "core/GameEvents.h"
#include "core/EventManager.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "core/CommonAdType.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "core/Toast.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void OfflineWindow::OpenWindow(int64_t offlineTime) {
    const double offered =
        FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(offlineTime);
    if (!(offered > 0) || !std::isfinite(offered)) return;
    Platform::Handle<OfflineWindow> self(this);
    ModalQueue::Instance().Request(AutoPopup::Offline, [self, offered] {
        if (OfflineWindow* win = self.Get()) win->Offer(offered);
    });
}

void OfflineWindow::Offer(double offered) {
    reward = offered;
    mCollected = false;
    DataMgr* data = DataMgr::Instance();
    if (Platform::Text* count = txtCount.Get())
        count->SetText(Util::ShortStr(reward, data->mShowDecimal));
    if (Platform::Text* cost = txtCost.Get()) cost->SetText(std::to_string(diamondCost));
    if (ZrButton* diamond = btnDiamond.Get()) diamond->gameObject().SetActive(data->mEnableDiamond);
    OpenWindow();
}

void OfflineWindow::InitCtrl() {
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    txtCount = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtCount");
    btnAD = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnAD");
    btnDiamond = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnDiamond");
    txtCost = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/btnDiamond/txtCost");
    if (ZrButton* diamond = btnDiamond.Get()) {
        diamond->gameObject().SetActive(DataMgr::Instance()->mEnableDiamond);
    }
}

void OfflineWindow::InitMsg() {
    Platform::Handle<OfflineWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mCloseListener = close->onClick().AddListener([self] {
            if (OfflineWindow* w = self.Get()) w->OnCloseClick();
        });
    }
    if (ZrButton* ad = btnAD.Get()) {
        mADListener = ad->onClick().AddListener([self] {
            if (OfflineWindow* w = self.Get()) w->OnADClick();
        });
    }
    if (ZrButton* diamond = btnDiamond.Get()) {
        mDiamondListener = diamond->onClick().AddListener([self] {
            if (OfflineWindow* w = self.Get()) w->OnDiamondClick();
        });
    }
}

void OfflineWindow::ClearMsg() {
    if (ZrButton* close = btnClose.Get()) close->onClick().RemoveListener(mCloseListener);
    if (ZrButton* ad = btnAD.Get()) ad->onClick().RemoveListener(mADListener);
    if (ZrButton* diamond = btnDiamond.Get()) diamond->onClick().RemoveListener(mDiamondListener);
    mCloseListener = mADListener = mDiamondListener = 0;
}

void OfflineWindow::OnCloseClick() {
    CloseWindow();
    DataMgr::Instance()->ShowIntertitialAd();
}

void OfflineWindow::OnADClick() {
    Platform::Handle<OfflineWindow> self(this);
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_Offline, [self] {
        if (OfflineWindow* w = self.Get()) {
            w->Collect(2);
            w->CloseWindow();
        }
    });
}

void OfflineWindow::OnDiamondClick() {
    if (mCollected) return;  // never charge for an offer already paid
    DataMgr* data = DataMgr::Instance();
    if (data->mDiamond() < diamondCost) {
        Toast::Show("Not much diamonds");
        return;
    }
    data->AddDiamond(-static_cast<double>(diamondCost));
    Collect(3);
    CloseWindow();
}

void OfflineWindow::Collect(int mul) {
    if (mCollected) {
        Platform::Log::Warning("OfflineWindow: this offer was collected already");
        return;
    }
    mCollected = true;
    if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(reward * mul);
    Platform::Transform* card = transform().Find("Root/BG");
    const Platform::Vector3 start = card ? card->Position() : transform().Position();
    EventManager::Broadcast(LGCoinFly(CurrencyType::Cash, start, kFlyCount));
}

}  // namespace Tandem
