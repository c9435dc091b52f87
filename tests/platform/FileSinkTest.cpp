#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "support/RunPylon.h"

namespace {

using Platform::FileSink;
using Platform::LogLevel;
using PylonTest::ReadFile;
using PylonTest::TempDir;

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

// Information lines wait in the buffer; a warning pushes them and itself out at once.
TEST(FileSinkTest, BuffersInformationAndFlushesOnWarnings) {
    TempDir dir;
    const std::string path = dir.File("pylon.log");
    FileSink sink(path);
    sink.Write(LogLevel::Info, "quiet line");
    EXPECT_EQ(ReadFile(path), "");
    sink.Write(LogLevel::Warning, "loud line");
    EXPECT_EQ(ReadFile(path), "[info] quiet line\n[warning] loud line\n");
    sink.Write(LogLevel::Info, "after");
    sink.Flush();
    EXPECT_EQ(ReadFile(path), "[info] quiet line\n[warning] loud line\n[info] after\n");
}

// The file never grows past its limit: it rotates through .1 .. .3 and drops the oldest.
TEST(FileSinkTest, RotatesAtTheLimitKeepingThree) {
    TempDir dir;
    const std::string path = dir.File("pylon.log");
    const std::string line(40, 'x');  // "[info] " + 40 + "\n" = 48 bytes
    {
        FileSink sink(path, 100, 3);
        for (int i = 0; i < 20; ++i) sink.Write(LogLevel::Info, line + std::to_string(i % 10));
    }
    for (const std::string& p : {path, path + ".1", path + ".2", path + ".3"}) {
        ASSERT_TRUE(Exists(p)) << p;
        EXPECT_LE(std::filesystem::file_size(p), 100u) << p;
    }
    EXPECT_FALSE(Exists(path + ".4"));
    // Two lines per file: the newest two in the live file, the oldest kept in .3.
    EXPECT_NE(ReadFile(path).find(line + "9"), std::string::npos);
    EXPECT_NE(ReadFile(path + ".3").find(line + "2"), std::string::npos);
}

// Reopening an existing log counts its bytes, so a restart does not reset the limit.
TEST(FileSinkTest, CountsTheExistingFileOnOpen) {
    TempDir dir;
    const std::string path = dir.Write("pylon.log", std::string(90, 'y') + "\n");
    {
        FileSink sink(path, 100, 3);
        sink.Write(LogLevel::Info, "next");
    }
    EXPECT_EQ(ReadFile(path), "[info] next\n");
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 91u);
}

}  // namespace
