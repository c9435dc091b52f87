#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/roster/RosterRules.h"
#include "launch/Launch.h"

namespace Pylon {

// The battle game's launcher: switches on its meta features, loads its tables, creates the
// roster and the view manager, and carries the battle's tuning values.
class GameLaunch : public Tandem::Launch {
public:
    GameLaunch();

    static GameLaunch* Instance() { return dynamic_cast<GameLaunch*>(Launch::Instance()); }

    // Battle tuning (scene configuration; the roster reads it at its start-up).
    int32_t MaxHeroNum = 15;    // hero slots; the roster never holds more heroes
    int32_t mLevelForBoss = 6;  // levels divisible by it fight a boss; sets the summon level
    HeroMaxLevelRelateType mHeroMaxLevelRelateType = HeroMaxLevelRelateType::Fixed;  // merge cap

    // Unit movement (fixed values).
    static constexpr float mAgentSpeed = 1.5f;    // cruising speed towards the target
    static constexpr float mAgentHitSpeed = 3.f;  // knock-back speed after surviving a hit
    static constexpr float mAgentAccel = 4.f;     // acceleration towards the target
    static constexpr float mFlySpeed = 20.f;      // horizontal speed of a dead unit

protected:
    void OnPreInit() override;
    void OnProcessRefDatas(std::vector<Platform::Routine>& co_list) override;
    void OnInitLogic() override;
    void OnLogicUpdate() override;
    void OnInitCamera() override;
    void OnUpdateCamera() override;
};

}  // namespace Pylon
