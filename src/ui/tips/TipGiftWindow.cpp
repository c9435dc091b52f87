/*
 * Shows a cash gift and pays it once, plainly or multiplied. OpenWindow fixes the reward before
 * the window opens or refreshes, so the texts in Refresh and the payment in CollectReward use the
 * same number. Both the collect button and the watched video end in CollectReward, which pays and
 * closes. A routine started at each open reveals the collect button later, and closing stops it.
 */
#include "ui/tips/TipGiftWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/TipGiftInfo.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "presentation/IconImage.h"

namespace Tandem {

void TipGiftWindow::OpenWindow(TipInfo* info) {
    // The cast gives null both for a null tip and for a tip of another kind, so one check covers
    // both.
    auto* gift = dynamic_cast<TipGiftInfo*>(info);
    if (!gift) {
        Platform::Log::Error("tipGiftInfo cant be null");
        if (info) info->Recycle();  // a tip of another kind still goes back to its part
        return;
    }
    TakeTip(info);
    tipGiftInfo = gift;
    // Whole coins: the amount shown is the amount paid, and ten times it is what the video
    // pays, so "10" never stands beside "x10 = 95".
    const double count = gift->GetRewardCount();
    // 9.5 rounds to 10, so the video pays 100; 0.3 would round to 0 and is raised to 1. Zero,
    // negative, infinite or NaN counts give 0.
    reward = std::isfinite(count) && count > 0 ? std::max(1.0, std::round(count)) : 0.0;
    OpenOrRefresh();
}

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    const Platform::GameObject& go = gameObject();
    imgRewardIcon = Util::GetChildControl<Platform::UiImage>(go, "Root/BG/imgRewardIcon");
    imgCountIcon = Util::GetChildControl<Platform::UiImage>(go, "Root/BG/txtCount/Iamge");
    txtDesc = Util::GetChildControl<Platform::Text>(go, "Root/BG/txtDesc");
    txtRewardCount = Util::GetChildControl<Platform::Text>(go, "Root/BG/txtCount");
    btnAD = Util::GetChildControl<ZrButton>(go, "Root/BG/btnAD");
    imgAD = Util::GetChildControl<Platform::UiImage>(go, "Root/BG/btnAD/layout/icon");
    txtAdMul = Util::GetChildControl<Platform::Text>(go, "Root/BG/btnAD/layout/txtMul");
    txtADReward = Util::GetChildControl<Platform::Text>(go, "Root/BG/btnAD/txtCount");
    // Written only here, so a change of adMul after this would alter the payment but not this
    // label.
    if (Platform::Text* mul = txtAdMul.Get()) mul->SetText(fmt::format("x{0}", adMul));
    if (ZrButton* ok = btnOK.Get()) ok->gameObject().SetActive(false);
}

void TipGiftWindow::Refresh() {
    if (Platform::Text* title = txtTitle.Get()) title->SetText("RANDOM GIFT");
    // Without a gift only the title is set; the other texts and the icon stay as they were.
    if (!tipGiftInfo) return;
    const bool decimal = DataMgr::Instance()->mShowDecimal;
    IconImage::Show(imgIcon.Get(), tipGiftInfo->TipSprite());
    if (Platform::Text* desc = txtDesc.Get()) desc->SetText(tipGiftInfo->refTipGift->Desc);
    if (Platform::Text* count = txtRewardCount.Get())
        count->SetText(Util::ShortStr(reward, decimal));
    if (Platform::Text* ad = txtADReward.Get()) {
        ad->SetText(Util::ShortStr(reward * static_cast<double>(adMul), decimal));
    }
}

void TipGiftWindow::OnPreOpen() {
    TipInfoWindow::OnPreOpen();
    // Hidden again at every open: the plain collect comes only after the delay.
    if (ZrButton* ok = btnOK.Get()) ok->gameObject().SetActive(false);
    // A reveal still pending from an earlier open would show the button too soon in this one.
    StopDelay();
    mDelay = CoDelegator::Start(ShowCollectLater(Platform::Handle<TipGiftWindow>(this)));
}

// Static, with the handle as a parameter: the coroutine keeps its own copy of it across the wait,
// where a plain this could be left pointing to a destroyed window.
Platform::Routine TipGiftWindow::ShowCollectLater(Platform::Handle<TipGiftWindow> self) {
    co_await Platform::WaitSecondsRealtime{kCollectDelay};
    TipGiftWindow* win = self.Get();
    if (!win) co_return;
    if (ZrButton* ok = win->btnOK.Get()) ok->gameObject().SetActive(true);
}

void TipGiftWindow::StopDelay() {
    CoDelegator::Stop(mDelay);
    mDelay = {};
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    Platform::Handle<TipGiftWindow> self(this);
    if (ZrButton* ad = btnAD.Get()) {
        mWhileOpen += ad->onClick().AddListener([self] {
            if (TipGiftWindow* w = self.Get()) w->OnADClick();
        });
    }
}

void TipGiftWindow::OnADClick() {
    Platform::Handle<TipGiftWindow> self(this);
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_Gift, [self] {
        // The multiplier is read when the video completes, not when it is asked for.
        if (TipGiftWindow* w = self.Get()) w->CollectReward(w->adMul);
    });
}

void TipGiftWindow::CollectReward(float mul) {
    // CloseWindow at the end and this check together make a gift pay once: a click and a video
    // completion cannot both collect it.
    if (!hasOpen) return;
    Platform::Vector3 from = transform().Position();
    if (ZrButton* ad = btnAD.Get()) {
        const Platform::RectTransform* rect = ad->_rectTransform();
        // Starts the flight at the middle of the video button, or at its position when it has no
        // rect; without a button the window's own position is used.
        from = rect ? rect->WorldCenter() : ad->transform().Position();
    }
    EventManager::Broadcast(LGCoinFly(CurrencyType::Cash, from, kFlyCoins));
    // For a reward of 12 the plain collect adds 12 and the video 12 × 10 = 120. The number of
    // coins flown is kFlyCoins in both cases.
    if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(reward * static_cast<double>(mul));
    CloseWindow();
}

void TipGiftWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    // Keeps the reveal from acting on a closed window.
    StopDelay();
    tipGiftInfo = nullptr;
}

}  // namespace Tandem
