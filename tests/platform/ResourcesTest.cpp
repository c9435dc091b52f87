/*
 * Tests text loading from a real folder tree: how a path becomes a file, which paths are refused,
 * and what happens when the root is unset or wrong. Each test writes its files under mRoot, then
 * asks Resources for them by a path without extension. The root is shared static state, so the
 * fixture sets it before every test and clears it afterwards. The tests on letter case need a file
 * system that tells "Ab" from "aB".
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A temporary assets root inside a temporary parent folder, so that a file can sit just
// outside the root.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the test name keeps the tests of one run
        // apart.
        mParent = fs::temp_directory_path() /
                  ("pylon_res_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mParent);
        mRoot = mParent / "assets";
        fs::create_directories(mRoot);
        Resources::SetRoot(mRoot);
    }
    void TearDown() override {
        // The root outlives the test object, so it is cleared before the folder it points to is
        // deleted.
        Resources::SetRoot({});
        fs::remove_all(mParent);
    }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // Binary mode keeps "\r\n" as written. The unnamed stream closes at the end of the
        // statement, so the text is on disk before a test reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteAsset(const std::string& relative, const std::string& text) {
        Write(mRoot / relative, text);
    }

    fs::path mParent;
    fs::path mRoot;
};

TEST_F(ResourcesTest, LoadsTextAssetsByPathWithoutExtension) {
    WriteAsset("refdata/spin.txt", "a\tb\r\nc\n");
    WriteAsset("Game/Refdata/Hero.txt", "hero");

    EXPECT_EQ(Resources::LoadText("refdata/spin"), "a\tb\r\nc\n");  // line ends untouched
    std::optional<TextAsset> hero = Resources::LoadTextAsset("Game/Refdata/Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->name, "Hero");
    EXPECT_EQ(hero->text, "hero");
    EXPECT_TRUE(Resources::Exists("refdata/spin"));
    EXPECT_FALSE(Resources::Exists("refdata/spin.txt"));  // the extension is added, not given
}

TEST_F(ResourcesTest, StripsByteOrderMarkOnlyAtTheStart) {
    WriteAsset("bom.txt", "\xEF\xBB\xBFline\xEF\xBB\xBF");
    EXPECT_EQ(Resources::LoadText("bom"), "line\xEF\xBB\xBF");
    WriteAsset("onlybom.txt", "\xEF\xBB\xBF");
    EXPECT_EQ(Resources::LoadText("onlybom"), "");
}

TEST_F(ResourcesTest, MissingAssetIsAbsentWithoutLogging) {
    ScopedCapture capture;
    fs::create_directories(mRoot / "folder.txt");  // a folder is not a text asset
    EXPECT_FALSE(Resources::LoadText("nothing/here"));
    EXPECT_FALSE(Resources::LoadText("folder"));
    EXPECT_FALSE(Resources::Exists("nothing"));
    EXPECT_TRUE(capture->Lines().empty());
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
    // Targets that exist, so a refusal is not just a missing file.
    Write(mParent / "secret.txt", "secret");
    WriteAsset("a/b.txt", "inside");
    const std::string absolute = (mParent / "secret").string();

    struct Case {
        std::string path;
        const char* reason;
    };
    // Several of these would reach a real file if they were only joined to the root:
    // "a/../../secret" climbs to the parent's secret.txt, and "a//b" names a/b.txt. The explicit
    // length 6 keeps the NUL and the ".x" after it in the string; cut at the NUL, it would be the
    // loadable "a/b".
    const Case cases[] = {
        {absolute, "absolute path"},
        {"../secret", "dot segment"},
        {"a/../../secret", "dot segment"},
        {"a/./b", "dot segment"},
        {".", "dot segment"},
        {"a//b", "empty segment"},
        {"a/b/", "empty segment"},
        {"", "empty path"},
        {"..\\secret", "backslash"},
        {"a\\b", "backslash"},
        {std::string("a/b\0.x", 6), "control character"},
        {"a/\tb", "control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScopedCapture capture;
        EXPECT_FALSE(Resources::LoadText(c.path));
        EXPECT_FALSE(Resources::Exists(c.path));
        std::string why;
        EXPECT_FALSE(Resources::IsValidPath(c.path, &why));
        EXPECT_EQ(why, c.reason);
        // Three calls but two errors: the two lookups log the refusal, while IsValidPath hands its
        // reason back through why.
        EXPECT_EQ(capture->Count("Resource path refused", LogLevel::Error), 2);
    }
    EXPECT_EQ(Resources::LoadText("a/b"), "inside");
}

TEST_F(ResourcesTest, MatchesNamesIgnoringCaseWhenTheExactFileIsMissing) {
    WriteAsset("Refdata/Hero.txt", "hero");
    WriteAsset("refdata/upgrade.txt", "upgrade");
    EXPECT_EQ(Resources::LoadText("Refdata/Hero"), "hero");
    EXPECT_EQ(Resources::LoadText("refdata/hero"), "hero");
    EXPECT_EQ(Resources::LoadText("REFDATA/HERO"), "hero");
    // Two folders differ only in case here, and the exact one is used.
    EXPECT_EQ(Resources::LoadText("refdata/upgrade"), "upgrade");
}

TEST_F(ResourcesTest, ExactNameWinsAndAmbiguousNamesAreMissing) {
    WriteAsset("x/Ab.txt", "upper");
    WriteAsset("x/aB.txt", "lower");
    WriteAsset("X/other.txt", "other");
    EXPECT_EQ(Resources::LoadText("x/Ab"), "upper");
    EXPECT_EQ(Resources::LoadText("x/aB"), "lower");
    EXPECT_FALSE(Resources::LoadText("x/ab"));           // two candidates: neither is guessed
    // The folder "x" matches exactly but holds no such file, so the search must also go into "X".
    EXPECT_EQ(Resources::LoadText("x/OTHER"), "other");  // found through the other folder
}

TEST_F(ResourcesTest, WithoutARootNothingLoads) {
    WriteAsset("a.txt", "a");
    Resources::SetRoot({});
    ScopedCapture capture;
    EXPECT_FALSE(Resources::HasRoot());
    EXPECT_FALSE(Resources::LoadText("a"));
    EXPECT_TRUE(capture->Contains("No assets root set"));
}

TEST_F(ResourcesTest, RootIsMadeAbsoluteAndABadRootIsReported) {
    // The folder "sub" is never created, so the load below works only if "sub/.." is folded out of
    // the path.
    Resources::SetRoot(mRoot / "sub" / "..");
    EXPECT_TRUE(Resources::Root().is_absolute());
    WriteAsset("a.txt", "a");
    EXPECT_EQ(Resources::LoadText("a"), "a");

    ScopedCapture capture;
    Resources::SetRoot(mParent / "missing");
    EXPECT_TRUE(capture->Contains("Assets root is not a folder"));
    // The file a.txt still exists under the earlier root, so this also shows that a bad root does
    // not leave the old one in use.
    EXPECT_FALSE(Resources::LoadText("a"));
}

TEST_F(ResourcesTest, DefaultRootIsTheAssetsFolderNextToTheBinary) {
    fs::path root = Resources::DefaultRoot();
    EXPECT_EQ(root.filename(), "assets");
    EXPECT_TRUE(fs::exists(root.parent_path() / "test_platform"));
}

}  // namespace
