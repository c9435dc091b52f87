#include "battle/roster/RefEnemy.h"

#include <algorithm>
#include <map>

namespace Pylon {

void RefEnemy::LoadByLine(const Tandem::RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    EnemyID = GetInt("EnemyID");
    PrefabName = GetString("PrefabName");
    MaxHP = GetPositiveInt("MaxHP", 1);  // zero hit points would stall every fight
    Attack = GetInt("Attack");
}

RefPtr<RefEnemy> RefEnemy::GetRef(int32_t id) {
    return RefLoop::GetRef<RefEnemy>(cacheMap, id,
                                     [](RefEnemy& row, int32_t key) { row.EnemyID = key; });
}

int32_t RefEnemy::Loop2RealID(int32_t id) {
    return RosterRules::Loop2RealID(id, cacheMap.Size());
}

RefPtr<RefEnemy> RefEnemy::GetBossRef(int32_t mainLV, int32_t levelForBoss) {
    const int32_t id = mainLV + RosterRules::kBossIDBase;
    if (RefEnemy* row = cacheMap.Find(id)) return RefLoop::Shared(row);

    // Past the authored bosses the plain wrap by row count would land on an ordinary enemy
    // or on no row at all; repeat the boss templates instead.
    std::map<int32_t, RefEnemy*> bosses;
    for (auto& [key, row] : cacheMap) {
        if (key >= RosterRules::kBossIDBase) bosses.emplace(key, &row);
    }
    if (bosses.empty()) return GetRef(id);
    const int32_t bossNumber = std::max(mainLV / std::max(levelForBoss, 1), 1);
    const size_t index = static_cast<size_t>(bossNumber - 1) % bosses.size();
    const RefEnemy* source = std::next(bosses.begin(), static_cast<long>(index))->second;
    auto copy = std::make_shared<RefEnemy>(*source);
    copy->EnemyID = id;
    return copy;
}

}  // namespace Pylon
