#pragma once

#include <string>
#include <vector>

#include "core/Launch.h"

namespace Pylon {

// The battle game's launcher: switches on its meta features, loads its tables, creates the
// roster and the view manager, and carries the battle's tuning values.
class GameLaunch : public Tandem::Launch {
public:
    GameLaunch();

    static GameLaunch* Instance() { return dynamic_cast<GameLaunch*>(Launch::Instance()); }

protected:
    void OnPreInit() override;
    void OnProcessRefDatas(std::vector<Platform::Routine>& co_list) override;
    void OnInitLogic() override;
    void OnLogicUpdate() override;
};

}  // namespace Pylon
