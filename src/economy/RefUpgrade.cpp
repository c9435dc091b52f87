/*
 * Copies the cells of an upgrade row into typed fields by column name, looks rows up by key, and
 * builds the icon's resource path.
 */
#include "economy/RefUpgrade.h"

#include "platform/Log.h"

namespace Tandem {

void RefUpgrade::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    FactoryID = GetInt("FactoryID");
    mUpgradeType = GetEnum("UpgradeType", kUpgradeTypeNames);
    Name = GetString("Name");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    mProfitType = GetEnum("ProfitType", kProfitTypeNames);
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}

const RefUpgrade* RefUpgrade::GetRef(int32_t index) {
    const RefUpgrade* row = cacheMap.Find(index);
    if (!row) Platform::Log::Error("error RefUpgrade key:{0}", index);
    return row;
}

// Plain concatenation: an IconStr of "coin" gives "RefTextures/coin", and an empty one leaves just
// the folder prefix.
std::string RefUpgrade::IconPath() const { return "RefTextures/" + IconStr; }

}  // namespace Tandem
