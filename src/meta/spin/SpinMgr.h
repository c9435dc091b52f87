#pragma once

#include <vector>

#include "core/LogicSingleton.h"
#include "meta/spin/SpinInfo.h"

namespace Tandem {

// The prizes of the lucky wheel and the weighted draw among them. Created by the launcher
// only under mEnableSpin, after the spin table has loaded; keeps no state of its own.
//
//   int index = SpinMgr::Instance()->GetSpinIndex();        // after the spin video
//   if (const SpinInfo* prize = SpinMgr::Instance()->GetSpinInfo(index)) prize->GetReward();
class SpinMgr : public LogicSingleton<SpinMgr> {
public:
    void Init() override { InitDic(); }
    void Clear() {}

    // One entry per row of the spin table, in table order. A row with a negative weight or
    // value would break the draw or take coins away: it is left out with an error.
    void InitDic();

    // A weighted draw: r uniform in [1, totalProbability], then GetSpinIndex(r). 0 for an
    // empty wheel, or (with an error) one whose weights are all 0.
    int GetSpinIndex() const;
    // The "Index" of the first entry at which the running sum of weights reaches `r`;
    // 0 when none does (r outside [1, totalProbability]).
    int GetSpinIndex(int r) const;
    // The first entry whose row carries `index`, or null.
    const SpinInfo* GetSpinInfo(int index) const;

    std::vector<SpinInfo> infoList;  // the wheel's prizes, table order
    int totalProbability = 0;        // sum of their weights
};

}  // namespace Tandem
