/*
 * Fills floor rows from table lines and answers lookups through RefLoop, so an id past the table's
 * end yields a copy that carries the requested FloorLevel.
 */
#include "battle/roster/RefFloor.h"

namespace Pylon {

void RefFloor::LoadByLine(const Tandem::RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    FloorLevel = GetInt("FloorLevel");
    PrefabName = GetString("PrefabName");
}

RefPtr<RefFloor> RefFloor::GetRef(int32_t id) {
    return RefLoop::GetRef<RefFloor>(cacheMap, id,
                                     [](RefFloor& row, int32_t key) { row.FloorLevel = key; });
}

int32_t RefFloor::Loop2RealID(int32_t id) {
    return RosterRules::Loop2RealID(id, cacheMap.Size());
}

}  // namespace Pylon
