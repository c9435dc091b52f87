/*
 * Fills one reused window for whichever reward kind is offered, and pays it once the video
 * succeeds. OpenWindow(type) sets the parts that depend on the kind before the base class opens
 * the window; OnAdClick hands the kind and coin amount to the video's callback, and SuccessAD pays
 * from those. The hero model is borrowed from ObjectPool and held in mHeroModelOfAdBtn, so both
 * decline and payout return it before closing. Afterwards FlyMgr is told to open or close the
 * kind's fly button.
 */
#include "ui/fly/FlyRewardWindow.h"

#include <fmt/format.h>

#include "core/CommonAdType.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/Util.h"
#include "meta/fly/FlyMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "presentation/ObjectPool.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/ZrButton.h"

namespace Tandem {
namespace {

using Platform::Vector3;

constexpr int kModelLayer = 1;  // the layer a pooled model has outside the interface

// An editor text with one "{0}"; a text that does not format is shown as it is (and logged),
// never thrown at the player.
template <class T>
std::string FormatDesc(const std::string& text, T value) {
    // With 30, "SPEED UP FOR {0} SEC!" becomes "SPEED UP FOR 30 SEC!". A text without a
    // placeholder, such as the default AutoCollectDesc, comes out unchanged, since fmt ignores the
    // spare argument.
    try {
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        Platform::Log::Error("FlyRewardWindow bad description text \"{0}\"", text);
        return text;
    }
}

CommonAdType AdTypeOf(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AddHero:
            return CommonAdType::CommonAD_Fly_AddHero;
        case FlyRewardType::AutoCollect:
            return CommonAdType::CommonAD_Fly_AutoCollect;
        case FlyRewardType::Boost:
            return CommonAdType::CommonAD_Fly_Boost;
        case FlyRewardType::Coin:
            return CommonAdType::CommonAD_Fly_Coin;
        case FlyRewardType::Profit:
            return CommonAdType::CommonAD_Fly_Profit;
    }
    return CommonAdType::CommonAD_Fly_Coin;
}

void SetShown(Platform::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void FlyRewardWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    // Parts that are not found leave their handle empty, and the code using them checks for that.
    if (Platform::Transform* panel = go.transform().Find("Root/BG")) bg = panel;
    btnClose = Util::GetChildControl<ZrButton>(go, "Root/BG/btnClose");
    btnSumit = Util::GetChildControl<ZrButton>(go, "Root/BG/btnSumit");
    txtTitle = Util::GetChildControl<Platform::Text>(go, "Root/BG/txtTitle");
    txtDesc = Util::GetChildControl<Platform::Text>(go, "Root/BG/txtDesc");
    txtReward = Util::GetChildControl<Platform::Text>(go, "Root/BG/txtReward");
    imgIcon = Util::GetChildControl<Platform::UiImage>(go, "Root/BG/imgIcon");
    if (Platform::Transform* c = go.transform().Find("Root/BG/HeroStage/Tilt/Container")) {
        mContainerOfHeroModel = c;
    }
}

void FlyRewardWindow::OpenWindow(FlyRewardType type) {
    // The window is reused, so this undoes what an earlier hero offer left: stage hidden, icon
    // visible. The AddHero case turns both round again.
    if (Platform::Transform* container = mContainerOfHeroModel.Get()) {
        container->gameObject().SetActive(false);
    }
    SetShown(imgIcon.Get(), true);
    curRewardType = type;
    SetShown(txtReward.Get(), type == FlyRewardType::Coin);
    SetShown(txtDesc.Get(), type != FlyRewardType::Coin);

    DataMgr* data = DataMgr::Instance();
    switch (type) {
        case FlyRewardType::AddHero:
            RefreshAddHeroByAD();
            SetTexts(AddRunnerTitle,
                     FormatDesc(AddRunnerDesc, FactoryMgr::Instance().CurMaxHeroLevel()));
            SetIcon(Sprite_FLY_AddRunner, Color_FLY_AddRunner, Sign_FLY_AddRunner);
            break;
        case FlyRewardType::AutoCollect:
            SetTexts(AutoCollectTitle, FormatDesc(AutoCollectDesc, FlyMgr::AutoCollectDuration()));
            SetIcon(Sprite_FLY_AutoCollect, Color_FLY_AutoCollect, Sign_FLY_AutoCollect);
            break;
        case FlyRewardType::Boost:
            SetTexts(BoostTitle, FormatDesc(BoostDesc, data->mRealMaxBoostTime));
            SetIcon(Sprite_FLY_Boost, Color_FLY_Boost, Sign_FLY_Boost);
            break;
        case FlyRewardType::Coin:
            // "Free cash {0}": the free-cash upgrades add their share.
            reward = FactoryMgr::Instance().IncomeBasePerSec() *
                     Platform::Random::Range(data->FlyCashRewardMinSeconds,
                                             data->FlyCashRewardMaxSeconds) *
                     (1.0 + std::max(0.0, UpgradeMgr::ProfitOf(ProfitType::FreeCash)));
            SetTexts(CoinTitle, {});
            if (Platform::Text* txt = txtReward.Get()) {
                txt->SetText(Util::ShortStr(reward, data->mShowDecimal));
            }
            SetIcon(Sprite_FLY_Coin, Color_FLY_Coin, Sign_FLY_Coin);
            break;
        case FlyRewardType::Profit:
            SetTexts(ProfitTitle, FormatDesc(ProfitDesc, data->MaxProfitSecs));
            SetIcon(Sprite_FLY_profit, Color_FLY_profit, Sign_FLY_profit);
            break;
    }
    // The base class's overload without arguments, made visible by the using-declaration in the
    // class; called last so that the panel opens already filled.
    OpenWindow();
}

void FlyRewardWindow::RefreshAddHeroByAD() {
    Platform::Transform* container = mContainerOfHeroModel.Get();
    if (container) container->gameObject().SetActive(true);
    SetShown(imgIcon.Get(), false);
    FactoryMgr& factory = FactoryMgr::Instance();
    if (factory.CurMaxHeroLevel() == 0 || !container) return;
    // Has to run before mHeroModelOfAdBtn gets a new model, or one still held from an earlier
    // offer would be forgotten here and not go back to the pool.
    ReturnHeroModel(false);
    Platform::GameObject* model =
        ObjectPool::Instance().Get(factory.CurMaxHeroShowModel(), container, true);
    mHeroModelOfAdBtn = model;
    if (model) {
        // ReturnHeroModel sets the layer back to kModelLayer, so the two must stay paired.
        Util::SetLayerRecursively(*model, ModelShowView::kUiLayer);
        Platform::Transform& t = model->transform();
        // A pooled object can carry the placement of its last use, hence the full reset under the
        // container.
        t.SetLocalPosition(Vector3::Zero());
        t.SetLocalEulerAngles(Vector3::Zero());
        t.SetLocalScale(Vector3::One());
    }
    Platform::Tween::KillTarget(container);
    container->SetLocalEulerAngles(Vector3::Zero());
    // Linear, 360 degrees in 5 s is a steady 72 degrees a second, and each loop adds to the last,
    // so the turn has no visible seam. It runs without end until ReturnHeroModel kills the
    // container's tweens.
    Platform::Tween::LocalRotate(container, {0, 360, 0}, kSpinTime)
        .SetStartValue(Vector3::Zero())
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Incremental);
}

void FlyRewardWindow::OnPreOpen() {
    Platform::Transform* panel = bg.Get();
    if (!panel) return;
    // The panel starts at nothing and grows to full size in 0.3 s. An older pop-in still running
    // is killed first, as two would both write the scale.
    panel->SetLocalScale(Vector3::Zero());
    Platform::Tween::KillTarget(panel);
    Platform::Tween::Scale(panel, 1.f, kPopTime).SetUpdate(true);
}

void FlyRewardWindow::InitMsg() {
    Platform::Handle<FlyRewardWindow> self(this);
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (FlyRewardWindow* w = self.Get()) w->OnCloseClick();
        });
    }
    if (ZrButton* sumit = btnSumit.Get()) {
        mWhileOpen += sumit->onClick().AddListener([self] {
            if (FlyRewardWindow* w = self.Get()) w->OnAdClick();
        });
    }
}

void FlyRewardWindow::OnCloseClick() {
    ReturnHeroModel(true);
    CloseWindow();
    if (FlyMgr* fly = FlyMgr::Instance()) fly->OpenFlyBtn(curRewardType);
}

// Leaves the window open; closing waits for SuccessAD, so without that callback the player can
// still decline or ask again.
void FlyRewardWindow::OnAdClick() {
    Platform::Log::Info("OnAdClick");
    // The reward offered now is the one paid, whatever the window shows by then.
    const FlyRewardType type = curRewardType;
    const double coins = reward;
    Platform::Handle<FlyRewardWindow> self(this);
    DataMgr::Instance()->ShowRewardAD(AdTypeOf(type), [self, type, coins] {
        if (FlyRewardWindow* w = self.Get()) w->SuccessAD(type, coins);
    });
}

void FlyRewardWindow::SuccessAD(FlyRewardType type, double coins) {
    switch (type) {
        case FlyRewardType::AddHero:
            EventManager::Broadcast(UIEventSummonHeroByAD());
            break;
        case FlyRewardType::AutoCollect:
            if (FlyMgr* fly = FlyMgr::Instance()) fly->OpenAutoCollect();
            break;
        case FlyRewardType::Boost:
            DataMgr::Instance()->OpenBoost();
            break;
        case FlyRewardType::Coin: {
            ZrButton* sumit = btnSumit.Get();
            const Vector3 start = sumit ? sumit->transform().Position() : transform().Position();
            // Only the picture of the payout: LGCoinFly carries a start point and a sprite count,
            // and the coins themselves are credited by AddCoin below.
            EventManager::Broadcast(LGCoinFly(CurrencyType::Cash, start, kCoinFlyCount));
            if (CoinMgr* account = CoinMgr::Instance()) account->AddCoin(coins);
            break;
        }
        case FlyRewardType::Profit:
            DataMgr::Instance()->OpenProfitBuff(-1);
            break;
    }
    ReturnHeroModel(true);
    CloseWindow();
    // Uses the type passed in, since curRewardType may belong to a newer offer by now.
    if (FlyMgr* fly = FlyMgr::Instance()) fly->CloseFlyBtn(type);
}

void FlyRewardWindow::SetIcon(const Platform::Sprite& sprite, Platform::Color color,
                              const std::string& sign) {
    Platform::UiImage* icon = imgIcon.Get();
    if (!icon) return;
    IconImage::Show(icon, sprite, color);
    // The sign stands in for a missing picture only.
    if (auto* txt = Util::GetChildControl<Platform::Text>(icon->gameObject(), "Sign")) {
        // The same icon serves all kinds, so with a picture the text is emptied to clear the sign
        // of an earlier offer.
        txt->SetText(IconImage::IsPicture(sprite) ? std::string() : sign);
    }
}

void FlyRewardWindow::SetTexts(const std::string& title, const std::string& desc) {
    if (Platform::Text* txt = txtTitle.Get()) txt->SetText(title);
    if (Platform::Text* txt = txtDesc.Get()) txt->SetText(desc);
}

void FlyRewardWindow::ReturnHeroModel(bool toPool) {
    if (Platform::Transform* container = mContainerOfHeroModel.Get()) {
        Platform::Tween::KillTarget(container);
    }
    Platform::GameObject* model = mHeroModelOfAdBtn.Get();
    // Emptied before recycling, so a second call finds no model and cannot return the same one
    // twice.
    mHeroModelOfAdBtn.Reset();
    if (!model) return;
    Util::SetLayerRecursively(*model, kModelLayer);
    ObjectPool::Instance().Recycle(model, toPool);
}

}  // namespace Tandem
