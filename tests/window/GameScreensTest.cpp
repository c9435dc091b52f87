#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "content/ui/UiTemplates.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/RunPylon.h"
#include "ui/base/UIRootTwoD.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::Rect;
using Platform::Vector2;

// Where the game's templates put their controls on the 540 x 960 screen the game's hidden
// window has: each template is built here, in this process, under a fresh interface root, and
// the controls' rectangles are read off (screen pixels, origin bottom-left).
std::map<std::string, Rect> LayoutOf(const std::string& templatePath, int layer,
                                     const std::vector<std::string>& paths) {
    Platform::Screen::Reset();
    Platform::Templates::Clear();
    Pylon::RegisterUiTemplates();
    Tandem::UIRootTwoD* root = Tandem::UIRootTwoD::Create();
    Platform::GameObject* win =
        Platform::Templates::Instantiate(templatePath, root->LayerTransform(layer));
    std::map<std::string, Rect> rects;
    for (const std::string& path : paths) {
        Platform::Transform* t = win ? win->transform().Find(path) : nullptr;
        auto* rect = t ? t->gameObject().GetComponent<Platform::RectTransform>() : nullptr;
        if (rect) rects[path] = rect->WorldRect();
    }
    Platform::Scene::Active().Clear();
    Platform::Templates::Clear();
    return rects;
}

// A PNG the game wrote, read back; regions are given in screen pixels (origin bottom-left).
struct Shot {
    Image mImage;

    static Shot Load(const std::string& path) {
        Shot shot;
        std::string error;
        EXPECT_TRUE(Image::LoadPng(path, shot.mImage, error)) << path << ": " << error;
        return shot;
    }
    Color At(float x, float y) const {
        return mImage.At(static_cast<int>(x), mImage.Height() - 1 - static_cast<int>(y));
    }
    // Share of the pixels of `r` for which `test` holds.
    template <class Test>
    float Share(const Rect& r, Test test) const {
        int hits = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                ++all;
                if (test(At(static_cast<float>(x), static_cast<float>(y)))) ++hits;
            }
        }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.f;
    }
    // Share of the pixels of `r` that differ visibly between this shot and `other`.
    float Changed(const Shot& other, const Rect& r) const {
        int changed = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                ++all;
                const Color a = At(static_cast<float>(x), static_cast<float>(y));
                const Color b = other.At(static_cast<float>(x), static_cast<float>(y));
                if (!Near(a, b, 24.f / 255.f)) ++changed;
            }
        }
        return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.f;
    }
};

bool Green(Color c) {
    return c.g > c.r + 0.35f && c.g > c.b + 0.25f;
}  // the action green
bool Red(Color c) {
    return c.r > c.g + 0.3f && c.r > c.b + 0.3f;
}
bool White(Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

// A box of `size` pixels around the screen point `at`.
Rect Around(Vector2 at, float size) {
    return {at.x - size / 2, at.y - size / 2, size, size};
}

// The screen points of floor slots 1 and 3 under the game's camera at 540 x 960, and a spot
// in the middle of the screen, over the battlefield.
constexpr Vector2 kSlot1{175, 344};
constexpr Vector2 kSlot3{365, 344};
constexpr Vector2 kField{270, 500};  // below the onboarding line, above the floor

class GameScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's hidden window needs the same video set-up as the in-process tests; the
        // sanitizer build's leak check is left to the headless runs, since Mesa keeps a few
        // allocations that it cannot name once its driver is unloaded.
        UseHeadlessVideo();
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    // A headless, drawing run of the game with a script; returns its output.
    RunResult Play(const std::string& script, double seconds = 20) {
        const std::string file = mDir.Write("script.txt", script);
        return RunPylon({"--headless", "--seed", "1", "--seconds", std::to_string(seconds),
                         "--script", file, "--screenshot", mDir.File("first.png"), "--at-frame",
                         "0", "--data-dir", mDir.Path()});
    }
    std::string Png(const std::string& name) const { return mDir.File(name); }

    TempDir mDir;
};

TEST_F(GameScreensTest, ReadyScreenShowsItsLevelAndItsSummonAndFightButtons) {
    const auto layout =
        LayoutOf("ui/Win_ReadyWindow", 0, {"TxtLevel", "BtnSummonHero", "BtnFight"});
    ASSERT_EQ(layout.size(), 3u) << "the ready window's controls";
    RunResult r = Play("at 1 screenshot " + Png("ready.png") + "\nat 1.2 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    Shot ready = Shot::Load(Png("ready.png"));
    ASSERT_EQ(ready.mImage.Width(), 540);
    ASSERT_EQ(ready.mImage.Height(), 960);

    const Rect level = layout.at("TxtLevel");
    EXPECT_GT(level.y, 700) << "the level sits at the top";
    EXPECT_GT(ready.Share(level, White), 0.04f) << "the level text";
    EXPECT_LT(ready.Share(level, White), 0.5f) << "text, not a white block";
    const Rect summon = layout.at("BtnSummonHero");
    const Rect fight = layout.at("BtnFight");
    EXPECT_LT(summon.y + summon.height, 200) << "the buttons sit at the bottom";
    EXPECT_LT(summon.x + summon.width, fight.x) << "summon on the left, fight on the right";
    EXPECT_GT(ready.Share(summon, Green), 0.6f) << "the green summon button";
    EXPECT_GT(ready.Share(fight, Red), 0.6f) << "the red fight button";
    EXPECT_GT(ready.Share(fight, White), 0.03f) << "its label";
}

TEST_F(GameScreensTest, ScriptedSummonMergeAndFightChangeWhatTheScreenShows) {
    const auto ready = LayoutOf("ui/Win_ReadyWindow", 0, {"BtnSummonHero"});
    const auto hero = LayoutOf("ui/Win_NewFloorWindow", 1, {"Root/BG/Stage", "Root/BG/btnOK"});
    ASSERT_EQ(ready.size(), 1u);
    ASSERT_EQ(hero.size(), 2u);
    const std::string script =
        "at 0.8 screenshot " + Png("0-start.png") +
        "\n"
        "at 1 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero\n"
        "at 1.5 screenshot " +
        Png("1-summoned.png") +
        "\n"
        "at 2 press 175 615\n"  // slot 1, onto slot 3 (script points are top-left based)
        "at 2.1 move 270 615\n"
        "at 2.2 move 365 615\n"
        "at 2.3 release 365 615\n"
        "at 3 screenshot " +
        Png("2-merged.png") +
        "\n"
        "at 3.5 click UIRoot/ModalCanvas/Win_NewFloorWindow/Root/BG/btnOK\n"
        "at 3.8 ad complete\n"  // the interstitial that follows the new hero
        "at 4 screenshot " +
        Png("3-ready.png") +
        "\n"
        "at 4.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight\n"
        "at 5.5 screenshot " +
        Png("4-fight.png") +
        "\n"
        "at 6 quit\n";
    RunResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t at = 0;
    for (const char* line : {"OnSuccessUpSummon heroInfo 2", "MergeInBag Success",
                             "DataMgr  ShowInterstitialAD ", "ChangeStatus Ready=>Running"}) {
        at = r.Find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
    }
    Shot start = Shot::Load(Png("0-start.png"));
    Shot summoned = Shot::Load(Png("1-summoned.png"));
    Shot merged = Shot::Load(Png("2-merged.png"));
    Shot after = Shot::Load(Png("3-ready.png"));
    Shot fight = Shot::Load(Png("4-fight.png"));

    // The summon puts a hero on slot 1; with two equal heroes the merge hint's dark label
    // ("Drag two equal heroes together") appears under the pair.
    EXPECT_GT(summoned.Changed(start, Around(kSlot1, 40)), 0.3f);
    const Rect hintLabel{130, 278, 280, 22};
    auto dark = [](Color c) { return c.r < 0.25f && c.g < 0.25f && c.b < 0.3f; };
    EXPECT_LT(start.Share(hintLabel, dark), 0.1f) << "no hint with one hero";
    EXPECT_GT(summoned.Share(hintLabel, dark), 0.4f) << "the hint with two";
    // The merge opens the new-hero window: its stage covers the field, its OK button shows.
    const Rect stage = hero.at("Root/BG/Stage");
    EXPECT_TRUE(stage.Contains(kField));
    EXPECT_GT(merged.Changed(summoned, Around(kField, 60)), 0.9f);
    EXPECT_GT(merged.Share(hero.at("Root/BG/btnOK"), Green), 0.6f);
    // After OK: slot 1 is empty again, slot 3 holds the new, stronger hero.
    EXPECT_LT(after.Changed(start, Around(kSlot1, 40)), 0.05f);
    EXPECT_GT(after.Changed(start, Around(kSlot3, 40)), 0.2f);
    EXPECT_LT(after.Changed(start, Around(kField, 60)), 0.05f);
    // The fight: the ready window's buttons are gone and the hero has left its slot.
    const Rect summon = ready.at("BtnSummonHero");
    EXPECT_GT(after.Share(summon, Green), 0.6f);
    EXPECT_GT(fight.Changed(after, summon), 0.9f);
    EXPECT_GT(fight.Changed(after, Around(kSlot3, 40)), 0.2f);
}

TEST_F(GameScreensTest, RatingWindowOpensOnRateIAndYesShowsTheStoreConfirmation) {
    const auto rate = LayoutOf("ui/Win_RateWindow", 1, {"Root/BG/btnYes", "Root/BG/btnNo"});
    ASSERT_EQ(rate.size(), 2u);
    const std::string script = "at 0.8 screenshot " + Png("before.png") +
                               "\n"
                               "at 1 debug Rate-I\n"
                               "at 1.6 screenshot " +
                               Png("asked.png") +
                               "\n"
                               "at 2 click UIRoot/ModalCanvas/Win_RateWindow/Root/BG/btnYes\n"
                               "at 2.2 screenshot " +
                               Png("thanks.png") +
                               "\n"
                               "at 2.5 quit\n";
    RunResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("has not InitInstance"), std::string::npos) << r.out;
    EXPECT_TRUE(r.Has("RatePrompt ShowRate")) << r.out;
    Shot before = Shot::Load(Png("before.png"));
    Shot asked = Shot::Load(Png("asked.png"));
    Shot thanks = Shot::Load(Png("thanks.png"));
    const Rect yes = rate.at("Root/BG/btnYes");
    const Rect no = rate.at("Root/BG/btnNo");
    EXPECT_GT(asked.Share(yes, Green), 0.6f);
    EXPECT_GT(asked.Changed(before, no), 0.9f);
    EXPECT_LT(thanks.Share(yes, Green), 0.1f) << "the window closed";
    // The confirmation: a dark panel across the middle with a white line on it.
    const Rect panel{60, 405, 420, 150};
    EXPECT_GT(thanks.Share(panel, [](Color c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; }),
              0.6f);
    EXPECT_GT(thanks.Share(panel, White), 0.008f) << "the thank-you line";

    Platform::KeyValueStore save;
    ASSERT_TRUE(save.Open(mDir.Path()).Ok());
    EXPECT_EQ(save.GetInt("RateMgr_IsShowRateWindow"), 1);
}

TEST_F(GameScreensTest, DevMenuOnlyInDeveloperRunsWithItsKeys) {
    const std::string script = "at 1 key I\nat 1.6 screenshot " + Png("dev.png") + "\nat 2 quit\n";
    RunResult plain = Play(script);
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    Shot player = Shot::Load(Png("dev.png"));
    {
        Platform::KeyValueStore save;
        ASSERT_TRUE(save.Open(mDir.Path()).Ok());
        EXPECT_FALSE(save.HasKey("RateMgr_IsShowRateWindow")) << "keys do nothing for players";
    }

    TempDir devDir;
    const std::string file = devDir.Write(
        "script.txt", "at 1 key I\nat 1.6 screenshot " + devDir.File("dev.png") + "\nat 2 quit\n");
    RunResult dev = RunPylon({"--headless", "--dev", "--seed", "1", "--seconds", "10", "--script",
                              file, "--screenshot", devDir.File("first.png"), "--at-frame", "0",
                              "--data-dir", devDir.Path()});
    ASSERT_EQ(dev.exitCode, 0) << dev.out;
    Platform::KeyValueStore save;
    ASSERT_TRUE(save.Open(devDir.Path()).Ok());
    EXPECT_EQ(save.GetInt("RateMgr_IsShowRateWindow"), 1) << "I ran Rate-I";
    // The menu's toggle in DebugMgr's first cell: (40, 0) from the top-left, 200 x 70.
    Shot shown = Shot::Load(devDir.File("dev.png"));
    const Rect toggle{60, 960 - 60, 160, 50};
    EXPECT_GT(shown.Changed(player, toggle), 0.5f);
    EXPECT_GT(shown.Share(toggle, White), 0.01f) << "its label";
}

// A run limited by --seconds used to end without its --screenshot and still exit 0.
TEST_F(GameScreensTest, ASecondsRunWritesTheScreenshotOfItsLastFrame) {
    for (const char* seconds : {"1.5", "0"}) {
        SCOPED_TRACE(seconds);
        const std::string png = mDir.File(std::string("last-") + seconds + ".png");
        RunResult r = RunPylon({"--headless", "--seed", "1", "--seconds", seconds, "--screenshot",
                                png, "--data-dir", mDir.Path()});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string bytes = ReadFile(png);
        ASSERT_GT(bytes.size(), 8u) << r.out;
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
    }
}

TEST_F(GameScreensTest, ClosingTheWindowQuitsInOrderAndSaves) {
    const std::string file = mDir.Write("script.txt", "at 1 debug Rate-I\nat 1.5 close\n");
    // A window-mode run: real frame times, a window on SDL's offscreen driver.
    RunResult r = RunPylon({"--seconds", "30", "--script", file, "--data-dir", mDir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has("Stopping on signal")) << r.out;
    size_t at = 0;
    for (const char* line : {"RefDataMgr Init End!!!", "OnApplicationQuit", "DataMgr SaveData"}) {
        at = r.Find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
    }
    Platform::KeyValueStore save;
    ASSERT_TRUE(save.Open(mDir.Path()).Ok());
    for (const char* key : {"Game_Version", "FactoryDataMgr_Inited", "FactoryDataMgr_HeroIDs",
                            "Global_Coin", "RateMgr_IsShowRateWindow"}) {
        EXPECT_TRUE(save.HasKey(key)) << key;
    }
    EXPECT_EQ(save.GetInt("RateMgr_IsShowRateWindow"), 1);
    EXPECT_EQ(save.GetInt("FactoryDataMgr_Inited"), 1);
}

}  // namespace
}  // namespace PylonTest
