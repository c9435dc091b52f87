#pragma once

#include <memory>
#include <vector>

#include "core/CountDown.h"
#include "meta/tips/TipGuideInfo.h"

namespace Tandem {

// The guide part of the tip manager: on its timer it offers one of the guide tips that are
// drawable, at most maxShowCount at a time.
class TipGuide {
public:
    // One tip per guide row, in table order, and the timer.
    void Init();
    void Clear() {}
    // Every tip's update (their rests), then, while below the maximum, the timer.
    void LogicUpdate();
    // Adds `count` to the tips on offer.
    void ChangeShowCount(int count) { curShowCount += count; }

    // Offers one drawable guide tip of a feature that is ever offered, chosen uniformly, and
    // starts its rest. Logs "RandomGuide list <candidates>".
    void RandomGuide();

    std::vector<std::unique_ptr<TipGuideInfo>> infoList;  // one per row; they never move
    int curShowCount = 0;                                 // guide tips on offer
    int maxShowCount = 2;                                 // the timer stops at this many
    float randomTime = 120;                               // seconds between two draws
    std::unique_ptr<CountDown> mGuideCountDown;           // draws RandomGuide
};

}  // namespace Tandem
