/*
 * Fills the slim battle screen and keeps its speed badge current. InitCtrl looks up the controls
 * by their path under the window's object. OnPreOpen writes the level and the coin balance once
 * and forces a first badge update. After that, each LogicUpdate goes through RefreshSpeed, which
 * compares the new text with mShownSpeed and touches the badge only when they differ.
 */
#include "battle/windows/RunningWindow.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/roster/FactoryDataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Pylon {

void RunningWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mTxtLevel = Tandem::Util::GetChildControl<Platform::Text>(go, "TxtLevel");
    mTxtCoin = Tandem::Util::GetChildControl<Platform::Text>(go, "Coin/TxtCoin");
    if (Platform::Transform* badge = transform().Find("SpeedBadge"))
        mSpeedBadge = &badge->gameObject();
    mTxtSpeed = Tandem::Util::GetChildControl<Platform::Text>(go, "SpeedBadge/TxtSpeed");
}

std::string RunningWindow::SpeedText(float speedMul, float boostSecsLeft) {
    // Tenths are what the badge can show; a factor that rounds to 1 is normal speed.
    const float tenths = std::round(speedMul * 10.f) / 10.f;
    // The negated test also sends a NaN factor down the empty path. A factor of 1.04 rounds to 1
    // and gives no text, while 1.26 rounds to 1.3 and does.
    if (!(tenths > 1.f)) return {};
    std::string text = fmt::format("SPEED x{0}", tenths);
    // Rounding up keeps the last fraction of a second from reading as zero: 0.2 left is passed on
    // as 1.
    if (boostSecsLeft > 0) text += " " + Tandem::Util::GetTimeDesc(std::ceil(boostSecsLeft), true);
    return text;
}

void RunningWindow::LogicUpdate() {
    RefreshSpeed();
}

void RunningWindow::RefreshSpeed() {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    if (!data) return;
    const float left = data->BoostOpen ? data->GetBoostTime() : 0.f;
    std::string text = SpeedText(data->BattleSpeedMul(), left);
    if (text == mShownSpeed) return;
    mShownSpeed = std::move(text);
    if (Platform::GameObject* badge = mSpeedBadge.Get()) badge->SetActive(!mShownSpeed.empty());
    if (Platform::Text* txt = mTxtSpeed.Get()) txt->SetText(mShownSpeed);
}

void RunningWindow::OnPreOpen() {
    if (Platform::Text* txt = mTxtLevel.Get()) {
        FactoryDataMgr* roster = FactoryDataMgr::Instance();
        txt->SetText(fmt::format("LEVEL {0}", roster ? roster->mMainLV() : 0));
    }
    if (Platform::Text* txt = mTxtCoin.Get()) {
        Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance();
        txt->SetText(Tandem::Util::ShortStr(coins ? coins->mCoin() : 0.0,
                                            Tandem::DataMgr::Instance()->mShowDecimal));
    }
    // SpeedText never returns "?", so the comparison in RefreshSpeed fails and the badge is set
    // even when the new text is empty.
    mShownSpeed = "?";  // redrawn below whatever it showed last time
    RefreshSpeed();
}

}  // namespace Pylon
