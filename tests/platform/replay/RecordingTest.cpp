/*
 * Checks that a recording comes back from disk as it was written, that a damaged one is refused
 * with the number of its bad line, and that the system's tar can unpack what TarArchive writes.
 * The round trip feeds a RecordingWriter frame by frame, then loads the file and compares what
 * comes back with what went in. Failing calls are judged by their false or empty result together
 * with a piece of the error text. Files go into a TempDir made by the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/replay/Recording.h"
#include "platform/replay/TarArchive.h"
#include "support/RunPylon.h"

using namespace Platform;
using PylonTest::ReadFile;
using PylonTest::TempDir;

namespace {

InputEvent Pointer(InputEventType type, float x, float y, int button) {
    InputEvent e;
    e.mType = type;
    e.mPosition = {x, y};
    e.mButton = button;
    return e;
}

TEST(RecordingTest, WhatIsWrittenReadsBackTheSame) {
    TempDir dir;
    Recording start;
    start.version = "0.1.0";
    start.clockStart = 63900001234;
    start.width = 540;
    start.height = 960;
    start.args = {"--seed", "7", "--features", "all"};
    // The length is passed because a zero byte follows the sixth character; built from the bare
    // literal the string would end there, and the zero, 0x01 and 0xff would go untested.
    start.save = std::string("SQLite\0\x01\xff", 9);
    InputEvent key;
    key.mType = InputEventType::KeyDown;
    key.mKey = "Left Shift";  // names may hold spaces
    key.mRepeat = true;
    InputEvent resize;
    resize.mType = InputEventType::Resize;
    resize.mWidth = 720;
    resize.mHeight = 1280;
    InputEvent focus;
    focus.mType = InputEventType::FocusLost;
    Script::Line line{2.5, "debug", {"Add", "Coin"}, 4};
    {
        // The inner scope destroys the writer before the file is loaded; nothing else here closes
        // it.
        RecordingWriter w;
        ASSERT_TRUE(w.Open(dir.File("r.txt"), start));
        // Events and lines belong to the frame begun last, so this sequence must load as two
        // events, then two events and a line, then an empty frame that still counts.
        w.BeginFrame(0.016666668f);
        w.Event(Pointer(InputEventType::PointerDown, 120.25f, 300.5f, 0));
        w.Event(key);
        w.BeginFrame(0.5f);
        w.Event(resize);
        w.Event(focus);
        w.Line(line);
        w.BeginFrame(0.02f);
    }
    std::string error;
    std::optional<Recording> r = Recording::Load(dir.File("r.txt"), error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->version, "0.1.0");
    // The value needs more than 32 bits, so a narrower field or parse would show here.
    EXPECT_EQ(r->clockStart, 63900001234);
    EXPECT_EQ(r->width, 540);
    EXPECT_EQ(r->args, start.args);
    EXPECT_EQ(r->save, start.save);
    ASSERT_EQ(r->frames.size(), 3u);
    EXPECT_EQ(r->frames[0].dt, 0.016666668f);  // frame times exact to the bit
    ASSERT_EQ(r->frames[0].events.size(), 2u);
    EXPECT_EQ(r->frames[0].events[0].mPosition.x, 120.25f);
    EXPECT_EQ(r->frames[0].events[0].mPosition.y, 300.5f);
    EXPECT_EQ(r->frames[0].events[1].mKey, "Left Shift");
    EXPECT_TRUE(r->frames[0].events[1].mRepeat);
    ASSERT_EQ(r->frames[1].events.size(), 2u);
    EXPECT_EQ(r->frames[1].events[0].mWidth, 720);
    EXPECT_EQ(r->frames[1].events[1].mType, InputEventType::FocusLost);
    ASSERT_EQ(r->frames[1].lines.size(), 1u);
    EXPECT_EQ(r->frames[1].lines[0].command, "debug");
    EXPECT_EQ(r->frames[1].lines[0].args, line.args);
    EXPECT_TRUE(r->frames[2].events.empty());
}

TEST(RecordingTest, DamagedRecordingsAreRefusedWithTheLine) {
    TempDir dir;
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "1: not a recording"},
        {"pylon-recording 2\n", "1: not a recording"},
        {"pylon-recording 1\ne 0 1 2 0\n", "2: an input before the first frame"},
        {"pylon-recording 1\nf 0\n", "2: bad \"f\" line"},
        {"pylon-recording 1\nf 0.1\ne 9\n", "3: bad \"e\" line"},
        {"pylon-recording 1\nf 0.1\ne 0 1\n", "3: bad \"e\" line"},
        {"pylon-recording 1\nsave 0g\n", "2: bad \"save\" line"},
        {"pylon-recording 1\nwarp 3\n", "2: unknown line \"warp\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Recording::Load(dir.Write("r.txt", c.text), error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(Recording::Load(dir.File("missing.txt"), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(TarArchiveTest, TarReadsTheFilesBack) {
    TempDir dir;
    // 1500 bytes fill two 512-byte blocks and 476 bytes of a third, which leaves 36 bytes to pad.
    std::string big(1500, 'x');
    std::string error;
    ASSERT_TRUE(TarArchive::Write(
        dir.File("a.tar"), {{"one.txt", "hello\n"}, {"empty.db", ""}, {"big.txt", big}}, error))
        << error;
    EXPECT_EQ(ReadFile(dir.File("a.tar")).size() % 512, 0u);
    const std::string out = dir.File("x");
    // tar -C needs an existing directory, so mkdir runs first; && lets a failure of either step
    // give a non-zero result.
    ASSERT_EQ(std::system(
                  ("mkdir -p " + out + " && tar -xf " + dir.File("a.tar") + " -C " + out).c_str()),
              0);
    EXPECT_EQ(ReadFile(out + "/one.txt"), "hello\n");
    EXPECT_EQ(ReadFile(out + "/big.txt"), big);
    EXPECT_TRUE(ReadFile(out + "/empty.db").empty());
    // One byte more than the name field of a tar header holds.
    EXPECT_FALSE(TarArchive::Write(dir.File("b.tar"), {{std::string(101, 'n'), "x"}}, error));
    EXPECT_NE(error.find("1 to 100 bytes"), std::string::npos);
    EXPECT_FALSE(TarArchive::Write(dir.File("no/such/dir/c.tar"), {{"a", "b"}}, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
