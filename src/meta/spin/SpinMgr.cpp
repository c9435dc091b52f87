/*
 * Builds the wheel from the spin table, draws from it by weight and carries a drawn prize through
 * to its payment. DrawPendingPrize writes the drawn index to a key, and PayPendingPrize reads that
 * key, clears it and pays. Index 0 stands for no prize both in the key and as the result of a
 * draw. Init has to run before either, because it creates the key.
 */
#include "meta/spin/SpinMgr.h"

#include "economy/Util.h"
#include "platform/Log.h"

namespace Tandem {

void SpinMgr::Init() {
    InitDic();
    mPendingIndex = std::make_unique<IntCfgKey>("SpinMgr_PendingIndex", 0);
}

int SpinMgr::DrawPendingPrize() {
    const int index = GetSpinIndex();
    // A draw that yields nothing leaves an earlier unpaid prize in the key.
    if (index != 0) mPendingIndex->Val(index);
    return index;
}

const SpinInfo* SpinMgr::PayPendingPrize() {
    const int index = PendingPrize();
    if (index == 0) return nullptr;
    mPendingIndex->Val(0);  // cleared with the payment: paid exactly once
    const SpinInfo* prize = GetSpinInfo(index);
    if (!prize) {
        Platform::Log::Error("SpinMgr: the stored prize {0} is not on the wheel; dropped", index);
        return nullptr;
    }
    Platform::Log::Info("SpinMgr pays prize {0}", index);
    prize->GetReward();
    return prize;
}

void SpinMgr::InitDic() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [key, row] : RefSpin::cacheMap) {
        if (row.Probability < 0 || row.Value < 0) {
            Platform::Log::Error("SpinMgr skips prize {0}: negative weight {1} or value {2}", key,
                                 row.Probability, row.Value);
            continue;
        }
        // The entry keeps the address of the row inside cacheMap, so the table rows must outlive
        // infoList.
        infoList.emplace_back(&row);
        totalProbability += row.Probability;
    }
}

int SpinMgr::GetSpinIndex() const {
    if (infoList.empty()) return 0;
    if (totalProbability <= 0) {
        Platform::Log::Error("SpinMgr: no prize of the wheel has a weight");
        return 0;
    }
    return GetSpinIndex(Util::RangeWithMax(1, totalProbability));
}

int SpinMgr::GetSpinIndex(int r) const {
    int sum = 0;
    for (const SpinInfo& info : infoList) {
        sum += info.refSpin->Probability;
        // With weights 10, 0 and 30, r from 1 to 10 picks the first row and 11 to 40 the third. A
        // zero weight never raises the sum, so its row is never picked.
        if (sum >= r && r >= 1) return info.refSpin->Index;
    }
    return 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList) {
        if (info.refSpin->Index == index) return &info;
    }
    return nullptr;
}

}  // namespace Tandem
