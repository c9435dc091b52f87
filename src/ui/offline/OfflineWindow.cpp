/*
 * Offers the income of an absence and pays it at most once per offer. OpenWindow computes the
 * amount and queues a request; when its callback runs, Offer stores the amount, rearms mCollected,
 * fills the card and opens the window. A watched video or a diamond payment ends in Collect, which
 * pays a multiple and broadcasts the coin flight, after which the window closes. For 10 coins per
 * second and 300 seconds, the offer is 3000, the video pays 6000 and diamonds pay 9000.
 */
#include "ui/offline/OfflineWindow.h"

#include <cmath>
#include <string>

#include "core/CommonAdType.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/ZrButton.h"
#include "ui/settings/ExactValueHold.h"

namespace Tandem {

void OfflineWindow::OpenWindow(int64_t offlineTime) {
    const double offered =
        FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(offlineTime);
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts;
    // infinity falls to the second test.
    if (!(offered > 0) || !std::isfinite(offered)) return;
    Platform::Handle<OfflineWindow> self(this);
    // The amount is fixed now, not when the pop-up's turn comes, so income gained while it waits
    // doesn't change the offer.
    ModalQueue::Instance().Request(AutoPopup::Offline, [self, offered, offlineTime] {
        if (OfflineWindow* win = self.Get()) win->Offer(offered, offlineTime);
    });
}

void OfflineWindow::Offer(double offered, int64_t offlineTime) {
    reward = offered;
    // Must be reset for each offer, or Collect would refuse this one because the last was paid.
    mCollected = false;
    DataMgr* data = DataMgr::Instance();
    if (Platform::Text* count = txtCount.Get())
        count->SetText(Util::ShortStr(reward, data->mShowDecimal));
    if (Platform::Text* cost = txtCost.Get()) cost->SetText(std::to_string(diamondCost));
    if (ZrButton* diamond = btnDiamond.Get()) diamond->gameObject().SetActive(data->mEnableDiamond);
    // Has to follow the assignment of reward, from which the video's amount is computed.
    TellAccount(offlineTime);
    OpenWindow();
}

// How long the player was away, the cap, what was already credited and what the video
// doubles: on the card and, with the same numbers, in the log.
void OfflineWindow::TellAccount(int64_t counted) {
    DataMgr* data = DataMgr::Instance();
    const OfflineMgr* offline = OfflineMgr::Find();
    // The manager's figures count only if its last paid span equals the offered one. With 300 paid
    // and 3600 away, an offer of 300 shows 3600; an offer of 200 shows 200 and no credit.
    const int64_t away =
        offline && offline->mLastPaidSeconds == counted ? offline->mLastAwaySeconds : counted;
    const double credited =
        offline && offline->mLastPaidSeconds == counted ? offline->mLastCredited : 0.0;
    const std::string cap = Util::DurationWords(data->OfflineRewardMaxSeconds);
    const std::string video = Util::ShortStr(reward * 2, data->mShowDecimal);
    mAccount = {Util::DurationWords(away), cap, Util::ShortStr(credited, data->mShowDecimal),
                video};
    SetText("Root/BG/Desc",
            "You were away " + mAccount.mAway + ".\nIncome of at most " + cap + " counts.");
    SetText("Root/BG/txtCredited", "Already credited: " + mAccount.mCredited + " coins");
    SetText("Root/BG/txtVideo", "The video doubles it to " + video + " coins");
    Platform::Log::Info(
        "OfflineWindow away {0}s, counted {1}s (income of at most {2}), credited {3}, offer {4}, "
        "video doubles to {5}",
        away, counted, cap, mAccount.mCredited, Util::ShortStr(reward, data->mShowDecimal), video);
}

void OfflineWindow::SetText(const char* path, const std::string& text) {
    if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), path)) {
        label->SetText(text);
    }
}

void OfflineWindow::InitCtrl() {
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    txtCount = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/txtCount");
    btnAD = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnAD");
    btnDiamond = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnDiamond");
    txtCost = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/btnDiamond/txtCost");
    if (Platform::Text* count = txtCount.Get()) {
        auto* hold = Util::AddMissingComponent<ExactValueHold>(count->gameObject());
        Platform::Handle<OfflineWindow> self(this);
        // Reads reward at the time of the call, so the exact value follows a later offer without
        // new wiring.
        hold->mValue = [self] {
            const OfflineWindow* w = self.Get();
            return w ? w->reward : 0.0;
        };
        hold->mWhat = "coins";
    }
    if (ZrButton* diamond = btnDiamond.Get()) {
        diamond->gameObject().SetActive(DataMgr::Instance()->mEnableDiamond);
    }
}

void OfflineWindow::InitMsg() {
    Platform::Handle<OfflineWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (OfflineWindow* w = self.Get()) w->OnCloseClick();
        });
    }
    if (ZrButton* ad = btnAD.Get()) {
        mWhileOpen += ad->onClick().AddListener([self] {
            if (OfflineWindow* w = self.Get()) w->OnADClick();
        });
    }
    if (ZrButton* diamond = btnDiamond.Get()) {
        mWhileOpen += diamond->onClick().AddListener([self] {
            if (OfflineWindow* w = self.Get()) w->OnDiamondClick();
        });
    }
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
    // Collect has the same guard, but it would act after the diamonds were taken, so the test is
    // needed here too.
    if (mCollected) return;  // never charge for an offer already paid
    DataMgr* data = DataMgr::Instance();
    // A balance equal to the cost is enough: 50 diamonds pay a cost of 50.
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
    // Set before the coins are added, so a call made from within that step can't pay twice.
    mCollected = true;
    if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(reward * mul);
    // The flight starts at the card or, without one, at the window's own position.
    Platform::Transform* card = transform().Find("Root/BG");
    const Platform::Vector3 start = card ? card->Position() : transform().Position();
    EventManager::Broadcast(LGCoinFly(CurrencyType::Cash, start, kFlyCount));
}

}  // namespace Tandem
