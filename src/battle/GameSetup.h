#pragma once

#include <string>
#include <vector>

#include "platform/Routine.h"

namespace Tandem {
class Launch;
}

namespace Pylon {

class GameLaunch;

// The battle game's part of start-up and of the frame, called from GameLaunch's hooks:
//
//   void GameLaunch::OnPreInit()                    { GameSetup::OnPreInit(*this); }
//   void GameLaunch::OnProcessRefDatas(auto& list)  { GameSetup::OnProcessRefDatas(*this, list); }
//   void GameLaunch::OnInitLogic()   { /* coin window */ GameSetup::OnInitLogic(*this);
//                                      /* view manager */ GameSetup::AddDebugCommands(); }
//   void GameLaunch::OnLogicUpdate() { GameSetup::OnLogicUpdate(); /* view manager */ }
//
// OnPreInit remembers the launcher: the roster reads its tuning (MaxHeroNum, mLevelForBoss,
// mHeroMaxLevelRelateType) and every resource path is built from its project folder. Without
// a launcher (tests, tools) the defaults and the folder "Pylon" apply.
class GameSetup {
public:
    GameSetup() = delete;

    static constexpr const char* kDefaultProjectFolder = "Pylon";

    // Switches on the rating prompt, the ad triggers and the missions.
    static void OnPreInit(GameLaunch& launch);
    // Appends the floor, hero and enemy table routines, in that order.
    static void OnProcessRefDatas(const GameLaunch& launch,
                                  std::vector<Platform::Routine>& co_list);
    // The missions' default reward becomes coins; creates the roster (its start-up runs now)
    // and registers it as the income source (and as the hero provider when flying rewards are
    // on, since their add-hero offer shows the best hero); with the achievements on, starts
    // the feed that counts enemy kills towards them.
    static void OnInitLogic(GameLaunch& launch);
    // "End", "Up", "满级-V" (key V), "满级随机-B" (key B), and the summon counter read-out.
    static void AddDebugCommands();
    // Diamonds show on the HUD when a feature that pays or charges them is on (upgrades,
    // offline earnings, the shop, the wheel). Before the coin window opens.
    static void ShowDiamondsIfUsed(const GameLaunch& launch);
    // The roster lookup of every frame (logs "... has not InitInstance!" while there is none).
    static void OnLogicUpdate();

    // The launcher passed to OnPreInit, or null. Forget() drops it (tests).
    static GameLaunch* Launcher();
    static void Forget();
    // The launcher's project folder + "/" + path (plain concatenation).
    static std::string ProjectResPath(const std::string& path);
    // The debug read-out: the summon counter, "{0}".
    static std::string SummonCounterText();

    // The debug summons: while an ad-paid summon would be allowed, summon heroes of the top
    // table level, or of a random level from 1 to it. Return how many were summoned.
    static int SummonTopLevelHeroes();
    static int SummonRandomLevelHeroes();

private:
    static void SetMissionRewardToCoins();
    static void RequireCoreTables(const GameLaunch& launch);
};

}  // namespace Pylon
