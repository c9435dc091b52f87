#include "meta/spin/SpinMgr.h"

#include "economy/Util.h"
#include "platform/Log.h"

namespace Tandem {

void SpinMgr::InitDic() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [key, row] : RefSpin::cacheMap) {
        if (row.Probability < 0 || row.Value < 0) {
            Platform::Log::Error("SpinMgr skips prize {0}: negative weight {1} or value {2}", key,
                                 row.Probability, row.Value);
            continue;
        }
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
