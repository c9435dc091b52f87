#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/RefUpgrade.h"
#include "persistence/IntCfgKey.h"

namespace Tandem {

class UpgradeMgr;

// One upgrade item: its table row and its persisted level ("UpgradeLv_<Index>", default 0).
// Made by UpgradeMgr for every row; the owner answers the research-cost discount and hears
// every level change.
class UpgradeInfo {
public:
    UpgradeInfo(const RefUpgrade& row, UpgradeMgr* owner);

    RefUpgrade refUpgrade;            // the row (a copy; the cache may be reloaded)
    std::unique_ptr<IntCfgKey> mLevel;  // "UpgradeLv_<Index>": levels bought

    // The level in use: the stored level kept within 0..Max (a stored level outside it, say
    // after the table's Max was lowered, is reported once at load and left in the store).
    int32_t Level() const;
    bool IsMax() const;
    // Level / Max (1 for an item without levels).
    float GetLvProgress() const;
    // Price of the next level: coins (common) or diamonds (epic).
    double GetCost() const;
    // Not at the maximum, and the balance of the item's currency covers GetCost().
    bool CanUpgrade() const;
    // Profit × level, where level is `_lv`, or the current level when `_lv` is 0.
    float GetProfit(int _lv) const;
    // The profit as shown on the item ("+25%", "+2 min", "-10%"); empty for an unknown kind.
    std::string GetProfitStr(int _lv) const;
    // Pays the price unless `isFree`, raises the level by one and tells the owner. Does not
    // check the balance (callers check CanUpgrade; the free path needs none). An item at its
    // maximum is not raised: returns false with a warning.
    bool Upgrade(bool isFree);
    // FactoryID 0, or the current factory's id.
    bool IsUnLock() const;
    // 1 when unlocked, not at the maximum and not affordable (the free upgrade by video).
    int CanFreeUpgradeCount() const;

private:
    UpgradeMgr* mOwner;  // the manager that made this item; outlives it
};

}  // namespace Tandem
