/*
 * Fills a gift row from its table line, finds rows by key and fetches their picture through
 * TipIcon.
 */
#include "meta/tips/RefTipGift.h"

#include "meta/tips/TipIcon.h"
#include "platform/Log.h"

namespace Tandem {

void RefTipGift::LoadByLine(const RefCells& _value, int _line) {
    // The getters below receive only a column name, so the base class must be given the line
    // first.
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    mTipGiftType = GetEnum("TipGiftType", kTipGiftTypeNames);
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}

const RefTipGift* RefTipGift::GetRef(int32_t index) {
    const RefTipGift* row = cacheMap.Find(index);
    if (!row) Platform::Log::Error("error RefTipGift key:{0}", index);
    return row;
}

Platform::Sprite RefTipGift::Icon() const {
    return TipIcon::Load(IconStr);
}

}  // namespace Tandem
