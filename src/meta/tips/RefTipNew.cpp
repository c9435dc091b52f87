/*
 * Fills a news row from its table line, finds rows by key and fetches the picture by name when
 * asked, so the row itself holds just the key and three strings.
 */
#include "meta/tips/RefTipNew.h"

#include "meta/tips/TipIcon.h"
#include "platform/Log.h"

namespace Tandem {

void RefTipNew::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}

const RefTipNew* RefTipNew::GetRef(int32_t index) {
    const RefTipNew* row = cacheMap.Find(index);
    if (!row) Platform::Log::Error("error RefTipNew key:{0}", index);
    return row;
}

Platform::Sprite RefTipNew::Icon() const {
    return TipIcon::Load(IconStr);
}

}  // namespace Tandem
