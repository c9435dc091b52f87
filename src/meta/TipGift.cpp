/*
 * Offers gift and gold tips on two countdowns while fewer than maxShowCount are showing. Init has
 * to run before LogicUpdate, since it creates both timers; their callbacks and the entries keep
 * this object's address, so it must stay in place.
 */
#include "meta/TipGift.h"

#include "core/Send.h"
#include "meta/RefTipGift.h"
#include "platform/Random.h"

namespace Tandem {

void TipGift::Init() {
    for (auto& [index, row] : RefTipGift::cacheMap) {
        auto tip = std::make_unique<TipGiftInfo>(this, &row);
        tip->Init(TipType::Gift);
        infoList.push_back(std::move(tip));
    }
    mGiftCountDown = std::make_unique<CountDown>(baseGiftTime, [this] { RandomGift(); }, "TipGift");
    mGoldCountDown = std::make_unique<CountDown>(baseGoldTime, [this] { RandomGold(); }, "TipGold");
}

void TipGift::LogicUpdate() {
    for (const auto& tip : infoList) tip->LogicUpdate();
    // Checked before each timer: a draw of the first may fill the part and stop the second.
    if (curShowCount < maxShowCount) mGiftCountDown->Tick();
    if (curShowCount < maxShowCount) mGoldCountDown->Tick();
}

// A negative count gives places back; reaching the maximum resets both timers.
void TipGift::ChangeShowCount(int count) {
    curShowCount += count;
    if (curShowCount < maxShowCount) return;
    mGiftCountDown->Reset();
    mGoldCountDown->Reset();
}

void TipGift::RandomGift() {
    mGiftCountDown->mTargetTime = baseGiftTime;
    // The first gift passes the roll for certain, later ones about half the time. firstGift is
    // cleared only once a tip is found.
    const float threshold = firstGift ? 1.f : 0.5f;
    if (Platform::Random::Value() > threshold) return;
    TipGiftInfo* tip = GetGiftTip(TipGiftType::Cash);
    if (!tip) return;
    firstGift = false;
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, static_cast<TipInfo*>(tip));
}

void TipGift::RandomGold() {
    // Profit shortens the wait: 0.2 would take 10 off, while the present 0 leaves baseGoldTime.
    mGoldCountDown->mTargetTime = baseGoldTime + GoldProductProfit() / -0.02f;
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
    return 0;
}

}  // namespace Tandem
