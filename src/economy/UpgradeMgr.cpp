#include "economy/UpgradeMgr.h"

#include <cmath>

#include "core/BaseSend.h"
#include "core/Send.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/RefUpgrade.h"
#include "platform/Log.h"

namespace Tandem {

void UpgradeMgr::Init() {
    InitDic();
    // Bought boost time counts from the start of the run, not only after the next purchase.
    ApplyBoostTime();
}

void UpgradeMgr::InitDic() {
    // Destroys the existing items, so pointers obtained earlier from GetTypeList or GetInfo dangle
    // after a second Init.
    upgradeDic.clear();
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        upgradeDic[row.mUpgradeType].push_back(std::make_unique<UpgradeInfo>(row, this));
    }
}

UpgradeMgr::InfoList UpgradeMgr::GetTypeList(UpgradeType type, int curFacID) const {
    Platform::Log::Info("GetTypeList {0}", UpgradeTypeName(type));
    InfoList list;
    auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return list;
    for (const auto& info : it->second) {
        if (type == UpgradeType::Epic || info->refUpgrade.FactoryID == curFacID) {
            list.push_back(info.get());
        }
    }
    return list;
}

double UpgradeMgr::ProfitOf(ProfitType type) {
    // The manager exists only under the launcher's upgrade flag.
    if (!HasInstance()) return 0;
    const float profit = Instance()->GetProfit(type, FactoryMgr::Instance().CurFacID());
    // The table's profits are decimal fractions: their single-precision sum (0.04 x 20 gives
    // 0.79999995) is taken back to millionths, so that money keeps its exact amounts.
    return std::round(static_cast<double>(profit) * 1e6) / 1e6;
}

// Profits add up rather than compound: 0.05 per level at level 3 plus a global 0.1 at level 1
// gives 0.25.
float UpgradeMgr::GetProfit(ProfitType type, int facID) const {
    float sum = 0;
    for (const auto& [kind, infos] : upgradeDic) {
        for (const auto& info : infos) {
            const RefUpgrade& row = info->refUpgrade;
            if (row.mProfitType != type) continue;
            if (row.FactoryID == facID || row.FactoryID == 0) sum += info->GetProfit(0);
        }
    }
    return sum;
}

int UpgradeMgr::GetCanUpgradeCount(int facID) const {
    int count = 0;
    for (const auto& [kind, infos] : upgradeDic) {
        for (const auto& info : infos) {
            const int32_t fac = info->refUpgrade.FactoryID;
            if ((fac == facID || fac == 0) && info->CanUpgrade()) ++count;
        }
    }
    return count;
}

UpgradeInfo* UpgradeMgr::GetInfo(int32_t index) const {
    for (const auto& [kind, infos] : upgradeDic) {
        for (const auto& info : infos) {
            if (info->refUpgrade.Index == index) return info.get();
        }
    }
    return nullptr;
}

void UpgradeMgr::OnItemLevelChange() {
    mSubject.Notify();
    Send::SendMsg(SendType::ResearchRefresh);
    ApplyBoostTime();
}

void UpgradeMgr::ApplyBoostTime() const {
    // Passing factory 0 limits the sum to items with FactoryID 0. The factor 60 turns minutes into
    // seconds, so 2 minutes add 120.
    DataMgr::Instance()->ResetMaxBoostTimeByAdd(GetProfit(ProfitType::BoostTime, 0) * 60);
}

}  // namespace Tandem
