#include "meta/tips/TipGift.h"

#include "core/LaunchConfig.h"
#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "meta/tips/RefTipGift.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Tandem {

void TipGift::Init() {
    for (auto& [index, row] : RefTipGift::cacheMap) {
        auto tip = std::make_unique<TipGiftInfo>(this, &row);
        tip->Init(TipType::Gift);
        infoList.push_back(std::move(tip));
    }
    mGiftCountDown = std::make_unique<CountDown>(
        baseGiftTime, [this] { RandomGift(); }, "TipGift");
    mGoldCountDown = std::make_unique<CountDown>(
        baseGoldTime, [this] { RandomGold(); }, "TipGold");
}

void TipGift::LogicUpdate() {
    for (const auto& tip : infoList) tip->LogicUpdate();
    // Checked before each timer: a draw of the first may fill the part and stop the second.
    if (curShowCount < maxShowCount) mGiftCountDown->Tick();
    if (curShowCount < maxShowCount) mGoldCountDown->Tick();
}

void TipGift::ChangeShowCount(int count) {
    curShowCount += count;
    if (curShowCount < maxShowCount) return;
    mGiftCountDown->Reset();
    mGoldCountDown->Reset();
}

void TipGift::RandomGift() {
    mGiftCountDown->mTargetTime = baseGiftTime;
    const float threshold = firstGift ? 1.f : 0.5f;
    if (Platform::Random::Value() > threshold) return;
    TipGiftInfo* tip = GetGiftTip(TipGiftType::Cash);
    if (!tip) return;
    firstGift = false;
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, static_cast<TipInfo*>(tip));
}

void TipGift::RandomGold() {
    float period = baseGoldTime + GoldProductProfit() / -0.02f;
    // A large profit would bring the period to zero or below: a chest every frame.
    if (!(period >= kMinGoldTime)) {
        Platform::Log::Warning("TipGift chest period {0} s is below {1} s; {1} s is used", period,
                               kMinGoldTime);
        period = kMinGoldTime;
    }
    mGoldCountDown->mTargetTime = period;
    TipGiftInfo* tip = GetGiftTip(TipGiftType::GoldProduct);
    if (!tip) return;
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, static_cast<TipInfo*>(tip));
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) {
    for (const auto& tip : infoList) {
        if (tip->refTipGift->mTipGiftType == type) return tip.get();
    }
    return nullptr;
}

float TipGift::GoldProductProfit() {
    // The upgrades exist only under their flag; without a launcher (tools, tests) the manager
    // is asked directly.
    const LaunchConfig* launch = LaunchConfig::Active();
    if (launch && !launch->mEnableUpgrade) return 0;
    const UpgradeMgr* upgrades = UpgradeMgr::Instance();
    if (!upgrades) return 0;
    return upgrades->GetProfit(ProfitType::GoldProduct, FactoryMgr::Instance().CurFacID());
}

}  // namespace Tandem
