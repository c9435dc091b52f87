/*
 * Fills a guide row from its table line, finds rows by key and fetches its two pictures, one for
 * the button and one for the window.
 */
#include "meta/tips/RefTipGuide.h"

#include "meta/tips/TipIcon.h"
#include "platform/Log.h"

namespace Tandem {

void RefTipGuide::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    mTipGuideType = GetEnum("TipGuideType", kTipGuideTypeNames);
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    Time = GetFloat("Time");
    // An optional column: a table without it shows the button picture in the window too.
    const bool hasTitleIcon = lineValue && lineValue->Find("TitleIconStr");
    TitleIconStr = hasTitleIcon ? GetString("TitleIconStr") : std::string();
    // This also covers a table that has the column but leaves the cell empty. IconStr must already
    // be read at this point, or the fallback would copy an unset name.
    if (TitleIconStr.empty()) TitleIconStr = IconStr;
}

const RefTipGuide* RefTipGuide::GetRef(int32_t index) {
    const RefTipGuide* row = cacheMap.Find(index);
    if (!row) Platform::Log::Error("error RefTipGuide key:{0}", index);
    return row;
}

Platform::Sprite RefTipGuide::Icon() const {
    return TipIcon::Load(IconStr);
}

Platform::Sprite RefTipGuide::TitleIcon() const {
    return TipIcon::Load(TitleIconStr);
}

}  // namespace Tandem
