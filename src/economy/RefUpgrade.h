#pragma once

#include <cstdint>
#include <string>

#include "economy/ProfitType.h"
#include "economy/UpgradeType.h"
#include "tables/RefRow.h"

namespace Tandem {

// One attribute upgrade of the upgrade table (refdata/upgrade, key "Index").
class RefUpgrade : public RefRow<RefUpgrade> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `index`, or null after the error "error RefUpgrade key:<index>".
    static const RefUpgrade* GetRef(int32_t index);

    // Resource path of the icon picture: "RefTextures/" + IconStr.
    std::string IconPath() const;

    int32_t Index = 0;                              // the key
    int32_t FactoryID = 0;                          // factory the item belongs to; 0 = every one
    UpgradeType mUpgradeType = UpgradeType::Common; // "UpgradeType": coins or diamonds
    std::string Name;                               // shown on the item
    std::string IconStr;                            // icon picture under "RefTextures/"
    std::string Desc;                               // description format; {0} = one level's profit
    int32_t BaseCost = 0;                           // price base
    float Profit = 0;                               // profit per level
    ProfitType mProfitType = ProfitType::ConveyorSpeed;  // "ProfitType": what it improves
    int32_t Max = 0;                                // highest level
    float GrindRate = 0;                            // price growth rate
};

}  // namespace Tandem
