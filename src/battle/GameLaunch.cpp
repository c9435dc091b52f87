#include "battle/GameLaunch.h"

#include "battle/GameSetup.h"

namespace Pylon {

GameLaunch::GameLaunch() { mProjectShortName = "Pylon"; }

void GameLaunch::OnPreInit() { GameSetup::OnPreInit(*this); }

void GameLaunch::OnProcessRefDatas(std::vector<Platform::Routine>& co_list) {
    GameSetup::OnProcessRefDatas(*this, co_list);
}

void GameLaunch::OnInitLogic() {
    // The coin window opens first, the view manager comes after the roster (not built yet).
    GameSetup::OnInitLogic(*this);
    GameSetup::AddDebugCommands();
}

void GameLaunch::OnLogicUpdate() { GameSetup::OnLogicUpdate(); }

}  // namespace Pylon
