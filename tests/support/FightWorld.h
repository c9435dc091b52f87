#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/GameSetup.h"
#include "battle/floor/CameraMgr.h"
#include "battle/floor/Floor.h"
#include "battle/floor/GameViewMgr.h"
#include "battle/floor/UserDrag.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/units/Hero.h"
#include "battle/units/ItemCollider.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/GameStatusData.h"
#include "economy/GameSubStatus.h"
#include "meta/ads/NoAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene3d/Camera.h"
#include "presentation/ObjectPool.h"
#include "support/BattleFixture.h"
#include "support/BattleTables.h"
#include "support/RunPylon.h"
#include "ui/base/ModalQueue.h"

namespace PylonTest {

// The fight as the game assembles it, in this process: the shipped battle tables, the content
// templates, the game scene (camera, camera manager, drag input), the data manager, the coin
// account, the roster over a seeded save, and the view manager on the launcher's object at the
// origin, which builds the floor at every ready status. Frames run the physics step, the
// scheduler, the camera and the view manager's update, as the launcher does. Status changes
// are recorded with the game time at which they happened.
class FightWorld : public BattleFixture {
protected:
    struct SeedHero {
        int id, level, slot;
    };
    struct StatusAt {
        Tandem::GameSubStatus status;
        float time;  // scaled game time of the change
    };

    static constexpr float kFrame = 0.02f;  // one physics step per frame

    void SetUp() override {
        BattleFixture::SetUp();
        Platform::Random::InitState(2199032);

        const std::string tables = std::string(PYLON_ASSETS) + "/Pylon/Refdata/";
        Pylon::Tables::LoadHeroText(ReadFile(tables + "Hero.txt"));
        Pylon::Tables::LoadEnemyText(ReadFile(tables + "Enemy.txt"));
        Pylon::Tables::LoadFloorText(ReadFile(tables + "Floor.txt"));
        Pylon::Content::RegisterAll();
        Tandem::ObjectPool::Instance().Init();
        Pylon::GameScene::Build();
        Pylon::CameraMgr::Instance()->Init();
    }

    // The launcher's per-frame order: the scheduler, the camera, the view manager.
    void AfterUpdate() override {
        BattleFixture::AfterUpdate();
        if (Pylon::CameraMgr::HasInstance()) Pylon::CameraMgr::Instance()->LogicUpdate();
        if (Pylon::GameViewMgr::HasInstance()) Pylon::GameViewMgr::Instance()->LogicUpdate();
    }

    // The save of a set-up game at `mainLV` with these heroes and coins, the tutorial done;
    // then the managers start over it and the first ready status builds the floor.
    void Start(int mainLV, const std::vector<SeedHero>& heroes, double coins = 0) {
        Platform::Prefs::SetInt("FactoryDataMgr_Inited", 1);
        Platform::Prefs::SetInt("FactoryDataMgr_MainLV", mainLV);
        Platform::Prefs::SetInt("Global_GuideLevel", 4);
        std::string ids;
        int maxId = 0;
        for (const SeedHero& h : heroes) {
            ids += (ids.empty() ? "" : ",") + std::to_string(h.id);
            Platform::Prefs::SetInt(fmt::format("Hero_{0}_LV", h.id), h.level);
            Platform::Prefs::SetInt(fmt::format("Hero_{0}_Pos", h.id), h.slot);
            maxId = std::max(maxId, h.id);
        }
        Platform::Prefs::SetString("FactoryDataMgr_HeroIDs", ids);
        Platform::Prefs::SetInt("Global_MaxItemID", maxId);
        Platform::Prefs::SetString("Global_Coin", fmt::format("{0}", coins));

        data = Tandem::DataMgr::Instance();
        data->Init();
        Tandem::NoAdMgr::Create();
        mListening += data->ActGameStatusChange.Add([this](const Tandem::GameStatusData& d) {
            statuses.push_back({d.NewSubStatus, Platform::Time::Now()});
        });
        Tandem::CoinMgr::Create();
        roster = &Pylon::FactoryDataMgr::Create();
        view = Platform::GameObject::Create("GameLaunch")->AddComponent<Pylon::GameViewMgr>();
        view->Init();
        drag = Platform::Scene::Active().FindObjectOfType<Pylon::UserDrag>();
        data->ChangeStatus(Tandem::GameSubStatus::Ready);
        Frames(1);  // components start: the drag builds its planes
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Platform::Application::Get().Frame(kFrame);
    }
    // Frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    Pylon::Floor* floor() const { return view->mFloor.Get(); }
    Pylon::Hero* HeroUnit(int id) const { return floor()->HeroUnit(id); }
    Pylon::ItemCollider* Slot(int slot) const { return floor()->mColliderItems.at(slot).Get(); }
    Platform::Camera* camera() const { return Pylon::CameraMgr::Instance()->Camera(); }

    // Where a world point shows on the screen (input pixels, origin bottom-left).
    Platform::Vector2 OnScreen(Platform::Vector3 world) const {
        Platform::Vector3 p = camera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Platform::Vector2 SlotOnScreen(int slot) const {
        return OnScreen(Slot(slot)->transform().Position());
    }

    // Whether the log has the line `text`, whole.
    bool Logged(std::string_view text) {
        for (const auto& line : log->Lines())
            if (line.text == text) return true;
        return false;
    }

    Tandem::DataMgr* data = nullptr;
    Pylon::FactoryDataMgr* roster = nullptr;
    Pylon::GameViewMgr* view = nullptr;
    Pylon::UserDrag* drag = nullptr;
    std::vector<StatusAt> statuses;
    Platform::Subscriptions mListening;  // what the fixture listens to
};

}  // namespace PylonTest
