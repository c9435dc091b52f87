#pragma once

#include <memory>
#include <vector>

#include "core/CountDown.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/TipGiftInfo.h"

namespace Tandem {

// The gift part of the tip manager: cash gifts on one timer, treasure chests on another, at
// most maxShowCount of them on offer at a time.
class TipGift {
public:
    // One tip per gift row, in table order, and the two timers.
    void Init();
    void Clear() {}
    // Every tip's update, then, while below the maximum, the gift timer and the gold timer.
    void LogicUpdate();
    // Adds `count` to the tips on offer; reaching the maximum restarts both timers from 0.
    void ChangeShowCount(int count);

    // The gift timer's draw: the first cash gift of a run always comes, later ones one time
    // in two.
    void RandomGift();
    // The gold timer's draw: a chest every time; each point of gold-product profit brings the
    // next one 50 seconds sooner.
    void RandomGold();
    // The first tip in list order whose row has `type`, or null.
    TipGiftInfo* GetGiftTip(TipGiftType type);

    // Gold-product profit of the current factory (UpgradeMgr); 0 while the launcher has
    // upgrades off.
    static float GoldProductProfit();

    static constexpr float kMinGoldTime = 10;  // the chest period never drops below this

    std::vector<std::unique_ptr<TipGiftInfo>> infoList;  // one per row; they never move
    int curShowCount = 0;                                // gifts and chests on offer
    int maxShowCount = 2;                                // the timers stop at this many
    float baseGiftTime = 120;                            // seconds between two cash-gift draws
    float baseGoldTime = 180;  // seconds between two chests without gold-product profit
    bool firstGift = true;     // no cash gift offered yet in this run
    std::unique_ptr<CountDown> mGiftCountDown;  // draws RandomGift
    std::unique_ptr<CountDown> mGoldCountDown;  // draws RandomGold
};

}  // namespace Tandem
