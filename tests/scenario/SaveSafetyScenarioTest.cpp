/*
 * Runs the game through RunPylon on temporary folders and judges it by its exit code, its printed
 * text and the files it leaves. The first group spoils what a run depends on, such as room on the
 * disk, path arguments and reference tables, and expects 1 or 2 where the start or the saving must
 * fail. The second group carries a save through export, import, backup and restore. There each run
 * builds on the data folder the one before it left, so the order of the runs is part of the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunPylon.h"

using namespace PylonTest;
namespace fs = std::filesystem;

namespace {

// A copy of the shipped assets that a test may spoil.
class AssetsCopy {
public:
    // The recursive option is needed because the tables the tests spoil lie in subfolders such as
    // Pylon/Refdata, which a plain directory copy leaves out. This overload throws when the copy
    // fails, so a test does not go on with half the assets.
    AssetsCopy() { fs::copy(PYLON_ASSETS, mDir.File("assets"), fs::copy_options::recursive); }
    std::string Root() const { return mDir.File("assets"); }
    std::string File(const std::string& path) const { return Root() + "/" + path; }
    void Replace(const std::string& path, const std::string& from, const std::string& to) const {
        std::string text = ReadFile(File(path));
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(File(path), std::ios::binary | std::ios::trunc) << text;
    }

private:
    TempDir mDir;
};

// The run has to play long enough for its save to reach the limit; with no failed write the
// messages below would be absent and the exit code would be 0.
TEST(SaveSafetyScenario, AFullDiskIsToldAndAnExitWithUnsavedChangesFails) {
    TempDir dir;
    RunResult r = RunPylonWithFileLimit(
        {"--headless", "--seconds", "40", "--autoplay", "--data-dir", dir.Path()}, 48 * 1024);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(r.Has("failed: disk I/O error; the changes stay pending and are retried")) << r.out;
    EXPECT_TRUE(r.Has("Toast Saving failed: your progress is kept and saving is retried")) << r.out;
    EXPECT_TRUE(r.Has("changed values could not be saved:")) << r.out;
    EXPECT_TRUE(r.Has("s of play since the last good save are lost")) << r.out;
}

// The counterpart of the full-disk test: also an autoplay run, but with no file limit, which shows
// that exit code 1 there comes from the unsaved changes and not from autoplay.
TEST(SaveSafetyScenario, AnOrderlyRunWithRoomExitsZero) {
    TempDir dir;
    RunResult r =
        RunPylon({"--headless", "--seconds", "10", "--autoplay", "--data-dir", dir.Path()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has("could not be saved")) << r.out;
}

TEST(SaveSafetyScenario, PathsThatAreNotWhatTheyClaimExitTwo) {
    TempDir dir;
    // A valid script file, used below as the wrong kind of path: it exists, yet it is no folder.
    // The cases pair each option with a path that is missing and one of the wrong kind.
    const std::string script = dir.Write("ok.txt", "at 0.1 quit\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--assets", dir.File("no-such-folder")}, "is not a folder"},
        {{"--assets", script}, "is not a folder"},
        {{"--script", dir.Path()}, "is not a file"},
        {{"--script", dir.File("missing.txt")}, "is not a file"},
    };
    for (const Case& c : cases) {
        // Built anew for each case so that arguments do not pile up. The five frames bound a run
        // that accepts the bad path by mistake, so the test fails instead of hanging.
        std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir",
                                         dir.File("data")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = RunPylon(args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_TRUE(r.Has(c.message)) << r.out;
    }
}

TEST(SaveSafetyScenario, AMissingCoreTableStopsTheStartWithExitOne) {
    // The list holds character pointers; copying each into a std::string is what lets + join the
    // paths and messages below.
    for (const std::string table : {"Hero", "Enemy", "Floor"}) {
        SCOPED_TRACE(table);
        // A fresh copy in each round keeps one table missing at a time. With a shared copy, Hero
        // would still be gone when Enemy is tested, and the message could name the wrong table.
        AssetsCopy assets;
        fs::remove(assets.File("Pylon/Refdata/" + table + ".txt"));
        TempDir dir;
        RunResult r = RunPylon({"--headless", "--seconds", "5", "--autoplay", "--assets",
                                assets.Root(), "--data-dir", dir.Path()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_TRUE(r.Has("Pylon/Refdata/" + table +
                          " is missing or has no usable row; the game cannot start"))
            << r.out;
    }
}

TEST(SaveSafetyScenario, AZeroHitPointRowIsRefusedAndFightsStillEnd) {
    AssetsCopy assets;
    std::string text = ReadFile(assets.File("Pylon/Refdata/Enemy.txt"));
    // Every enemy's hit points become 0 or text that is no number.
    std::string out;
    // Counted from 1 when a line is read, so the table's first two lines pass through unchanged
    // and the first changed row is number 3, the number the expected message names.
    size_t lineNo = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line break runs to the end of the text; start then becomes size +
        // 1 and ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (++lineNo > 2 && !line.empty()) {
            std::vector<std::string> cells;
            size_t at = 0;
            while (true) {
                size_t tab = line.find('\t', at);
                // For the last cell the length is npos, which makes substr take the rest of the
                // line. An empty cell is kept as an empty string, so the columns after it do not
                // shift.
                cells.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
                if (tab == std::string::npos) break;
                at = tab + 1;
            }
            if (cells.size() > 2) cells[2] = lineNo % 2 ? "0" : "lots";
            line.clear();
            for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
        }
        out += line + "\n";
        start = end + 1;
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(assets.File("Pylon/Refdata/Enemy.txt"), std::ios::trunc) << out;
    TempDir dir;
    RunResult r = RunPylon({"--headless", "--seconds", "60", "--autoplay", "--assets",
                            assets.Root(), "--data-dir", dir.Path()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has("第3行第MaxHP列数据填写错误: 0 (not a number above 0); 1 is used")) << r.out;
    EXPECT_TRUE(r.Has("第4行第MaxHP列数据填写错误: lots (not a number above 0); 1 is used"))
        << r.out;
    // Enemies with one hit point fall at the first strike: the main level rises.
    EXPECT_TRUE(r.Has("UpMainLevel 3")) << r.out;
}

}  // namespace

namespace {

// Moving a save: export on one machine, import on another, with the refusals a player sees.
TEST(SaveTransferScenario, AnExportImportsElsewhereAndABadOneChangesNothing) {
    TempDir from;
    TempDir to;
    ASSERT_EQ(RunPylon({"--headless", "--seconds", "30", "--autoplay", "--data-dir", from.Path()})
                  .exitCode,
              0);
    const std::string file = from.File("export.json");
    RunResult exported = RunPylon({"--export", file, "--data-dir", from.Path()});
    ASSERT_EQ(exported.exitCode, 0) << exported.out;
    EXPECT_TRUE(exported.Has("values to " + file)) << exported.out;

    // Gives the target folder a save of its own, so that the import has something to replace and
    // to keep as a backup.
    ASSERT_EQ(RunPylon({"--headless", "--frames", "5", "--data-dir", to.Path()}).exitCode, 0);
    RunResult imported = RunPylon({"--import", file, "--data-dir", to.Path()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out;
    EXPECT_TRUE(imported.Has("the previous save is kept as backup save-")) << imported.out;
    // Both folders now export the same values.
    const std::string again = to.File("again.json");
    ASSERT_EQ(RunPylon({"--export", again, "--data-dir", to.Path()}).exitCode, 0);
    // The values alone: the export time differs between two exports.
    auto entries = [](const std::string& path) {
        // nlohmann::json keeps object keys sorted, so the order of keys in a file does not affect
        // the dumped text.
        return nlohmann::json::parse(ReadFile(path), nullptr, false)["entries"].dump();
    };
    EXPECT_EQ(entries(file), entries(again));

    // A hand-edited coin balance breaks the checksum: refused, the save left as it was.
    std::string text = ReadFile(file);
    // The quotes belong to the search, so a longer key that merely contains this name is not
    // matched.
    size_t coin = text.find("\"Global_Coin\"");
    ASSERT_NE(coin, std::string::npos);
    size_t value = text.find("\"value\": \"", coin);
    // The searched text is 10 characters long, so the 9 lands right after the opening quote: a
    // stored 250 would become 9250. The file stays well formed, which leaves the checksum to give
    // the change away.
    text.insert(value + 10, "9");
    const std::string edited = to.Write("edited.json", text);
    RunResult refused = RunPylon({"--import", edited, "--data-dir", to.Path()});
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_TRUE(refused.Has("refused; the save was not changed")) << refused.out;
    EXPECT_TRUE(refused.Has("the checksum does not match")) << refused.out;
    const std::string after = to.File("after.json");
    ASSERT_EQ(RunPylon({"--export", after, "--data-dir", to.Path()}).exitCode, 0);
    // Compared with the file imported earlier, since those are the values this folder held before
    // the refused import.
    EXPECT_EQ(entries(after), entries(file));
}

TEST(SaveTransferScenario, RecoverListsBackupsAndRestoreBringsOneBack) {
    TempDir dir;
    ASSERT_EQ(RunPylon({"--headless", "--seconds", "30", "--autoplay", "--data-dir", dir.Path()})
                  .exitCode,
              0);
    // The second start copies the save before writing.
    ASSERT_EQ(RunPylon({"--headless", "--seconds", "30", "--autoplay", "--data-dir", dir.Path()})
                  .exitCode,
              0);
    RunResult listed = RunPylon({"--headless", "--recover", "--data-dir", dir.Path()});
    ASSERT_EQ(listed.exitCode, 0) << listed.out;
    // The two spaces are the list's indent and are not part of the name; the first backup listed
    // is taken.
    size_t at = listed.Find("  save-");
    ASSERT_NE(at, std::string::npos) << listed.out;
    // The name runs from at + 2 to the end of the next ".db". With "  save-7-start.db" at 0, ".db"
    // is at 14, so the length is 14 + 3 - 0 - 2 = 15, which gives save-7-start.db.
    const std::string name = listed.out.substr(at + 2, listed.out.find(".db", at) + 3 - at - 2);
    EXPECT_TRUE(listed.Has("-start.db  Level ")) << listed.out;
    EXPECT_TRUE(listed.Has(" coins, ")) << listed.out;

    // A save spoiled on disk is set aside at the next start, which says where the backups are.
    std::ofstream(dir.File("save.db"), std::ios::trunc) << "spoiled";
    RunResult spoiled = RunPylon({"--headless", "--frames", "5", "--data-dir", dir.Path()});
    EXPECT_TRUE(spoiled.Has("backups are kept in")) << spoiled.out;
    // The name was read before save.db was spoiled, so this shows that the backup can still be
    // found and used afterwards.
    RunResult restored = RunPylon({"--restore", name, "--data-dir", dir.Path()});
    ASSERT_EQ(restored.exitCode, 0) << restored.out;
    EXPECT_TRUE(restored.Has("Restored backup " + name)) << restored.out;
    // The line says what came back and when it was copied.
    EXPECT_TRUE(restored.Has(" played, 20")) << restored.out;
    EXPECT_FALSE(restored.Has("date unknown")) << restored.out;
    RunResult unknown = RunPylon({"--restore", "save-none.db", "--data-dir", dir.Path()});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.Has("no backup named")) << unknown.out;
}

// A backup restored from the settings during a run: the game starts again on it, and the
// statistics file goes on with the fights played after it under the one header.
TEST(SaveTransferScenario, ARestoreDuringARunKeepsTheStatisticsFileGoing) {
    TempDir dir;
    // Two runs are needed: the second start copies the save the first one left, and that copy is
    // the row the script restores.
    for (const char* seed : {"3", "4"}) {
        ASSERT_EQ(RunPylon({"--headless", "--autoplay", "--seed", seed, "--seconds", "40",
                            "--data-dir", dir.Path()})
                      .exitCode,
                  0);
    }
    const std::string recovery = "UIRoot/SystemCanvas/Win_RecoveryWindow/";
    // The clicks depend on each other: settings, backup list, first row, confirmation. The fight
    // starts at 6, after the restart on the restored save, and has until 40 to end, because the
    // last click needs the end window.
    const std::string script = dir.Write(
        "script.txt",
        "at 1.5 click UIRoot/NormalCanvas/Win_CoinWindow/BtnSettings\n"
        "at 2.5 click UIRoot/ModalCanvas/Win_SettingsWindow/Root/BG/RowBackups/btnToggle\n"
        "at 3.5 click " +
            recovery +
            "Root/List/Row1/btnRestore\n"
            "at 4.5 click " +
            recovery +
            "Ask/Card/btnYes\n"
            "at 6 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight\n"
            "at 40 click UIRoot/ModalCanvas/Win_EndWindow/Panel/BtnRestart\n");
    const std::string stats = dir.File("stats.csv");
    // There is no autoplay here, so the script alone drives the windows.
    RunResult r = RunPylon({"--headless", "--seed", "5", "--seconds", "45", "--script", script,
                            "--stats", stats, "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(r.Has("The game starts again on the replaced save")) << r.out;
    // The restore's line tells when the copy was taken, from the copy's preview.
    EXPECT_TRUE(r.Has(" played, 20")) << r.out;
    EXPECT_FALSE(r.Has("date unknown")) << r.out;
    const std::string rows = ReadFile(stats);
    // The header must open the file. The next search starts at 1 to pass over it, so a hit there
    // would be a second header written after the restart.
    EXPECT_EQ(rows.find("game_time,"), 0u) << rows;
    EXPECT_EQ(rows.find("game_time,", 1), std::string::npos) << rows;
    // The script starts no fight before the restore, so a won row comes from the game that started
    // again.
    EXPECT_NE(rows.find(",win,"), std::string::npos) << rows;
}

}  // namespace
