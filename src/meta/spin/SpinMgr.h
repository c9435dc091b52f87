#pragma once

#include <memory>
#include <vector>

#include "core/LogicSingleton.h"
#include "meta/spin/SpinInfo.h"
#include "persistence/IntCfgKey.h"

namespace Tandem {

// The prizes of the lucky wheel and the weighted draw among them. Created by the launcher
// only under mEnableSpin, after the spin table has loaded. Its one state is the prize drawn
// for a watched video and not yet paid ("SpinMgr_PendingIndex"): stored the moment it is drawn,
// paid once, when the wheel stops or, after a quit while it turned, at the next start.
//
//   int index = SpinMgr::Instance()->GetSpinIndex();        // after the spin video
//   if (const SpinInfo* prize = SpinMgr::Instance()->GetSpinInfo(index)) prize->GetReward();
class SpinMgr : public LogicSingleton<SpinMgr> {
public:
    void Init() override;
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

    // Draws the prize of a watched video and stores it until PayPendingPrize; 0 for a wheel
    // without prizes (then nothing is stored).
    int DrawPendingPrize();
    int PendingPrize() const { return mPendingIndex ? mPendingIndex->Val() : 0; }
    // Pays the stored prize once and clears it; the prize paid, or null when none was stored.
    const SpinInfo* PayPendingPrize();

    std::vector<SpinInfo> infoList;            // the wheel's prizes, table order
    int totalProbability = 0;                  // sum of their weights
    std::unique_ptr<IntCfgKey> mPendingIndex;  // "SpinMgr_PendingIndex": drawn, unpaid; 0: none
};

}  // namespace Tandem
