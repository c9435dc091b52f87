#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/render/InputEvent.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Platform::RatePrompt;

// The rating prompt's stand-in in a headless world whose pointer reaches the UI.
class RatePromptTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Input::InstallHook();
    }

    void RunFor(float seconds) {
        const float dt = Platform::Application::Get().FrameTime();
        for (float t = 0; t < seconds - 1e-4f; t += dt) Platform::Application::Get().Frame();
    }
    static void Tap(Platform::Vector2 at) {
        Platform::InputEvent e;
        e.mPosition = at;
        e.mType = Platform::InputEventType::PointerDown;
        Platform::Input::Feed(e);
        e.mType = Platform::InputEventType::PointerUp;
        Platform::Input::Feed(e);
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
