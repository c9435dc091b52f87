#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/roster/RefLoop.h"
#include "tables/RefRow.h"

namespace Pylon {

// One enemy of the enemy table ("Refdata/Enemy", key "EnemyID"): ids below 100 are wave
// enemies (id k joins waves from main level k on); boss templates sit at 1000 + main level.
class RefEnemy : public Tandem::RefRow<RefEnemy> {
public:
    static constexpr std::string_view kTablePath = "Refdata/Enemy";  // under the project folder

    std::string GetFirstKeyName() const override { return "EnemyID"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override;

    static RefPtr<RefEnemy> GetRef(int32_t id);
    static int32_t Loop2RealID(int32_t id);

    // The boss template of boss level `mainLV`: the row 1000 + mainLV when the table has it
    // (shared: the caller writes the strength into it); beyond the authored boss rows a copy of
    // one of them, taken in turn by boss number (mainLV div levelForBoss), keyed 1000 + mainLV;
    // without any boss row the plain wrap of GetRef. Null only for an empty table.
    static RefPtr<RefEnemy> GetBossRef(int32_t mainLV, int32_t levelForBoss);

    int32_t EnemyID = 0;     // the key
    std::string PrefabName;  // model under the resource folder "Enemy"
    int32_t MaxHP = 0;       // hit points (replaced from the level for a boss)
    int32_t Attack = 0;      // damage per hit (replaced from the level for a boss)
};

}  // namespace Pylon
