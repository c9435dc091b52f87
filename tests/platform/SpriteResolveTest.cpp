/*
 * Checks that RenderSystem::ResolveSprite turns a sprite path into a file under the assets root,
 * with or without the extension, and answers an empty string plus an error log for a path that
 * leads elsewhere. The fixture builds a small tree in the temporary directory, makes it both the
 * working directory and the home of the root, and undoes this after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/scene3d/RenderSystem.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// An assets root with one picture, and a picture outside it (in the working directory and
// next to the root) that no sprite path may reach.
class SpriteResolveTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        mBase = fs::temp_directory_path() / ("pylon-sprite-" + std::to_string(getpid()));
        fs::create_directories(mBase / "assets/RefTextures");
        std::ofstream(mBase / "assets/RefTextures/Icon_Coin.png") << "png";
        std::ofstream(mBase / "x.png") << "outside";
        mOldCwd = fs::current_path();
        // From here a bare "x.png" names an existing file, so a lookup relative to the working
        // directory would find it and fail the test.
        fs::current_path(mBase);
        Resources::SetRoot(mBase / "assets");
    }
    void TearDown() override {
        // Step out of the directory before it is deleted.
        fs::current_path(mOldCwd);
        Resources::SetRoot({});
        fs::remove_all(mBase);
    }
    fs::path mBase;
    fs::path mOldCwd;
    ScopedCapture log;
};

TEST_F(SpriteResolveTest, PathsInsideTheRootResolveThere) {
    const std::string inside = (mBase / "assets/RefTextures/Icon_Coin.png").string();
    EXPECT_EQ(RenderSystem::ResolveSprite("RefTextures/Icon_Coin"), inside);
    EXPECT_EQ(RenderSystem::ResolveSprite("RefTextures/Icon_Coin.png"), inside);
}

TEST_F(SpriteResolveTest, NothingOutsideTheRootIsEverOpened) {
    for (const std::string path :
         {"../x", "../../x", "../x.png", "x.png", "x", "/etc/passwd", "RefTextures/../../x"}) {
        SCOPED_TRACE(path);
        // Errors of the previous path must not count for this one.
        log->Clear();
        EXPECT_EQ(RenderSystem::ResolveSprite(path), "");
        EXPECT_GE(log->Count("", LogLevel::Error), 1);
    }
}

}  // namespace
}  // namespace Platform
