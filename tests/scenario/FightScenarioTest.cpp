#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioSave.h"
#include "ScenarioScreen.h"
#include "platform/KeyValueStore.h"
#include "platform/Math.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

using Platform::Vector2;

using SeedHero = StoredHero;
using SaveView = StoredGame;

// The information line `text`, whole, at or after `from`; npos when absent.
size_t FindLine(const RunResult& r, const std::string& text, size_t from = 0) {
    return r.Find("[info] " + text + "\n", from);
}
bool HasLine(const RunResult& r, const std::string& text) {
    return FindLine(r, text) != std::string::npos;
}
// How often `part` occurs in the output from `from` to `to`.
int Count(const RunResult& r, const std::string& part, size_t from = 0,
          size_t to = std::string::npos) {
    int n = 0;
    for (size_t at = r.Find(part, from); at != std::string::npos && at < to;
         at = r.Find(part, at + part.size()))
        ++n;
    return n;
}

// Press on `from`, drag through the middle to `to` and release there, in script pixels.
std::string DragScript(Vector2 from, Vector2 to, double start) {
    return fmt::format(
        "at {6:.2f} press {0:.1f} {1:.1f}\n"
        "at {7:.2f} move {2:.1f} {3:.1f}\n"
        "at {8:.2f} move {4:.1f} {5:.1f}\n"
        "at {9:.2f} release {4:.1f} {5:.1f}\n",
        from.x, from.y, (from.x + to.x) / 2, (from.y + to.y) / 2, to.x, to.y, start, start + 0.1,
        start + 0.2, start + 0.3);
}

TEST(FightScenario, FreshGameBuildsTheFirstFloorWithOneHeroOnSlotThree) {
    TempDir dir;
    RunResult r = RunPylon({"--headless", "--seconds", "2", "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(HasLine(r, "CreateHeroViews heros:1")) << r.out;
    EXPECT_TRUE(HasLine(r, "Gen Hero mHeroID:1,mPos:3,mLevel:1,Prefab:Hero_01 ")) << r.out;
    EXPECT_LT(r.Find("CreateHeroViews"), r.Find("CreateEnemyViews"));
    EXPECT_GT(Count(r, "Enemy maxHP:10,attack:3,isBoss:False"), 0) << r.out;
    EXPECT_EQ(r.Find("OnFight"), std::string::npos);  // nobody pressed fight
    SaveView save(dir);
    EXPECT_EQ(save.Text("FactoryDataMgr_HeroIDs"), "1");
    EXPECT_EQ(save.Int("Hero_1_Pos"), 3);
}

// Every drop the real arena can produce, through the pointer of a script: the press must pick
// the hero on the slot aimed at, the release must land where aimed, and the roster must end as
// the drop's rule says. A refused drop puts the hero back and leaves the save as it was.
TEST(FightScenario, DragsMergeMoveOrPutTheHeroBack) {
    constexpr int kGround = -1;
    constexpr int kTapped = -2;  // the script's `tap` on the hero: press and release at once
    struct Case {
        const char* name;
        std::vector<SeedHero> heroes;
        int from;             // slot pressed on; hero 1 stands there
        int to;               // slot released over, kGround or kTapped
        const char* verdict;  // the drop's log line
        const char* idsAfter;
        bool changes;  // the roster changed
    };
    const Case cases[] = {
        {"merge of equals", {{1, 1, 3}, {2, 1, 1}}, 3, 1, "MergeInBag Success", "3", true},
        {"move to an empty slot", {{1, 1, 3}}, 3, 7, "MergeInBag Success", "1", true},
        {"different levels",
         {{1, 2, 3}, {2, 3, 1}},
         3,
         1,
         "MergeInBag Fail_InvalidCondition",
         "1,2",
         false},
        {"at the level cap", {{1, 120, 3}, {2, 120, 1}}, 3, 1, "MergeInBag Fail_MAX", "1,2", false},
        {"on its own slot", {{1, 1, 3}}, 3, 3, "MergeInBag Fail", "1", false},
        {"over open ground", {{1, 1, 3}}, 3, kGround, "put pos has no obj", "1", false},
        {"tapped in place", {{1, 1, 3}}, 3, kTapped, "MergeInBag Fail", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SeedGame(dir, 2, c.heroes, 0);
        Vector2 from = SlotInScript(c.from);
        Vector2 to = c.to == kGround   ? OpenGroundInScript()
                     : c.to == kTapped ? from
                                       : SlotInScript(c.to);
        std::string input = c.to == kTapped
                                ? fmt::format("at 1.0 tap {0:.1f} {1:.1f}\n", from.x, from.y)
                                : DragScript(from, to, 1.0);
        std::string script = dir.Write("drag.txt", input + "at 2.0 quit\n");
        RunResult r = RunPylon({"--headless", "--data-dir", dir.Path(), "--script", script});
        ASSERT_EQ(r.exitCode, 0) << r.out;

        size_t pick = FindLine(r, fmt::format("Drag click Slot_{0:02}", c.from));
        ASSERT_NE(pick, std::string::npos) << r.out;
        size_t picked = FindLine(r, "drag item 1", pick);
        ASSERT_NE(picked, std::string::npos) << r.out;
        size_t put = FindLine(r, "put item 1", picked);
        ASSERT_NE(put, std::string::npos) << r.out;
        if (c.to >= 0) {
            EXPECT_NE(FindLine(r, fmt::format("Drag click Slot_{0:02}", c.to), put),
                      std::string::npos)
                << r.out;
        }
        EXPECT_NE(FindLine(r, c.verdict, put), std::string::npos) << r.out;
        // Picking up, and the drop's end (merged, moved or put back), each give a medium impact;
        // a press that picks a hero up is no tap.
        EXPECT_EQ(Count(r, "Haptics MediumImpact"), 2) << r.out;
        EXPECT_EQ(Count(r, "Haptics LightImpact"), 0) << r.out;
        // Only a roster change rebuilds units after the drop.
        EXPECT_EQ(r.Find("Gen Hero", put) != std::string::npos, c.changes) << r.out;

        SaveView save(dir);
        EXPECT_EQ(save.Text("FactoryDataMgr_HeroIDs"), c.idsAfter);
        if (std::string(c.name) == "merge of equals") {
            EXPECT_TRUE(HasLine(r, "Gen Hero mHeroID:3,mPos:1,mLevel:2,Prefab:Hero_02 ")) << r.out;
            EXPECT_EQ(save.Int("Hero_3_LV"), 2);
            EXPECT_EQ(save.Int("Hero_3_Pos"), 1);
            EXPECT_EQ(save.Int("Hero_1_LV"), -999);  // the merged heroes' keys are gone
            EXPECT_EQ(save.Int("Hero_2_LV"), -999);
        } else if (std::string(c.name) == "move to an empty slot") {
            EXPECT_NE(FindLine(r, "put pos has no hero", put), std::string::npos) << r.out;
            EXPECT_TRUE(HasLine(r, "MoveHero success 1 7")) << r.out;
            EXPECT_TRUE(HasLine(r, "Gen Hero mHeroID:1,mPos:7,mLevel:1,Prefab:Hero_01 ")) << r.out;
            EXPECT_EQ(save.Int("Hero_1_Pos"), 7);
        } else {
            for (const SeedHero& h : c.heroes) {
                EXPECT_EQ(save.Int(fmt::format("Hero_{0}_Pos", h.id)), h.slot) << h.id;
                EXPECT_EQ(save.Int(fmt::format("Hero_{0}_LV", h.id)), h.level) << h.id;
            }
        }
    }
}

// A hero fighting has left the idle state: pressing on its slot finds it but does not pick it
// up, and the press counts as a tap. The autoplayer starts the fight at once (it can neither
// summon without coins nor merge a single hero); the boss is still far off a second later.
TEST(FightScenario, PressingOnAFightingHeroIsATapAndPicksNothingUp) {
    TempDir dir;
    SeedGame(dir, 6, {{1, 1, 3}}, 0);
    Vector2 slot = SlotInScript(3);
    std::string script = dir.Write(
        "press.txt", fmt::format("at 1.0 press {0:.1f} {1:.1f}\nat 1.1 release {0:.1f} {1:.1f}\n"
                                 "at 1.5 quit\n",
                                 slot.x, slot.y));
    RunResult r = RunPylon(
        {"--headless", "--seed", "3", "--autoplay", "--data-dir", dir.Path(), "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t fight = FindLine(r, "OnFight mHeros:1");
    ASSERT_NE(fight, std::string::npos) << r.out;
    size_t press = FindLine(r, "Drag click Slot_03", fight);
    ASSERT_NE(press, std::string::npos) << r.out;
    EXPECT_EQ(r.Find("drag item"), std::string::npos) << r.out;
    EXPECT_EQ(r.Find("put item"), std::string::npos) << r.out;
    EXPECT_NE(FindLine(r, "Haptics LightImpact", press), std::string::npos) << r.out;
    EXPECT_EQ(r.Find("OnDead hero"), std::string::npos) << r.out;  // still fighting
}

// Autoplayed fights through the whole road: the wave dies (or the heroes do), the end status
// follows, a win raises the level, the autoplayer collects the reward and the next floor comes.
TEST(FightScenario, AutoplayedFightsRaiseTheLevelOnAWinAndKeepItOnALoss) {
    struct Case {
        const char* name;
        int mainLV;
        std::vector<SeedHero> heroes;
        bool won;
    };
    const Case cases[] = {
        {"won", 1, {{1, 20, 3}, {2, 21, 1}, {3, 22, 7}}, true},
        {"lost", 6, {{1, 1, 3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SeedGame(dir, c.mainLV, c.heroes, 0);
        RunResult r = RunPylon({"--headless", "--seconds", "40", "--seed", "7", "--autoplay",
                                "--data-dir", dir.Path()});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        size_t fight = FindLine(r, fmt::format("OnFight mHeros:{0}", c.heroes.size()));
        ASSERT_NE(fight, std::string::npos) << r.out;
        const int wave = Count(r, "Enemy maxHP:", 0, fight);
        ASSERT_GT(wave, 0);
        const std::string endLine = c.won ? "DataMgr ChangeStatus Running=>End Running=>EndSuccess"
                                          : "DataMgr ChangeStatus Running=>End Running=>EndFail";
        size_t end = FindLine(r, endLine, fight);
        ASSERT_NE(end, std::string::npos) << r.out;
        // The end comes after the deciding death, and only one end per fight.
        if (c.won) {
            EXPECT_EQ(Count(r, "OnDead enemy:", fight, end), wave) << r.out;
        } else {
            EXPECT_EQ(Count(r, "OnDead hero:", fight, end), 1) << r.out;
            EXPECT_LT(Count(r, "OnDead enemy:", fight, end), wave) << r.out;
        }
        EXPECT_EQ(Count(r, "=>EndSuccess", fight, end) + Count(r, "=>EndFail", fight, end), 0);
        size_t collect = r.Find("AutoPlayer fight 1 collected", end);
        ASSERT_NE(collect, std::string::npos) << r.out;
        size_t rise = FindLine(r, fmt::format("UpMainLevel {0}", c.mainLV + 1), end);
        if (c.won) {
            EXPECT_LT(rise, collect) << r.out;  // the level rises while the end window shows
        } else {
            EXPECT_EQ(r.Find("UpMainLevel"), std::string::npos) << r.out;
        }
        // The next fight is prepared on a fresh floor: the old one is torn down first.
        size_t ready = FindLine(r,
                                std::string("DataMgr ChangeStatus End=>Ready ") +
                                    (c.won ? "EndSuccess" : "EndFail") + "=>Ready",
                                collect);
        ASSERT_NE(ready, std::string::npos) << r.out;
        EXPECT_NE(FindLine(r, "Floor ClearData", ready), std::string::npos) << r.out;

        SaveView save(dir);
        if (c.won) {
            // The autoplayer goes on fighting; the level only ever rises.
            EXPECT_GE(save.Int("FactoryDataMgr_MainLV"), c.mainLV + 1);
        } else {
            EXPECT_EQ(save.Int("FactoryDataMgr_MainLV"), c.mainLV);
        }
    }
}

// Two autoplayed runs with one seed are the same game: the same log, line for line (the log
// carries no time stamps; only the data folder differs).
TEST(FightScenario, SeededAutoplayRepeats) {
    auto run = [](const TempDir& dir, const char* seed) {
        return RunPylon({"--headless", "--seconds", "30", "--seed", seed, "--autoplay",
                         "--data-dir", dir.Path()});
    };
    auto logOf = [](const TempDir& dir) {
        std::string text = ReadFile(dir.File("pylon.log"));
        for (size_t at = text.find(dir.Path()); at != std::string::npos; at = text.find(dir.Path()))
            text.replace(at, dir.Path().size(), "<data>");
        return text;
    };
    TempDir a, b;
    RunResult first = run(a, "11"), second = run(b, "11");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_EQ(second.exitCode, 0) << second.out;
    // The run did play: summons, merges by drag, fights and level rises.
    EXPECT_GT(Count(first, "SummonHero=>"), 1) << first.out;
    EXPECT_GT(Count(first, "MergeInBag Success"), 0) << first.out;
    EXPECT_GT(Count(first, "UpMainLevel"), 1) << first.out;
    const std::string logA = logOf(a);
    EXPECT_FALSE(logA.empty());
    EXPECT_EQ(logA, logOf(b));
}

}  // namespace
