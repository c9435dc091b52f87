#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/floor/CameraMgr.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "presentation/ObjectPool.h"
#include "window/GlTestContext.h"

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Image;
using Platform::Transform;
using Platform::Vector3;

// The fight floor as the game draws it: an arena of the game's templates, heroes on their slots
// and enemies on their spawn points, seen by the game's camera, one frame at a time.
class UnitLookRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mGl.Open()) << mGl.mError;
        Platform::Screen::SetSize(540, 960);
        Platform::RenderSystem::Get().SetRenderer(&mGl.mRenderer);
        Pylon::Content::RegisterAll();
        Tandem::ObjectPool::DestroyInstance();
        Tandem::ObjectPool::Instance().Init();
        Pylon::GameScene::Build();
        Pylon::CameraMgr::Instance()->Init();
    }
    void TearDown() override {
        Platform::Scene::Active().Clear();
        Tandem::ObjectPool::DestroyInstance();
        Platform::Templates::Clear();
        Platform::RenderSystem::Get().Reset();
        Platform::Application::Get().Reset();
    }

    GameObject* Arena(const std::string& name) {
        return Tandem::ObjectPool::Instance().Get("Pylon/Floor", name, nullptr, true);
    }
    Transform* Slot(GameObject* arena, int i) {
        return arena->transform().Find("Slots")->GetChild(i);
    }
    Transform* Spawn(GameObject* arena, int i) {
        return arena->transform().Find("EnemyPoses")->GetChild(i);
    }
    template <class T>
    T* Unit(const std::string& folder, const std::string& name, Transform* at) {
        GameObject* go = Tandem::ObjectPool::Instance().Get(folder, name, at, true);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // A few frames, so that components start and every pose is applied; the last one is read.
    Image Draw() {
        for (int i = 0; i < 4; ++i) {
            Platform::Application::Get().Frame(1.f / 60.f);
            Platform::RenderSystem::Get().Render();
        }
        return mGl.mRenderer.ReadPixels();
    }

    // Height of a unit's head top over its feet: its bar holder stands 0.2 above it.
    static float HeadTop(const Platform::Component& unit) {
        const Transform* bar = unit.transform().Find("HPBar");
        return bar ? bar->LocalPosition().y - 0.2f : 1.5f;
    }

    // Screen pixel (top-row-first) of a world point under the game camera.
    static Platform::Vector2 Project(Vector3 world) {
        const Vector3 ndc = Platform::Camera::Main()->ViewProjection().MultiplyPoint(world);
        return {(ndc.x + 1.f) * 0.5f * 540.f, (1.f - ndc.y) * 0.5f * 960.f};
    }
    static Platform::Vector2 OverHead(const Platform::Component& unit) {
        return Project(unit.transform().Position() + Vector3(0, HeadTop(unit), 0));
    }

    // Pixels for which `test` holds in the box of `w` x `h` pixels whose bottom centre is `at`.
    static int CountAbove(const Image& image, Platform::Vector2 at, int w, int h,
                          const std::function<bool(Color)>& test) {
        int n = 0;
        for (int y = static_cast<int>(at.y) - h; y < static_cast<int>(at.y); ++y) {
            for (int x = static_cast<int>(at.x) - w / 2; x < static_cast<int>(at.x) + w / 2; ++x) {
                if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
                if (test(image.At(x, y))) ++n;
            }
        }
        return n;
    }

    PylonTest::GlTestContext mGl;
};

bool BarGreen(Color c) {
    return PylonTest::Near(c, Color::Rgb(80, 220, 90), 16.f / 255.f);
}
bool BarWarm(Color c) {
    return c.r > 0.85f && c.g > 0.45f && c.g < 0.7f && c.b < 0.3f;
}  // orange
bool BarFrame(Color c) {
    return PylonTest::Near(c, Color::Rgb(25, 20, 35), 14.f / 255.f);
}
bool BadgeGold(Color c) {
    return PylonTest::Near(c, Color::Rgb(255, 205, 50), 12.f / 255.f);
}
bool BannerRed(Color c) {
    return PylonTest::Near(c, Color::Rgb(200, 30, 40), 30.f / 255.f);
}

// A hit-point bar shows over each unit in a fight, its fill coloured by the hit points left,
// and none while the units wait at full health; a hero wears its level badge in both.
TEST_F(UnitLookRenderTest, FightShowsBarsOverTheUnitsAndBadgesOverTheHeroes) {
    GameObject* arena = Arena("Arena_Meadow");
    ASSERT_NE(arena, nullptr);
    auto* hero = Unit<Pylon::Hero>("Pylon/Hero", "Hero_03", Slot(arena, 2));
    auto* enemy = Unit<Pylon::Enemy>("Pylon/Enemy", "Enemy_02", Spawn(arena, 2));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    hero->SetData(nullptr, nullptr);  // as the floor does
    enemy->SetData(nullptr, 10, 3, false);
    hero->mCurHP = hero->mMaxHP = 40;
    hero->RefreshUI();
    hero->ChangeState(Pylon::AgentState::None);
    enemy->ChangeState(Pylon::AgentState::None);

    const Image waiting = Draw();
    EXPECT_EQ(CountAbove(waiting, OverHead(*hero), 70, 40, BarGreen), 0)
        << "no bar at full health while waiting";
    EXPECT_EQ(CountAbove(waiting, OverHead(*enemy), 70, 40, BarGreen), 0);
    EXPECT_GT(CountAbove(waiting, OverHead(*hero), 40, 50, BadgeGold), 40)
        << "the level badge over the hero";

    hero->SetTarget(enemy);
    enemy->SetTarget(hero);
    enemy->mCurHP = 3;  // hurt: the bar turns orange and stops short
    enemy->RefreshUI();
    hero->ChangeState(Pylon::AgentState::Fight);
    enemy->ChangeState(Pylon::AgentState::Fight);
    const Image fight = Draw();
    EXPECT_GT(CountAbove(fight, OverHead(*hero), 70, 40, BarGreen), 40)
        << "a full green bar over the hero";
    EXPECT_GT(CountAbove(fight, OverHead(*hero), 70, 40, BarFrame), 20) << "in its dark frame";
    EXPECT_GT(CountAbove(fight, OverHead(*enemy), 70, 40, BarWarm), 15)
        << "a shorter orange bar over the hurt enemy";
    EXPECT_EQ(CountAbove(fight, OverHead(*enemy), 70, 40, BarGreen), 0);
    EXPECT_GT(CountAbove(fight, OverHead(*hero), 110, 40, BadgeGold), 40)
        << "the badge beside the hero's bar";
    EXPECT_EQ(CountAbove(fight, OverHead(*enemy), 110, 40, BadgeGold), 0)
        << "enemies wear no badge";
}

// A boss wears its "BOSS" banner, red on gold, before the fight and during it; an ordinary
// enemy has none.
TEST_F(UnitLookRenderTest, BossLevelShowsTheBossBanner) {
    GameObject* arena = Arena("Arena_BossPit");
    ASSERT_NE(arena, nullptr);
    auto* boss = Unit<Pylon::Enemy>("Pylon/Enemy", "Boss_01", Spawn(arena, 2));
    auto* enemy = Unit<Pylon::Enemy>("Pylon/Enemy", "Enemy_01", Spawn(arena, 0));
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(enemy, nullptr);
    boss->SetData(nullptr, 120, 27, true);
    enemy->SetData(nullptr, 10, 3, false);
    boss->ChangeState(Pylon::AgentState::None);
    enemy->ChangeState(Pylon::AgentState::None);
    const Image waiting = Draw();
    EXPECT_GT(CountAbove(waiting, OverHead(*boss), 120, 70, BannerRed), 200)
        << "the banner before the fight";
    EXPECT_GT(CountAbove(waiting, OverHead(*boss), 120, 70, BadgeGold), 40) << "its gold edge";
    EXPECT_EQ(CountAbove(waiting, OverHead(*enemy), 70, 50, BannerRed), 0);

    boss->SetTarget(enemy);
    boss->ChangeState(Pylon::AgentState::Fight);
    const Image fight = Draw();
    EXPECT_GT(CountAbove(fight, OverHead(*boss), 120, 70, BannerRed), 200) << "and during it";
}

}  // namespace
