#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/UpgradeType.h"
#include "tables/RefBase.h"
#include "tables/RefRow.h"

namespace Tandem {

// What an upgrade item improves. In this game ResearchCost lowers the common upgrade price,
// BoostTime lengthens the speed boost and the gift logic reads GoldProduct; the other kinds
// are shown on the items only.
enum class ProfitType : int32_t {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Revenue = 2,
    GoldProduct = 3,
    AutoCollectTime = 4,  // minutes
    BoostTime = 5,        // minutes added to the speed boost
    ResearchCost = 6,     // share off the common upgrade price (0.1 = 10 % cheaper)
    FreeCash = 7,
};

// The names the upgrade table writes (matched ignoring case).
inline constexpr EnumName<ProfitType> kProfitTypeNames[] = {
    {"ConveyorSpeed", ProfitType::ConveyorSpeed},
    {"ProductPrice", ProfitType::ProductPrice},
    {"Revenue", ProfitType::Revenue},
    {"GoldProduct", ProfitType::GoldProduct},
    {"AutoCollectTime", ProfitType::AutoCollectTime},
    {"BoostTime", ProfitType::BoostTime},
    {"ResearchCost", ProfitType::ResearchCost},
    {"FreeCash", ProfitType::FreeCash},
};

// One attribute upgrade of the upgrade table (refdata/upgrade, key "Index").
class RefUpgrade : public RefRow<RefUpgrade> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `index`, or null after the error "error RefUpgrade key:<index>".
    static const RefUpgrade* GetRef(int32_t index);

    // Resource path of the icon picture: "RefTextures/" + IconStr.
    std::string IconPath() const;

    int32_t Index = 0;                                   // the key
    int32_t FactoryID = 0;                               // its factory; 0 = every factory
    UpgradeType mUpgradeType = UpgradeType::Common;      // "UpgradeType": coins or diamonds
    std::string Name;                                    // shown on the item
    std::string IconStr;                                 // icon picture under "RefTextures/"
    std::string Desc;                                    // description; {0} = a level's profit
    int32_t BaseCost = 0;                                // price base
    float Profit = 0;                                    // profit per level
    ProfitType mProfitType = ProfitType::ConveyorSpeed;  // "ProfitType": what it improves
    int32_t Max = 0;                                     // highest level
    float GrindRate = 0;                                 // price growth rate
};

}  // namespace Tandem
