#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/LogicSingleton.h"
#include "core/Subject.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeInfo.h"
#include "economy/UpgradeType.h"

namespace Tandem {

// The attribute upgrades of the upgrade table: one UpgradeInfo per row, grouped by type in
// table order. Items are bought level by level with coins (common, per factory) or diamonds
// (epic, global); each level adds its profit. Created by the launcher under mEnableUpgrade,
// after the data manager and before the coin account (the table is loaded by then).
//   UpgradeMgr* up = UpgradeMgr::Instance();
//   float cheaper = up->GetProfit(ProfitType::ResearchCost, FactoryMgr::Instance().CurFacID());
class UpgradeMgr : public LogicSingleton<UpgradeMgr> {
public:
    using InfoList = std::vector<UpgradeInfo*>;

    // Builds the items and sets the speed boost's length from the levels already bought.
    void Init() override;

    // Epic: every epic item. Common: the common items whose FactoryID is `curFacID` exactly
    // (items for every factory, FactoryID 0, are not listed). Logs "GetTypeList <type>".
    InfoList GetTypeList(UpgradeType type, int curFacID) const;
    // Sum of the current profit of every item of that kind whose FactoryID is `facID` or 0.
    float GetProfit(ProfitType type, int facID) const;
    // The profit of a kind for the current factory as the game applies it: 0 while upgrades
    // are off (no manager). Read where each kind takes effect: hit
    // value, march speed, income, free cash, auto-collect time.
    static double ProfitOf(ProfitType type);
    // Items that apply to that factory (FactoryID `facID` or 0) and can be bought now.
    int GetCanUpgradeCount(int facID) const;
    // The item of table row `index`, or null.
    UpgradeInfo* GetInfo(int32_t index) const;

    // After every level change: tells the observers, sends ResearchRefresh and recomputes the
    // speed boost's length.
    void OnItemLevelChange();

    std::map<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic;  // by type
    Subject mSubject;  // told on every level change

private:
    void InitDic();
    // mRealMaxBoostTime = MAX_BOOST_TIME + the boost-time profit in minutes.
    void ApplyBoostTime() const;
};

}  // namespace Tandem
