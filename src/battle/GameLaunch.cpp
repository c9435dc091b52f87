/*
 * Forwards the launcher's hooks to GameSetup, the view manager and the camera manager, and fixes
 * the order in which they start.
 */
#include "battle/GameLaunch.h"

#include "battle/GameSetup.h"
#include "battle/floor/CameraMgr.h"
#include "battle/floor/GameViewMgr.h"
#include "economy/Util.h"
#include "ui/hud/CoinWindow.h"

namespace Pylon {

GameLaunch::GameLaunch() {
    // First part of the resource paths: "Hero" becomes "Pylon/Hero".
    mProjectShortName = "Pylon";
}

void GameLaunch::OnPreInit() {
    GameSetup::OnPreInit(*this);
}

void GameLaunch::OnProcessRefDatas(std::vector<Platform::Routine>& co_list) {
    GameSetup::OnProcessRefDatas(*this, co_list);
}

void GameLaunch::OnInitLogic() {
    // Comes before the coin window opens, so the diamond switch is already set by then.
    GameSetup::ShowDiamondsIfUsed(*this);
    Tandem::CoinWindow::OpenWindow();
    GameSetup::OnInitLogic(*this);
    // The view manager lives on the launcher's own object; it needs the roster made above.
    Tandem::Util::AddMissingComponent<GameViewMgr>(gameObject())->Init();
    GameSetup::AddDebugCommands();
}

void GameLaunch::OnLogicUpdate() {
    GameSetup::OnLogicUpdate();
    GameViewMgr::Instance()->LogicUpdate();
}

void GameLaunch::OnInitCamera() {
    CameraMgr::Instance()->Init();
}

void GameLaunch::OnUpdateCamera() {
    CameraMgr::Instance()->LogicUpdate();
}

}  // namespace Pylon
