/*
 * Draws an unused news tip when the timer fires and announces it; the count raised here holds the
 * timer back until the tip's Recycle lowers it again.
 */
#include "meta/tips/TipNews.h"

#include "core/Send.h"
#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipMgr.h"
#include "platform/Random.h"

namespace Tandem {

void TipNews::Init() {
    for (auto& [index, row] : RefTipNew::cacheMap) {
        auto tip = std::make_unique<TipNewsInfo>(this, &row);
        tip->Init(TipType::News);
        infoList.push_back(std::move(tip));
    }
    mNewsCD = std::make_unique<CountDown>(
        spawnTime, [this] { RandomTip(); }, "TipNews");
}

void TipNews::LogicUpdate() {
    for (const auto& tip : infoList) tip->LogicUpdate();
    if (curShowCount < maxShowCount && mTipMgr->CanShowNews()) mNewsCD->Tick();
}

void TipNews::RandomTip() {
    std::vector<TipNewsInfo*> candidates;
    for (const auto& tip : infoList) {
        if (tip->canUse) candidates.push_back(tip.get());
    }
    if (candidates.empty()) return;
    TipNewsInfo* tip = candidates[static_cast<size_t>(
        Platform::Random::Range(0, static_cast<int>(candidates.size())))];
    // Taken and counted before the message goes out, so a receiver that recycles the tip at once
    // finds the count already raised.
    tip->Use();
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, static_cast<TipInfo*>(tip));
}

}  // namespace Tandem
