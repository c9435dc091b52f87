/*
 * Checks that each ShowRate call is logged and counted, and that its overlay goes away after a set
 * time, on a tap or when the services stop. Every test begins with ShowRate, and the later ones
 * then move the world on by frames. RatePrompt's own state is compared with the scene, where the
 * overlay is found by name, so a flag that clears while the canvas stays up is caught.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/render/InputEvent.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "support/PlatformFixture.h"

namespace PylonTest {
namespace {

using Platform::RatePrompt;

// The rating prompt's stand-in in a headless world whose pointer reaches the UI.
class RatePromptTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Platform::Input::InstallHook();
    }

    static Platform::Canvas* Overlay() {
        Platform::GameObject* go = Platform::Scene::Active().Find(RatePrompt::kObjectName);
        return go ? go->GetComponent<Platform::Canvas>() : nullptr;
    }
};

TEST_F(RatePromptTest, LogsAndConfirmsAboveEveryInterfaceLayer) {
    RatePrompt::ShowRate();
    EXPECT_EQ(log->Count("RatePrompt ShowRate", Platform::LogLevel::Info), 1);
    EXPECT_EQ(RatePrompt::ShownCount(), 1);
    ASSERT_TRUE(RatePrompt::IsShowing());
    Platform::Canvas* canvas = Overlay();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->SortingOrder(), 3) << "over the four window layers";
    ASSERT_NE(Platform::Scene::Active().Find("RatePrompt/Panel/Text"), nullptr);
}

TEST_F(RatePromptTest, GoesAwayByItselfAndASecondCallStartsItsTimeAgain) {
    RatePrompt::ShowRate();
    // Stops half a second short of the limit, so the 1 second run after the second call ends 0.5 s
    // past the first call's deadline. The prompt can still be up then only if that call set the
    // timer back.
    RunFor(RatePrompt::kShowSeconds - 0.5f);
    EXPECT_TRUE(RatePrompt::IsShowing());
    RatePrompt::ShowRate();
    RunFor(1.f);
    EXPECT_TRUE(RatePrompt::IsShowing()) << "the second call restarted the time";
    RunFor(RatePrompt::kShowSeconds);
    EXPECT_FALSE(RatePrompt::IsShowing());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(RatePrompt::ShownCount(), 2);
}

TEST_F(RatePromptTest, ATapAnywhereDismissesIt) {
    RatePrompt::ShowRate();
    Frames(1);
    Tap({10, 10});
    Frames(1);
    EXPECT_FALSE(RatePrompt::IsShowing());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(RatePromptTest, StoppingTheServicesForgetsItAll) {
    RatePrompt::ShowRate();
    Platform::Services::Stop();
    Frames(1);
    EXPECT_FALSE(RatePrompt::IsShowing());
    EXPECT_EQ(RatePrompt::ShownCount(), 0);
}

}  // namespace
}  // namespace PylonTest
