/*
 * Keeps the HUD's cash, diamond and income lines current and plays the coins that fly to them.
 * OnPreOpen sets the icons and fills the lines, and InitMsg subscribes to the events and messages
 * that call for an update. Refresh and RefreshIncome read the managers anew each time, so an extra
 * call does no harm. The flying coins are decoration only: ShowFlyEffect changes no amount.
 */
#include "ui/hud/CoinWindow.h"

#include "core/EventManager.h"
#include "core/Send.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/GameStatusData.h"
#include "economy/IncomeLine.h"
#include "economy/Util.h"
#include "meta/fly/FlyMgr.h"
#include "meta/settings/SettingsMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/FxCoinProxy.h"
#include "presentation/IconImage.h"
#include "presentation/ObjectPool.h"
#include "ui/base/UIRootTwoD.h"

namespace Tandem {
namespace {

const char* CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Cash:
            return "Cash";
        case CurrencyType::Diamond:
            return "Diamond";
    }
    return "Unknown";
}

// Where flying coins land: the centre of the icon's rectangle.
Platform::Vector3 TargetOf(const Platform::UiImage* img) {
    // Without an icon the target is a default vector, not an error: the coins still fly.
    if (!img) return {};
    if (const Platform::RectTransform* rect = img->GetRectTransform()) return rect->WorldCenter();
    return img->transform().Position();
}

}  // namespace

void CoinWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mImgCoin = Util::GetChildControl<Platform::UiImage>(go, "Coin/ImgCoin");
    mTxtCoin = Util::GetChildControl<Platform::Text>(go, "Coin/TxtCoin");
    if (Platform::Transform* diamond = transform().Find("Diamond"))
        mGoDiamond = &diamond->gameObject();
    mImgDiamond = Util::GetChildControl<Platform::UiImage>(go, "Diamond/ImgDiamond");
    mTxtDiamond = Util::GetChildControl<Platform::Text>(go, "Diamond/TxtDiamond");
    if (Platform::Transform* line = transform().Find("Coin/TxtIncome"))
        mTxtIncome = line->gameObject().GetComponent<Platform::Text>();
}

void CoinWindow::OnPreOpen() {
    DataMgr* data = DataMgr::Instance();
    if (Platform::GameObject* diamond = mGoDiamond.Get()) {
        // Only the visibility depends on the setting; the icon and amount are filled either way.
        diamond->SetActive(data->mEnableDiamond);
    }
    IconImage::Show(mImgCoin.Get(), Platform::Sprite::FromPath(data->Sprite_Coin));
    IconImage::Show(mImgDiamond.Get(), Platform::Sprite::FromPath(data->Sprite_Diamond));
    Refresh();
}

void CoinWindow::InitMsg() {
    mWhileOpen += EventManager::Subscribe<LGCoinOptChange>(this, &CoinWindow::OnCoinOptChange);
    mWhileOpen += EventManager::Subscribe<LGDiamondChange>(this, &CoinWindow::OnDiamondChange);
    // FlyRewardWindow sends this one when it pays a coin offer.
    mWhileOpen += EventManager::Subscribe<LGCoinFly>(this, &CoinWindow::OnCoinFly);
    mWhileOpen += EventManager::Subscribe<LGEventFloorUnlock>(this, &CoinWindow::OnFloorUnlock);
    Platform::Handle<CoinWindow> self(this);
    // Start-up registers the factory after the HUD opens; each status change (the first Ready
    // among them) catches up.
    mWhileOpen += DataMgr::Instance()->ActGameStatusChange.Add([self](const GameStatusData&) {
        if (CoinWindow* w = self.Get()) w->RefreshIncome();
    });
    // Both messages redraw the income line alone; AutoCollectOpen matters because that line's text
    // and colour depend on FlyMgr's flag.
    for (SendType type : {SendType::ResearchRefresh, SendType::AutoCollectOpen}) {
        mWhileOpen += Send::Subscribe(type, [self](MsgArgs) {
            if (CoinWindow* w = self.Get()) w->RefreshIncome();
        });
    }
}

void CoinWindow::Refresh() {
    DataMgr* data = DataMgr::Instance();
    if (Platform::Text* txt = mTxtCoin.Get()) {
        CoinMgr* coins = CoinMgr::Instance();
        // Shows the text for 0 while there is no CoinMgr; DataMgr has to exist by now.
        txt->SetText(Util::ShortStr(coins ? coins->mCoin() : 0.0, data->mShowDecimal));
    }
    if (Platform::Text* txt = mTxtDiamond.Get()) {
        txt->SetText(Util::ShortStr(data->mDiamond(), data->mShowDecimal));
    }
    RefreshIncome();
}

void CoinWindow::RefreshIncome() {
    Platform::Text* txt = mTxtIncome.Get();
    if (!txt) return;
    // Asked through HasInstance first, so a missing FlyMgr simply gives the ordinary text and
    // colour.
    const FlyMgr* fly = FlyMgr::HasInstance() ? FlyMgr::Instance() : nullptr;
    const bool collecting = fly && fly->AutoCollectOpen;
    txt->SetText(IncomeLine::Text(IncomeLine::Now(), collecting));
    txt->SetColor(collecting ? kCollectingColor : kIncomeColor);
}

void CoinWindow::OnCoinFly(const LGCoinFly& evt) {
    Platform::Log::Info("OnCoinFly {0}", CurrencyName(evt.mCurrencyType));
    DataMgr* data = DataMgr::Instance();
    if (evt.mCurrencyType == CurrencyType::Diamond) {
        // To the diamond icon even while the diamond counter is hidden.
        ShowFlyEffect(evt.mStart, TargetOf(mImgDiamond.Get()), evt.mCount,
                      Platform::Sprite::FromPath(data->Sprite_Diamond));
    } else {
        // Any currency other than Diamond lands on the coin icon.
        ShowFlyEffect(evt.mStart, TargetOf(mImgCoin.Get()), evt.mCount,
                      Platform::Sprite::FromPath(data->Sprite_Coin));
    }
}

// Spawns count separate coins, so the 20 of a coin reward take 20 pooled objects; a count of 0 or
// less spawns none.
void CoinWindow::ShowFlyEffect(Platform::Vector3 start, Platform::Vector3 end, int count,
                               const Platform::Sprite& sprite) {
    if (SettingsMgr::ReducedMotionOn()) return;  // the counter's new amount says it all
    UIRootTwoD* root = UIRootTwoD::GetOrCreate();
    Platform::Canvas* system = root ? root->systemCanvas.Get() : nullptr;
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* go = ObjectPool::Instance().Get(kFlyPool, kFlyName, nullptr, true);
        if (!go) return;  // the pool logged the missing asset once
        // A pooled object may have the component from an earlier flight, and is then not given a
        // second one.
        FxCoinProxy* coin = Util::AddMissingComponent<FxCoinProxy>(*go);
        // Under the system canvas when there is one; otherwise the coin stays where the pool put
        // it.
        if (system) go->transform().SetParent(&system->transform(), true);
        // The sprite is set before Spawn starts the flight.
        coin->SetData(sprite);
        coin->Spawn(start, end, kFlyRadius, kFlySize);
    }
}

}  // namespace Tandem
