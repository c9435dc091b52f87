#pragma once

#include <string>

#include "battle/units/Agent.h"

namespace Pylon {

class HeroInfo;

// The unit of one owned hero, standing on its slot until the fight starts.
class Hero : public Agent {
public:
    HeroInfo* mHeroInfo = nullptr;  // the roster's hero; the unit is rebuilt when it changes
    int32_t mHeroID = 0;            // the hero's id, kept for logs after the hero is gone

    void SetData(Floor* floor, HeroInfo* heroInfo);
    void ClearData() override;
    void OnDead(Agent& killer, const Platform::Collision& collision) override;
    std::string LogName() const override;

    // Hitting an enemy: it takes the hit, the hit effect plays at the contact point, the
    // earned coins float up and the fight total grows by this hero's attack.
    void OnCollisionEnter(const Platform::Collision& collision) override;
    bool Strike(Agent& other, const Platform::Collision& collision) override;
};

}  // namespace Pylon
