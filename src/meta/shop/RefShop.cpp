/*
 * Reads a shop row's cells into typed fields, the item kind by its name in kItemTypeNames, and
 * finds loaded rows by key; callers of the lookup must expect null.
 */
#include "meta/shop/RefShop.h"

#include "platform/Log.h"

namespace Tandem {

void RefShop::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    ItemId = GetInt("ItemId");
    Type = GetEnum("ItemType", kItemTypeNames);
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

const RefShop* RefShop::GetRef(int32_t key) {
    const RefShop* row = cacheMap.Find(key);
    if (!row) Platform::Log::Error("error RefShop key:{0}", key);
    return row;
}

}  // namespace Tandem
