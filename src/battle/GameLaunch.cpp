#include "battle/GameLaunch.h"

namespace Pylon {

GameLaunch::GameLaunch() { mProjectShortName = "Pylon"; }

void GameLaunch::OnPreInit() {}
void GameLaunch::OnProcessRefDatas(std::vector<Platform::Routine>&) {}
void GameLaunch::OnInitLogic() {}
void GameLaunch::OnLogicUpdate() {}

}  // namespace Pylon
