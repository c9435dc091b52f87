/*
 * Fills an achievement row from its named table columns, looks rows up by key and turns the two
 * factor columns into the count to reach.
 */
#include "meta/achievements/RefAchievement.h"

#include <cstdint>

#include "platform/Log.h"

namespace Tandem {

void RefAchievement::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    FactoryID = GetInt("FactoryID");
    Desc = GetString("Desc");
    FloorNum = GetInt("FloorNum");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}

const RefAchievement* RefAchievement::GetRef(int32_t index) {
    const RefAchievement* row = cacheMap.Find(index);
    if (!row) Platform::Log::Error("error RefAchievement key:{0}", index);
    return row;
}

int32_t RefAchievement::Target() const {
    // With Difficulty 1.5 and Condition 5 the product 7.5 gives a target of 7.
    const float target = Difficulty * static_cast<float>(Condition);
    // A cell so large that the product leaves the int range would make the cast undefined.
    if (!(target > -2147483648.f)) return target != target ? 0 : INT32_MIN;
    // INT32_MAX has no exact float, so the bound is 2^31, the first value the cast could not hold.
    if (target >= 2147483648.f) return INT32_MAX;
    return static_cast<int32_t>(target);
}

}  // namespace Tandem
