#pragma once

#include <string>

#include "content/battle/ModelLook.h"

namespace Pylon {

// The hero and enemy templates: a unit on the units layer with its body, its collider tagged
// "Hero" (enemies too: the contact rules read that tag), a model whose shape, size and colour
// tell its level (on the units layer too, and marked as a shadow caster), a hit-point bar
// holder, an idle clip and a born effect.
class UnitTemplates {
public:
    UnitTemplates() = delete;

    static constexpr int kUnitLayer = 8;
    static constexpr int kHeroLevels = 30;  // Hero_01 .. Hero_30 and HeroShow_01 .. 30
    // Hero_31 .. Hero_120 (and HeroShow_): the looks of 1 .. 30 again, larger in each round.
    static constexpr int kHeroRows = 120;
    static constexpr int kEnemyKinds = 40;  // Enemy_01 .. Enemy_40
    static constexpr int kBossKinds = 10;   // Boss_01 .. Boss_10

    static void Register();

    // "Hero_07" and the like.
    static std::string Name(const char* prefix, int number);
    // The looks, by level or kind (1-based).
    static ModelLook HeroLook(int level);
    static ModelLook EnemyLook(int kind);
    static ModelLook BossLook(int kind);
};

}  // namespace Pylon
