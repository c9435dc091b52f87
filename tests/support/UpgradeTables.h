#pragma once

#include <cstdint>
#include <string>

#include "economy/RefUpgrade.h"
#include "support/FixedProviders.h"
#include "tables/D2TableMgr.h"

namespace PylonTest {

// One upgrade row as the table writes it.
struct UpgradeRowText {
    int32_t index;
    int32_t factory;
    const char* type;  // "Common" or "Epic"
    int32_t baseCost;
    const char* profit;  // as written, e.g. "0.05"
    const char* kind;    // ProfitType name
    int32_t max;
    const char* grind;  // as written
};

inline std::string UpgradeHeader() {
    return "upgrades\nIndex\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\t"
           "ProfitType\tMax\tGrindRate\n";
}

inline std::string UpgradeLine(const UpgradeRowText& r) {
    const std::string id = std::to_string(r.index);
    return id + "\t" + std::to_string(r.factory) + "\t" + r.type + "\tItem " + id + "\tIcon_" + id +
           "\tBetter by {0}\t" + std::to_string(r.baseCost) + "\t" + r.profit + "\t" + r.kind +
           "\t" + std::to_string(r.max) + "\t" + r.grind + "\n";
}

// Fills the upgrade cache from the rows, in this order.
inline void LoadUpgradeRows(std::initializer_list<UpgradeRowText> rows) {
    std::string text = UpgradeHeader();
    for (const UpgradeRowText& r : rows) text += UpgradeLine(r);
    Tandem::RefUpgrade::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(Tandem::RefUpgrade::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("upgrade", text, 2, 3));
}

}  // namespace PylonTest
