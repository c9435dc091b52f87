/*
 * Checks the command line parser through its public calls: Parse turns a list of arguments into a
 * result holding the options, or returns an empty one and fills error; Usage and DefaultDataDir
 * are checked alongside. The tests assert the result before reading its fields, since a refused
 * line has none. Refusals sit mostly in tables of bad lines, each of which must fail and also
 * leave a message.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using Pylon::CommandLine;

namespace {

TEST(CommandLineTest, ParsesEveryOption) {
    std::string error;
    // Flags and options with a value are mixed, so a flag that swallowed the next argument would
    // fail here: --headless stands before --frames, and --autoplay before --ads. --at-frame comes
    // with --screenshot, since it is refused alone (see RefusesBadValues).
    auto cl = CommandLine::Parse({"--headless",  "--frames",     "120",      "--dt",       "0.02",
                                  "--data-dir",  "/tmp/d",       "--assets", "a",          "--seed",
                                  "7",           "--script",     "s.txt",    "--autoplay", "--ads",
                                  "unavailable", "--screenshot", "x.png",    "--at-frame", "5",
                                  "--log-level", "warning",      "--dev"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 120);
    EXPECT_FLOAT_EQ(cl->dt, 0.02f);
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->assetsDir, "a");
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->script, "s.txt");
    EXPECT_TRUE(cl->autoplay);
    EXPECT_EQ(cl->ads, "unavailable");
    EXPECT_EQ(cl->screenshot, "x.png");
    EXPECT_EQ(cl->atFrame, 5);
    EXPECT_EQ(cl->logLevel, Platform::LogLevel::Warning);
    EXPECT_TRUE(cl->dev);
}

TEST(CommandLineTest, HelpNamesEveryOptionAndLaterValuesWin) {
    std::string usage = CommandLine::Usage();
    for (const char* option :
         {"--headless", "--frames", "--seconds", "--dt", "--data-dir", "--assets", "--seed",
          "--script", "--autoplay", "--ads", "--screenshot", "--at-frame", "--log-level",
          "--features", "--dev", "--version", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    std::string error;
    for (const char* help : {"--help", "-h"}) {
        auto cl = CommandLine::Parse({"--headless", help}, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_TRUE(cl->help);
    }
    // A value may follow its option as the next argument or after "=", and the later one wins
    // whichever form it has: 3 gives way to 9.
    auto cl = CommandLine::Parse({"--seed", "3", "--seed=9", "--dt", "0.5"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->seed, 9u);
    EXPECT_FLOAT_EQ(cl->dt, 0.5f);
}

TEST(CommandLineTest, DefaultsAndDataFolder) {
    std::string error;
    auto cl = CommandLine::Parse({}, error);
    ASSERT_TRUE(cl);
    EXPECT_FALSE(cl->headless);
    EXPECT_FALSE(cl->frames);
    EXPECT_FLOAT_EQ(cl->dt, 1.f / 60.f);
    EXPECT_EQ(cl->ads, "ready");
    // XDG_DATA_HOME takes priority over HOME, so it must be unset before the fallback to
    // .local/share under HOME can be seen.
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/x/data/pylon");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/home/p/.local/share/pylon");
}

TEST(CommandLineTest, RefusesBadValues) {
    // Several values lie just outside what is accepted: 4294967296 is 2^32, one more than 32 bits
    // can hold, and "tip," ends in an empty name. --script lacks its value, and --at-frame has no
    // --screenshot beside it.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "-1"},         {"--frames", "1.5"}, {"--dt", "2"},          {"--dt", "nan"},
        {"--seed", "4294967296"},   {"--at-frame", "3"}, {"--script"},           {"-x"},
        {"--features", "fly,warp"}, {"--features", ""},  {"--features", "tip,"},
    };
    for (const auto& args : bad) {
        // A fresh string for each line, so the message must come from this call.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLineTest, FeaturesListsKnownNames) {
    std::string error;
    auto cl = CommandLine::Parse({"--features", "upgrade,offline", "--features", "all"}, error);
    ASSERT_TRUE(cl) << error;
    // Repeated --features add up in the order given, where a repeated --seed replaces; "all" is
    // kept as a name and not expanded here.
    EXPECT_EQ(cl->features, (std::vector<std::string>{"upgrade", "offline", "all"}));
    // An unknown name fails the whole parse, and the message must quote it so that a typing
    // mistake is easy to find.
    EXPECT_FALSE(CommandLine::Parse({"--features", "spinn"}, error));
    EXPECT_NE(error.find("unknown feature \"spinn\""), std::string::npos) << error;
}

// The window's shape at start: a size, or the desktop; never both, and only sizes that leave
// room for the layout.
TEST(CommandLineTest, WindowSizeAndFullscreen) {
    std::string error;
    auto plain = CommandLine::Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->windowWidth, 540);
    EXPECT_EQ(plain->windowHeight, 960);
    EXPECT_FALSE(plain->fullscreen);

    auto wide = CommandLine::Parse({"--window", "1280x720", "--headless"}, error);
    ASSERT_TRUE(wide) << error;
    EXPECT_EQ(wide->windowWidth, 1280);
    EXPECT_EQ(wide->windowHeight, 720);
    EXPECT_TRUE(wide->headless) << "the options after it are still read";

    auto full = CommandLine::Parse({"--fullscreen"}, error);
    ASSERT_TRUE(full) << error;
    EXPECT_TRUE(full->fullscreen);

    // A size needs exactly two whole numbers within limits: 100 is too narrow, 99999 too high, and
    // "1280x720x3" has a part too many. The last two lines combine --window and --fullscreen in
    // either order; 540x960 equals the default size, so the refusal must rest on the option being
    // given, not on a changed value.
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},
        {"--window", "1280"},
        {"--window", "x720"},
        {"--window", "1280x"},
        {"--window", "100x720"},
        {"--window", "1280x99999"},
        {"--window", "-5x720"},
        {"--window", "12.5x720"},
        {"--window", "1280x720x3"},
        {"--window", "720x1600", "--fullscreen"},
        {"--fullscreen", "--window", "540x960"},
    };
    for (const auto& args : bad) {
        std::string message;
        // Nearly every line begins with --window, so the last argument identifies a failing one
        // better than the first.
        EXPECT_FALSE(CommandLine::Parse(args, message)) << args.back();
        EXPECT_FALSE(message.empty()) << args.back();
    }
    EXPECT_NE(CommandLine::Usage().find("--window WxH"), std::string::npos);
    EXPECT_NE(CommandLine::Usage().find("--fullscreen"), std::string::npos);
}

}  // namespace

namespace {

TEST(CommandLineTest, SaveCommandsTakeOneValueAndComeOneAtATime) {
    std::string error;
    auto exported = CommandLine::Parse({"--export", "out.json"}, error);
    ASSERT_TRUE(exported) << error;
    EXPECT_EQ(exported->exportFile, "out.json");
    // Another option such as --data-dir may accompany a save command; what the table below refuses
    // is a second save command.
    auto imported = CommandLine::Parse({"--import", "in.json", "--data-dir", "d"}, error);
    ASSERT_TRUE(imported) << error;
    EXPECT_EQ(imported->importFile, "in.json");
    auto restored = CommandLine::Parse({"--restore", "save-20270101-000000-start.db"}, error);
    ASSERT_TRUE(restored) << error;
    EXPECT_EQ(restored->restoreName, "save-20270101-000000-start.db");
    auto recover = CommandLine::Parse({"--recover"}, error);
    ASSERT_TRUE(recover) << error;
    EXPECT_TRUE(recover->recover);

    // An empty file name is refused like a missing one, and --recover, though it takes no value,
    // still cannot be combined with --restore.
    const std::vector<std::vector<std::string>> bad = {{"--export"},
                                                       {"--import", ""},
                                                       {"--restore"},
                                                       {"--export", "a", "--import", "b"},
                                                       {"--recover", "--restore", "x"}};
    for (const auto& args : bad) {
        // error is shared with the parses above, so it is cleared to make sure that the message
        // belongs to this line.
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(CommandLine::Usage().find("--restore NAME"), std::string::npos);
}

}  // namespace
