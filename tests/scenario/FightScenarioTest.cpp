#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/ArenaTemplates.h"
#include "content/GameScene.h"
#include "platform/KeyValueStore.h"
#include "platform/Math.h"
#include "platform/Screen.h"
#include "platform/physics/CameraMath.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

using Platform::Vector2;
using Platform::Vector3;

struct SeedHero {
    int id, level, slot;
};

// A save as the game would have left it: set up, at `mainLV`, with these heroes and coins,
// the tutorial done.
void SeedSave(const TempDir& dir, int mainLV, const std::vector<SeedHero>& heroes, double coins) {
    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    store.SetInt("FactoryDataMgr_Inited", 1);
    store.SetInt("FactoryDataMgr_MainLV", mainLV);
    store.SetInt("Global_GuideLevel", 4);
    std::string ids;
    int maxId = 0;
    for (const SeedHero& h : heroes) {
        if (!ids.empty()) ids += ",";
        ids += std::to_string(h.id);
        store.SetInt(fmt::format("Hero_{0}_LV", h.id), h.level);
        store.SetInt(fmt::format("Hero_{0}_Pos", h.id), h.slot);
        maxId = std::max(maxId, h.id);
    }
    store.SetString("FactoryDataMgr_HeroIDs", ids);
    store.SetInt("Global_MaxItemID", maxId);
    store.SetString("Global_Coin", fmt::format("{0}", coins));
    ASSERT_TRUE(store.Save());
    store.Close();
}

struct SaveView {
    Platform::KeyValueStore store;
    explicit SaveView(const TempDir& dir) { EXPECT_TRUE(store.Open(dir.Path()).Ok()); }
    ~SaveView() { store.Close(); }
    int Int(const std::string& key) { return store.GetInt(key, -999); }
    std::string Text(const std::string& key) { return store.GetString(key, "<none>"); }
};

// Where slot `slot` of the arena shows on the headless screen, through the game camera.
Vector2 SlotOnScreen(int slot) {
    using Pylon::GameScene;
    Platform::CameraParams cam;
    cam.mRotation = Platform::Quaternion::Euler(GameScene::kCameraPitch, 0, 0);
    Vector3 follow(0, 0, 1.5f);
    cam.mPosition = follow - cam.mRotation * Vector3::Forward() * GameScene::kCameraDistance;
    cam.mFieldOfView = GameScene::kFieldOfView;
    cam.mViewport = {0, 0, static_cast<float>(Platform::Screen::kDefaultWidth),
                     static_cast<float>(Platform::Screen::kDefaultHeight)};
    Vector3 p = Platform::CameraMath::WorldToScreenPoint(cam, Pylon::ArenaTemplates::SlotPosition(slot));
    return {p.x, p.y};
}

std::string DragScript(Vector2 from, Vector2 to) {
    return fmt::format(
        "at 1.0 press {0:.1f} {1:.1f}\n"
        "at 1.1 move {2:.1f} {3:.1f}\n"
        "at 1.2 move {4:.1f} {5:.1f}\n"
        "at 1.3 release {4:.1f} {5:.1f}\n"
        "at 2.0 quit\n",
        from.x, from.y, (from.x + to.x) / 2, (from.y + to.y) / 2, to.x, to.y);
}

// The game scene is wired into the binary once the launcher builds floors.
bool GameWired(const RunResult& r) { return r.Has("CreateEnemyViews"); }

TEST(FightScenario, FreshGameBuildsTheFirstFloorWithOneHeroOnSlotThree) {
    TempDir dir;
    RunResult r = RunPylon({"--headless", "--seconds", "2", "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    if (!GameWired(r)) GTEST_SKIP() << "the binary does not build the battle floor yet";
    EXPECT_TRUE(r.Has("CreateHeroViews heros:1")) << r.out;
    EXPECT_TRUE(r.Has("Gen Hero mHeroID:1,mPos:3,mLevel:1,Prefab:Hero_01 ")) << r.out;
    EXPECT_LT(r.Find("CreateHeroViews"), r.Find("CreateEnemyViews"));
    SaveView save(dir);
    EXPECT_EQ(save.Text("FactoryDataMgr_HeroIDs"), "1");
    EXPECT_EQ(save.Int("Hero_1_Pos"), 3);
}

TEST(FightScenario, DragsMergeMoveOrPutTheHeroBack) {
    struct Case {
        const char* name;
        std::vector<SeedHero> heroes;
        int from;
        int to;              // slot, or -1 for the ground outside the floor
        const char* result;  // a log line the drop must write
        const char* idsAfter;
    };
    const Case cases[] = {
        {"merge of equals", {{1, 1, 3}, {2, 1, 1}}, 3, 1, "MergeInBag Success", "3"},
        {"move to an empty slot", {{1, 1, 3}}, 3, 7, "put pos has no hero", "1"},
        {"different levels", {{1, 2, 3}, {2, 3, 1}}, 3, 1, "MergeInBag Fail_InvalidCondition", "1,2"},
        {"at the level cap", {{1, 30, 3}, {2, 30, 1}}, 3, 1, "MergeInBag Fail_MAX", "1,2"},
        {"on its own slot", {{1, 1, 3}}, 3, 3, "MergeInBag Fail", "1"},
        {"over empty ground", {{1, 1, 3}}, 3, -1, "put pos has no obj", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SeedSave(dir, 2, c.heroes, 0);
        Vector2 to = c.to >= 0 ? SlotOnScreen(c.to) : Vector2(5, 5);
        std::string script = dir.Write("drag.txt", DragScript(SlotOnScreen(c.from), to));
        RunResult r = RunPylon({"--headless", "--data-dir", dir.Path(), "--script", script});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        if (!GameWired(r)) GTEST_SKIP() << "the binary does not build the battle floor yet";
        EXPECT_TRUE(r.Has(fmt::format("drag item {0}", c.heroes[0].id))) << r.out;
        EXPECT_TRUE(r.Has(c.result)) << r.out;
        SaveView save(dir);
        EXPECT_EQ(save.Text("FactoryDataMgr_HeroIDs"), c.idsAfter);
        if (std::string(c.name) == "merge of equals") {
            EXPECT_EQ(save.Int("Hero_3_LV"), 2);
            EXPECT_EQ(save.Int("Hero_3_Pos"), 1);
            EXPECT_EQ(save.Int("Hero_1_LV"), -999);  // the merged heroes' keys are gone
        } else if (std::string(c.name) == "move to an empty slot") {
            EXPECT_EQ(save.Int("Hero_1_Pos"), 7);
        } else {
            EXPECT_EQ(save.Int("Hero_1_Pos"), c.heroes[0].slot);
        }
    }
}

TEST(FightScenario, AutoplayedFightsRaiseTheLevelOnAWinAndKeepItOnALoss) {
    struct Case {
        const char* name;
        int mainLV;
        std::vector<SeedHero> heroes;
        const char* end;
        int levelAfter;
    };
    const Case cases[] = {
        {"won", 1, {{1, 20, 3}, {2, 21, 1}, {3, 22, 7}}, "=>EndSuccess", 2},
        {"lost", 6, {{1, 1, 3}}, "=>EndFail", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SeedSave(dir, c.mainLV, c.heroes, 0);
        RunResult r = RunPylon({"--headless", "--seconds", "40", "--seed", "7", "--autoplay",
                                "--data-dir", dir.Path()});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        if (!GameWired(r)) GTEST_SKIP() << "the binary does not build the battle floor yet";
        size_t fight = r.Find("OnFight mHeros:");
        ASSERT_NE(fight, std::string::npos) << r.out;
        size_t end = r.Find(c.end, fight);
        ASSERT_NE(end, std::string::npos) << r.out;
        if (c.levelAfter > c.mainLV) {
            EXPECT_NE(r.Find("UpMainLevel " + std::to_string(c.levelAfter), end), std::string::npos);
        }
        SaveView save(dir);
        // The autoplayer goes on fighting; the first fight's outcome is in the log, the level
        // only ever rises.
        EXPECT_GE(save.Int("FactoryDataMgr_MainLV"), c.levelAfter);
    }
}

TEST(FightScenario, SeededAutoplayRepeats) {
    TempDir a, b;
    std::vector<std::string> args = {"--headless", "--seconds", "30", "--seed", "11", "--autoplay"};
    auto run = [&](const TempDir& dir) {
        std::vector<std::string> all = args;
        all.push_back("--data-dir");
        all.push_back(dir.Path());
        return RunPylon(all);
    };
    RunResult first = run(a), second = run(b);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    if (!GameWired(first)) GTEST_SKIP() << "the binary does not build the battle floor yet";
    auto logOf = [](const TempDir& dir) {
        std::string text = ReadFile(dir.File("pylon.log"));
        for (size_t at = text.find(dir.Path()); at != std::string::npos; at = text.find(dir.Path()))
            text.replace(at, dir.Path().size(), "<data>");
        return text;
    };
    EXPECT_EQ(logOf(a), logOf(b));
}

}  // namespace
