#pragma once

#include <cstdint>
#include <string>

#include "battle/units/Agent.h"

namespace Pylon {

// A unit of the enemy wave.
class Enemy : public Agent {
public:
    bool mIsBoss = false;  // a boss of a boss wave

    // Serial number of the enemies created since start-up; never reset.
    static inline int32_t _GlobalEnemyID = 0;

    void SetData(Floor* floor, int32_t maxHP, int32_t attack, bool isBoss);
    void ClearData() override;
    void OnDead(Agent& killer, const Platform::Collision& collision) override;
    std::string LogName() const override;

    // Hitting a hero: the hero takes the hit.
    void OnCollisionEnter(const Platform::Collision& collision) override;
    bool Strike(Agent& other, const Platform::Collision& collision) override;
};

}  // namespace Pylon
