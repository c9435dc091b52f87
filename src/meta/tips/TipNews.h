#pragma once

#include <memory>
#include <vector>

#include "core/CountDown.h"
#include "meta/tips/TipNewsInfo.h"

namespace Tandem {

class TipMgr;

// The news part of the tip manager: on its timer, and only while no gift and no guide tip is
// on offer, it offers a news tip not shown before in this run.
class TipNews {
public:
    // `owner` answers whether news may be shown; it outlives the part.
    explicit TipNews(const TipMgr* owner) : mTipMgr(owner) {}

    // One tip per news row, in table order, and the timer.
    void Init();
    void Clear() {}
    // Every tip's update, then, while below the maximum and news may be shown, the timer.
    void LogicUpdate();
    // Adds `count` to the tips on offer.
    void ChangeShowCount(int count) { curShowCount += count; }

    // Offers one drawable news tip, chosen uniformly; it is never drawn again in this run.
    void RandomTip();

    std::vector<std::unique_ptr<TipNewsInfo>> infoList;  // one per row; they never move
    int curShowCount = 0;                                // news tips on offer
    int maxShowCount = 1;                                // the timer stops at this many
    float spawnTime = 180;                               // seconds between two draws
    std::unique_ptr<CountDown> mNewsCD;                  // draws RandomTip

private:
    const TipMgr* mTipMgr;  // the owner, for CanShowNews
};

}  // namespace Tandem
