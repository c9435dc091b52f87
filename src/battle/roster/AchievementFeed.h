#pragma once

#include <cstdint>

#include "core/LogicSingleton.h"

namespace Tandem {
class LGEventKillEnemy;
}

namespace Pylon {

// Feeds the achievements from the battle: every enemy killed counts for the roster's one
// world (factory 1) on the main level it fell on (the level rises only a second after the
// last kill, so a fight's kills all count for its own level). Created by the game's logic
// set-up when the achievements are on, after the roster; lives for the run.
//   AchievementFeed::Create();
class AchievementFeed : public Tandem::LogicSingleton<AchievementFeed> {
public:
    // Starts listening; a feed created earlier stops (it must not count the kills twice).
    void Init() override;
    // Stops listening.
    void ClearMsg();

    int32_t mKillsCounted = 0;  // enemies reported to the achievements this run

private:
    void OnKillEnemy(const Tandem::LGEventKillEnemy& e);
};

}  // namespace Pylon
