/*
 * Offers guide tips on a timer: LogicUpdate ticks the countdown, whose action RandomGuide picks a
 * rested tip, starts its rest, counts it and announces it. TipGuideInfo::Recycle lowers the count
 * again.
 */
#include "meta/tips/TipGuide.h"

#include "core/Send.h"
#include "meta/tips/RefTipGuide.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Tandem {

void TipGuide::Init() {
    for (auto& [index, row] : RefTipGuide::cacheMap) {
        auto tip = std::make_unique<TipGuideInfo>(this, &row);
        tip->Init(TipType::Guide);
        infoList.push_back(std::move(tip));
    }
    mGuideCountDown = std::make_unique<CountDown>(
        randomTime, [this] { RandomGuide(); }, "TipGuide");
}

void TipGuide::LogicUpdate() {
    // Tips go before the timer, so one whose rest ends in this frame can already be drawn in it.
    for (const auto& tip : infoList) tip->LogicUpdate();
    if (curShowCount < maxShowCount) mGuideCountDown->Tick();
}

void TipGuide::RandomGuide() {
    std::vector<TipGuideInfo*> candidates;
    for (const auto& tip : infoList) {
        if (tip->canUse && tip->CheckCanUse()) candidates.push_back(tip.get());
    }
    Platform::Log::Info("RandomGuide list {0}", candidates.size());
    if (candidates.empty()) return;
    TipGuideInfo* tip = candidates[static_cast<size_t>(
        Platform::Random::Range(0, static_cast<int>(candidates.size())))];
    // The tip is marked as resting and counted before the message goes out.
    tip->Use();
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, static_cast<TipInfo*>(tip));
}

}  // namespace Tandem
