#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunPylon.h"

using namespace PylonTest;
namespace fs = std::filesystem;

namespace {

// A copy of the shipped assets that a test may spoil.
class AssetsCopy {
public:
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

TEST(SaveSafetyScenario, AnOrderlyRunWithRoomExitsZero) {
    TempDir dir;
    RunResult r =
        RunPylon({"--headless", "--seconds", "10", "--autoplay", "--data-dir", dir.Path()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has("could not be saved")) << r.out;
}

TEST(SaveSafetyScenario, PathsThatAreNotWhatTheyClaimExitTwo) {
    TempDir dir;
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
        std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir",
                                         dir.File("data")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = RunPylon(args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_TRUE(r.Has(c.message)) << r.out;
    }
}

TEST(SaveSafetyScenario, AMissingCoreTableStopsTheStartWithExitOne) {
    for (const std::string table : {"Hero", "Enemy", "Floor"}) {
        SCOPED_TRACE(table);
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
    size_t lineNo = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (++lineNo > 2 && !line.empty()) {
            std::vector<std::string> cells;
            size_t at = 0;
            while (true) {
                size_t tab = line.find('\t', at);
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
