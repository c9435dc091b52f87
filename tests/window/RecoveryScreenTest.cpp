#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/BackupMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/render/Image.h"
#include "support/RunPylon.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

constexpr const char* kRecovery = "UIRoot/SystemCanvas/Win_RecoveryWindow/";

// The recovery screen and the settings' backups in the real binary, in a window on SDL's
// offscreen driver, pressed by a script's clicks.
class RecoveryScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHeadlessVideo();
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's driver keeps a few allocations
    }

    // A headless autoplay run of `seconds` on the data folder (each start backs the save up).
    void Play(double seconds, int seed) {
        RunResult r = RunPylon({"--headless", "--autoplay", "--seed", std::to_string(seed),
                                "--seconds", std::to_string(seconds), "--data-dir", mDir.Path()});
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
    // A windowed run with a script.
    RunResult Windowed(const std::string& script, const std::string& shape = "540x960") {
        const std::string file = mDir.Write("script.txt", script);
        return RunPylon(
            {"--seconds", "20", "--window", shape, "--script", file, "--data-dir", mDir.Path()});
    }
    Tandem::BackupPreview SavePreview() {
        Platform::KeyValueStore save;
        EXPECT_TRUE(save.Open(mDir.Path()).Ok());
        return Tandem::BackupMgr::PreviewOf(save.Items());
    }
    std::vector<Tandem::BackupInfo> Backups() const {
        return Tandem::BackupMgr(mDir.Path()).List();
    }
    void SpoilSave() {
        std::ofstream(mDir.File("save.db"), std::ios::binary | std::ios::trunc)
            << "these bytes are no database at all, whatever the game hopes";
    }

    TempDir mDir;
};

// Start-up waits on the screen; the pick restores the backup and the game plays it.
TEST_F(RecoveryScreenTest, AnUnreadableSaveShowsTheScreenAndThePickIsPlayed) {
    Play(15, 1);
    Play(15, 2);
    const std::vector<Tandem::BackupInfo> before = Backups();
    ASSERT_FALSE(before.empty());
    const Tandem::BackupInfo& newest = before[0];
    SpoilSave();
    const std::string shot = mDir.File("screen.png");
    RunResult r = Windowed("at 1 screenshot " + shot + "\nat 1.5 click " + kRecovery +
                           "Root/List/Row0/btnRestore\nat 4 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t picked = r.Find("Recovery: the player picked backup " + newest.mName);
    ASSERT_NE(picked, std::string::npos) << r.out;
    // Nothing of the game started before the answer.
    const size_t tables = r.Find("RefDataMgr Init Start!!!");
    ASSERT_NE(tables, std::string::npos) << r.out;
    EXPECT_LT(picked, tables);
    EXPECT_TRUE(r.Has("Restored backup " + newest.mName)) << r.out;
    const Tandem::BackupPreview now = SavePreview();
    EXPECT_EQ(now.mLevel, newest.mPreview.mLevel);
    EXPECT_EQ(now.mHeroes, newest.mPreview.mHeroes);
    EXPECT_GE(now.mPlaySeconds, newest.mPreview.mPlaySeconds);
    // The screen was drawn: the page's dark ground in the corner, not the game's arena, and
    // the gold title in the top band.
    Platform::Image image;
    std::string error;
    ASSERT_TRUE(Platform::Image::LoadPng(shot, image, error)) << error;
    ASSERT_EQ(image.Width(), 540);
    const std::uint8_t* corner = image.Row(950) + 4 * 5;
    EXPECT_LT(corner[0], 40);
    EXPECT_LT(corner[1], 40);
    EXPECT_LT(corner[2], 60);
    int gold = 0;
    for (int y = 30; y < 95; ++y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = 0; x < 540; ++x) {
            const std::uint8_t* p = row + 4 * x;
            gold += p[0] > 200 && p[1] > 150 && p[2] < 100;
        }
    }
    EXPECT_GT(gold, 300) << "the title";
}

TEST_F(RecoveryScreenTest, StartFreshPlaysAFreshSaveAndKeepsTheBackups) {
    Play(15, 3);
    SpoilSave();
    const size_t kept = Backups().size();
    RunResult r = Windowed(std::string("at 1 click ") + kRecovery + "Root/btnGoOn\nat 3 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has("Recovery: the player starts fresh")) << r.out;
    EXPECT_FALSE(r.Has("Restored backup")) << r.out;
    EXPECT_LE(SavePreview().mLevel, 1) << "a fresh game is at its first level";
    EXPECT_GE(Backups().size(), kept);
}

// The built-in player answers the screen as well: it plays on with the fresh save.
TEST_F(RecoveryScreenTest, AutoplayGoesOnPastTheScreen) {
    Play(10, 6);
    SpoilSave();
    RunResult r = RunPylon({"--autoplay", "--seconds", "4", "--data-dir", mDir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t answered = r.Find("Recovery: the player starts fresh");
    ASSERT_NE(answered, std::string::npos) << r.out;
    EXPECT_NE(r.Find("RefDataMgr Init End!!!", answered), std::string::npos) << r.out;
}

// A restore from the settings during play: the old game must not write its progress over the
// restored save, neither while the game is built again nor when the run ends.
TEST_F(RecoveryScreenTest, ARestoreFromTheSettingsIsWhatTheRunLeaves) {
    Play(15, 4);
    Play(40, 5);
    const Tandem::BackupPreview played = SavePreview();
    // This run's start copy comes first in the list; the one before it is the earlier start.
    const std::vector<Tandem::BackupInfo> before = Backups();
    ASSERT_FALSE(before.empty());
    const Tandem::BackupInfo older = before[0];
    ASSERT_NE(older.mPreview.mLevel, played.mLevel) << "the runs must differ to tell them apart";
    RunResult r = Windowed(
        "at 1.5 click UIRoot/NormalCanvas/Win_CoinWindow/BtnSettings\n"
        "at 2.5 click UIRoot/ModalCanvas/Win_SettingsWindow/Root/BG/RowBackups/btnToggle\n"
        "at 3.5 click " +
        std::string(kRecovery) + "Root/List/Row1/btnRestore\nat 4.5 click " + kRecovery +
        "Ask/Card/btnYes\nat 7 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has("Recovery: the player picked backup " + older.mName)) << r.out;
    EXPECT_TRUE(r.Has("The game starts again on the replaced save")) << r.out;
    EXPECT_TRUE(r.Has("Toast Backup restored: Level " + std::to_string(older.mPreview.mLevel)))
        << r.out;
    const Tandem::BackupPreview now = SavePreview();
    EXPECT_EQ(now.mLevel, older.mPreview.mLevel);
    EXPECT_EQ(now.mHeroes, older.mPreview.mHeroes);
    // The play time goes on from the backup's: the old game's count did not reach the save.
    EXPECT_GE(now.mPlaySeconds, older.mPreview.mPlaySeconds);
    EXPECT_LT(now.mPlaySeconds, older.mPreview.mPlaySeconds + 6);
    // The progress it replaced is kept.
    bool keptPlayed = false;
    for (const Tandem::BackupInfo& info : Backups()) {
        keptPlayed = keptPlayed ||
                     (info.mPreview.mReason == "restore" && info.mPreview.mLevel == played.mLevel);
    }
    EXPECT_TRUE(keptPlayed);
}

}  // namespace
}  // namespace PylonTest
