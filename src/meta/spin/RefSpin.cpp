/*
 * Fills a spin row from its table cells by column name, reading the reward kind through the same
 * name list as missions, and looks rows up by key.
 */
#include "meta/spin/RefSpin.h"

#include "platform/Log.h"

namespace Tandem {

void RefSpin::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Reward = GetEnum("RewardType", kRewardTypeNames);
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

const RefSpin* RefSpin::GetRef(int32_t key) {
    const RefSpin* row = cacheMap.Find(key);
    if (!row) Platform::Log::Error("error RefSpin key:{0}", key);
    return row;
}

}  // namespace Tandem
