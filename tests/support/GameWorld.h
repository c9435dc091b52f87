#pragma once

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/AdService.h"
#include "support/GameUiFixture.h"

namespace PylonTest {

// The whole game started in this process as a player's run starts it: the shipped assets,
// a ready ad service, the physics step in the frame, then (BuildGame) the game's content and
// scene and (StartGame) the game's own launcher, or one of its subclasses with other features.
class GameWorld : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        Platform::AdService::Start(true);
        Platform::PhysicsSystem::Get().Reset();
        Platform::PhysicsSystem::InstallHook();
    }

    // The templates of every unit, effect and window, and the game scene.
    static void BuildGame() {
        Pylon::GameSetup::Forget();
        Pylon::Content::RegisterAll();
        Pylon::GameScene::Build();
    }

    // Starts launcher L and runs frames until its start-up is done, `frames` at the most;
    // the test asserts `mLaunch->inited` where it must be.
    template <class L = Pylon::GameLaunch>
    L* StartGame(int frames = 300) {
        L* launch = Platform::GameObject::Create("GameLaunch")->AddComponent<L>();
        mLaunch = launch;
        for (int i = 0; i < frames && !mLaunch->inited; ++i) Frames(1);
        return launch;
    }

    Pylon::GameLaunch* mLaunch = nullptr;  // the launcher StartGame made
};

}  // namespace PylonTest
