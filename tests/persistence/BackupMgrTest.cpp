/*
 * Runs BackupMgr against a real KeyValueStore in a temporary directory, with the wall clock pinned
 * so that file names and dates are predictable. SetUp fills the store with four values, Make asks
 * for a copy and fails the test if none comes back, and the tests then inspect List, the files
 * under "backups", or the store itself. The clock matters to the result: a copy's name carries the
 * time, and what is kept depends on the day, so tests move it forward with At between copies.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "persistence/BackupMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace Tandem {
namespace {

namespace fs = std::filesystem;
using Platform::WallClock;

class BackupMgrTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs out of each other's directory. The
        // remove_all below clears what an aborted run with the same id may have left.
        mDir = fs::temp_directory_path() /
               ("pylon-backup-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        At(2027, 1, 10, 12);
        ASSERT_TRUE(mStore.Open(mDir.string()).Ok());
        mStore.SetInt("FactoryDataMgr_MainLV", 12);
        mStore.SetString("Global_Coin", "3400");
        mStore.SetString("FactoryDataMgr_HeroIDs", "4,5,6");
        mStore.SetString("Global_PlaySeconds", "3720");
    }
    void TearDown() override {
        mStore.Close();
        // The fixed time is global to the process, so without this it would carry over into the
        // next test.
        WallClock::ClearFixed();
        fs::remove_all(mDir);
    }
    static void At(int y, int m, int d, int hour, int minute = 0) {
        WallClock::SetFixed(static_cast<double>(WallClock::SecondsOf({y, m, d}, hour, minute)));
    }
    // After a failed Create the test is marked failed but goes on with an empty BackupInfo, since
    // EXPECT does not stop it.
    BackupInfo Make(const std::string& reason) {
        std::string error;
        std::optional<BackupInfo> info = mBackups.Create(mStore, reason, error);
        EXPECT_TRUE(info.has_value()) << error;
        return info.value_or(BackupInfo{});
    }

    fs::path mDir;
    Platform::KeyValueStore mStore;
    // Member initialisers run before SetUp, when mDir is still empty, so the path is built again
    // here. Both expressions must give the same directory, because the tests look for copies under
    // mDir / "backups".
    BackupMgr mBackups{(fs::temp_directory_path() /
                        ("pylon-backup-" + std::to_string(getpid()) + "-" +
                         testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .string()};
};

TEST_F(BackupMgrTest, ACopyIsACompleteSaveWithAPreviewBesideIt) {
    BackupInfo info = Make("start");
    EXPECT_EQ(info.mName, "save-20270110-120000-start.db");
    std::vector<Platform::StoreItem> items;
    std::string error;
    ASSERT_TRUE(Platform::KeyValueStore::ReadFileItems(info.mPath, items, error)) << error;
    // The four values from SetUp, read from the copy's own file and not through the open store.
    EXPECT_EQ(items.size(), 4u);
    // The preview is plain JSON: readable without the game.
    std::ifstream in(mDir / "backups/save-20270110-120000-start.json");
    nlohmann::json preview = nlohmann::json::parse(in);
    EXPECT_EQ(preview["level"], 12);
    EXPECT_EQ(preview["coins"], 3400);
    // The preview counts the pieces of the id list: "4,5,6" gives 3.
    EXPECT_EQ(preview["heroes"], 3);
    EXPECT_EQ(preview["playSeconds"], 3720);
    EXPECT_EQ(preview["date"], "2027-01-10 12:00:00");
    EXPECT_EQ(preview["reason"], "start");
    std::vector<BackupInfo> list = mBackups.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].mHasPreview);
    // 3400 coins shorten to 3.4K, and 3720 seconds are 1 hour and 120 seconds, shown as 1h 02m.
    EXPECT_EQ(BackupMgr::Describe(list[0].mPreview),
              "Level 12, 3.4K coins, 3 heroes, 1h 02m played, 2027-01-10 12:00:00");
    for (const auto& entry : fs::directory_iterator(mDir / "backups")) {
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
    }
}

TEST_F(BackupMgrTest, EightNewestAndOnePerDayForAWeekAreKept) {
    // Ten days of play, four copies a day.
    for (int day = 1; day <= 10; ++day) {
        for (int hour : {8, 12, 16, 20}) {
            At(2027, 1, day, hour);
            Make("play");
        }
    }
    std::vector<BackupInfo> list = mBackups.List();
    std::set<std::string> names;
    for (const BackupInfo& info : list) names.insert(info.mName);
    // The 8 newest: days 9 and 10. One per day for the days 4..8 (the week up to day 10).
    EXPECT_EQ(list.size(), 8u + 5u);
    EXPECT_TRUE(names.count("save-20270110-200000-play.db"));
    EXPECT_TRUE(names.count("save-20270109-080000-play.db"));
    for (int day = 4; day <= 8; ++day) {
        EXPECT_TRUE(names.count("save-202701" + fmt::format("{0:02}", day) + "-200000-play.db"))
            << day;
    }
    // Day 3 lies outside the seven days 4 to 10. Day 8 lies inside, but only its last copy, from
    // 20:00, stays, so the one from 08:00 is gone.
    EXPECT_FALSE(names.count("save-20270103-200000-play.db"));
    EXPECT_FALSE(names.count("save-20270108-080000-play.db"));
    EXPECT_EQ(list.front().mName, "save-20270110-200000-play.db");
    // No sidecar outlives its copy.
    size_t sidecars = 0;
    for (const auto& entry : fs::directory_iterator(mDir / "backups")) {
        // The comparison adds 1 for a .json file and 0 for another.
        sidecars += entry.path().extension() == ".json";
    }
    EXPECT_EQ(sidecars, list.size());
}

TEST_F(BackupMgrTest, RestoreBringsBackTheCopyAfterKeepingTheCurrentSave) {
    BackupInfo first = Make("start");
    mStore.SetInt("FactoryDataMgr_MainLV", 1);
    mStore.SetString("Global_Coin", "0");
    // An hour later, so the copy that Restore makes of the current save gets its own time and
    // sorts ahead of the first one.
    At(2027, 1, 10, 13);
    std::string error;
    ASSERT_TRUE(mBackups.Restore(mStore, first.mName, error)) << error;
    EXPECT_EQ(mStore.GetInt("FactoryDataMgr_MainLV"), 12);
    EXPECT_EQ(mStore.GetString("Global_Coin"), "3400");
    EXPECT_FALSE(mStore.HasPendingWrites());
    std::vector<BackupInfo> list = mBackups.List();
    ASSERT_EQ(list.size(), 2u);
    // The newest copy holds the state from just before the restore, level 1, so a restore can
    // itself be undone.
    EXPECT_EQ(list[0].mPreview.mReason, "restore");
    EXPECT_EQ(list[0].mPreview.mLevel, 1);
    EXPECT_FALSE(mBackups.Restore(mStore, "save-nothing.db", error));
    EXPECT_NE(error.find("no backup named"), std::string::npos);
}

TEST_F(BackupMgrTest, PlayTimeMakesAPeriodicCopy) {
    mBackups.Tick(mStore, 0);
    // One second short of kPlaySeconds must make nothing; the later call, one second past it,
    // makes exactly one copy.
    mBackups.Tick(mStore, BackupMgr::kPlaySeconds - 1);
    EXPECT_TRUE(mBackups.List().empty());
    mBackups.Tick(mStore, BackupMgr::kPlaySeconds + 1);
    ASSERT_EQ(mBackups.List().size(), 1u);
    EXPECT_EQ(mBackups.List()[0].mPreview.mReason, "play");
}

TEST_F(BackupMgrTest, ADamagedCopyIsRefusedOnRestore) {
    BackupInfo info = Make("start");
    // The temporary stream closes at the end of this statement, so the garbage is on disk before
    // Restore reads the file.
    std::ofstream(info.mPath, std::ios::trunc) << "garbage that is no database at all";
    std::string error;
    EXPECT_FALSE(mBackups.Restore(mStore, info.mName, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    // A refused restore leaves the live store as it was.
    EXPECT_EQ(mStore.GetInt("FactoryDataMgr_MainLV"), 12);
}

}  // namespace
}  // namespace Tandem
