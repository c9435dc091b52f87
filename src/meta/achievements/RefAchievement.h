#pragma once

#include <cstdint>
#include <string>

#include "tables/RefRow.h"

namespace Tandem {

// One achievement of the achievement table (refdata/achievement, key "Index"). Loaded only
// when the launcher's mEnableAchievement is set.
class RefAchievement : public RefRow<RefAchievement> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `index`, or null after the error "error RefAchievement key:<index>".
    static const RefAchievement* GetRef(int32_t index);

    // The target: Difficulty x Condition in single precision, truncated towards zero.
    int32_t Target() const;

    int32_t Index = 0;      // the key; names the persisted keys
    int32_t FactoryID = 0;  // factory the achievement belongs to
    std::string Desc;       // description; "{0}" stands for the target
    int32_t FloorNum = 0;   // floor whose values count; 0 = every floor
    int32_t Condition = 0;  // base target
    float Profit = 0;       // profit granted when completed
    float Difficulty = 0;   // factor on the base target
};

}  // namespace Tandem
