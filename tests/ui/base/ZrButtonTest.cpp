/*
 * Drives a ZrButton with simulated pointer input and frame steps, and checks the events it raises
 * and the scale and tint it shows. The fixture builds the button on a canvas and subscribes a
 * counter to each of four events, so a test body presses, lets time pass, then compares counters.
 * Time advances through RunFor, in seconds, or Frames, in displayed frames. The frame-counted
 * tests rely on the squeeze moving a fixed step per frame, while the long press follows scaled
 * time.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "support/UiFixture.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {
namespace {

using Tandem::ZrButton;

// A 200 x 100 ZrButton in the middle of the screen, counting its events.
class ZrButtonTest : public UiFixture {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    void SetUp() override {
        UiFixture::SetUp();
        Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 0);
        Platform::UiImage* face = Platform::UiFactory::CreateImage("Btn", &canvas->transform());
        face->GetRectTransform()->SetSize({200, 100});
        mButton = face->gameObject().AddComponent<ZrButton>();
        mListening += mButton->onClick().AddListener([this] { ++mClicks; });
        mListening += mButton->onLongPress().AddListener([this] { ++mLongPresses; });
        mListening += mButton->onLongPressTick().AddListener([this] { ++mTicks; });
        mListening += mButton->OnDoubleClick().AddListener([this] { ++mDoubleClicks; });
        // Lets one frame pass with the button in place before the test body sends input.
        Frames(1);
    }

    float Scale() const { return mButton->transform().LocalScale().x; }

    ZrButton* mButton = nullptr;
    int mClicks = 0;
    int mLongPresses = 0;
    int mTicks = 0;
    int mDoubleClicks = 0;
    static constexpr Platform::Vector2 kOff{270, 50};  // outside the button
};

TEST_F(ZrButtonTest, AShortTapClicksOnceWithoutLongPress) {
    Down(kCentre);
    RunFor(0.5f);
    Up(kCentre);
    // Waiting on after the release shows that no long press arrives late from a press that has
    // already ended.
    RunFor(1.f);
    EXPECT_EQ(mClicks, 1);
    EXPECT_EQ(mLongPresses, 0);
    EXPECT_EQ(mTicks, 0);
}

TEST_F(ZrButtonTest, HoldingFiresTheLongPressOnceAndTicksEveryInterval) {
    Down(kCentre);
    RunFor(0.65f);
    EXPECT_EQ(mLongPresses, 1);
    EXPECT_EQ(mTicks, 1) << "the first tick comes with the long press";
    // The hold now totals 0.96 s. One tick by 0.65 s and four by 0.96 s, spaced 0.1 s apart, put
    // the first tick between about 0.56 s and 0.65 s, so changing the long-press delay or the
    // interval means reworking these durations.
    RunFor(0.31f);
    EXPECT_EQ(mLongPresses, 1);
    EXPECT_EQ(mTicks, 4) << "then one every 0.1 s";
    Up(kCentre);
    RunFor(0.5f);
    EXPECT_EQ(mTicks, 4) << "released: no more ticks";
    EXPECT_EQ(mClicks, 0) << "the release that ends a long press is no click";
    // The next tap is an ordinary click again.
    Tap(kCentre);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(ZrButtonTest, LeavingTheButtonStopsTheTicksAndReturnsTheScale) {
    Down(kCentre);
    RunFor(0.8f);
    ASSERT_EQ(mLongPresses, 1);
    // The count is saved instead of written as a number, because the test asks just that it stops
    // growing once the pointer leaves.
    const int ticks = mTicks;
    EXPECT_FLOAT_EQ(Scale(), mButton->_downScale);
    Move(kOff);
    EXPECT_TRUE(mButton->IsAnimating()) << "the return animation starts";
    RunFor(0.5f);
    EXPECT_EQ(mTicks, ticks);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Up(kOff);
    EXPECT_EQ(mClicks, 0);
}

TEST_F(ZrButtonTest, WithDoubleClickOnlyDoubleClicksAreReported) {
    mButton->mEnableDoubleClick = true;
    Tap(kCentre);
    EXPECT_EQ(mClicks + mDoubleClicks, 0) << "a single click raises nothing";
    RunFor(0.1f);
    Tap(kCentre);
    EXPECT_EQ(mDoubleClicks, 1);
    EXPECT_EQ(mClicks, 0);
    RunFor(0.1f);
    Tap(kCentre);  // the third click of the series is no double click
    EXPECT_EQ(mDoubleClicks, 1);
    // A pause of 1 s ends the series, so the next tap counts as a first click again.
    RunFor(1.f);
    Tap(kCentre);
    RunFor(0.5f);  // beyond the double-click time
    Tap(kCentre);
    EXPECT_EQ(mDoubleClicks, 1);
}

TEST_F(ZrButtonTest, ANonInteractableButtonNeitherAnimatesNorRaisesButRecordsThePress) {
    // Moves the clock on, so the press time recorded below differs from any time taken during
    // set-up.
    RunFor(1.f);
    mButton->SetInteractable(false);
    const float now = Platform::Time::Now();
    Down(kCentre);
    EXPECT_FLOAT_EQ(mButton->my_curPointDownTime, now);
    EXPECT_FALSE(mButton->IsAnimating());
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Up(kCentre);
    EXPECT_EQ(mClicks + mLongPresses + mTicks + mDoubleClicks, 0);
    // Calls the press directly, without a pointer, to show that the interactable check covers this
    // path too.
    mButton->Press();
    EXPECT_EQ(mClicks, 0);
}

TEST_F(ZrButtonTest, ACanvasGroupThatForbidsInteractionSilencesTheButton) {
    auto* group = mButton->gameObject().AddComponent<Platform::CanvasGroup>();
    // The button itself stays interactable, so the group alone has to block the click.
    group->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(mClicks, 0);
}

// The squeeze steps by the physics step once per displayed frame, whatever the frame time.
TEST_F(ZrButtonTest, TheSqueezeTakesTenFramesAtAnyFrameRate) {
    // If the squeeze followed frame time, its 0.2 s would take 12 frames at 1/60 s and 6 at 1/30
    // s; both passes expect 10.
    for (float dt : {1.f / 60.f, 1.f / 30.f}) {
        Platform::Application::Get().SetFrameTime(dt);
        Down(kCentre);
        EXPECT_FLOAT_EQ(Scale(), 1.f) << "starts from 1";
        std::vector<float> seen;
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            seen.push_back(Scale());
        }
        for (int i = 0; i < 9; ++i) {
            // Each frame covers 0.02 / 0.2 of a 0.1 shrink, which is 0.01: 0.99 after the first
            // frame (i = 0), 0.91 after the ninth.
            EXPECT_NEAR(seen[i], 1.f - 0.1f * (i + 1) * 0.02f / 0.2f, 1e-4f)
                << dt << " frame " << i;
        }
        EXPECT_FLOAT_EQ(seen[9], mButton->_downScale) << dt;
        EXPECT_FALSE(mButton->IsAnimating());
        Up(kCentre);
        // 0.15 / 0.02 is 7.5, rounded up to 8 frames, so 10 are enough.
        Frames(10);
        EXPECT_FLOAT_EQ(Scale(), 1.f) << "the 0.15 s return takes 8 frames";
        RunFor(1.f);
    }
}

TEST_F(ZrButtonTest, TheReturnStartsFromTheCurrentScale) {
    Down(kCentre);
    Frames(5);
    const float mid = Scale();
    ASSERT_LT(mid, 1.f);
    ASSERT_GT(mid, mButton->_downScale);
    Up(kCentre);
    // Checked before another frame runs, so a return that restarted from the full or the pressed
    // scale would show here.
    EXPECT_FLOAT_EQ(Scale(), mid) << "no jump";
    Frames(1);
    EXPECT_GT(Scale(), mid);
}

TEST_F(ZrButtonTest, LongPressNeverFiresWhileTheGameIsStopped) {
    Platform::Time::SetTimeScale(0);
    Down(kCentre);
    RunFor(2.f);
    EXPECT_EQ(mLongPresses, 0);
    EXPECT_EQ(mTicks, 0);
    EXPECT_FLOAT_EQ(Scale(), mButton->_downScale)
        << "the squeeze does not depend on the time scale";
    // The press lasted 2 s of unscaled time, but no long press fired, so the release still counts
    // as a click.
    Up(kCentre);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(ZrButtonTest, DisablingPutsTheScaleBack) {
    Down(kCentre);
    Frames(4);
    ASSERT_LT(Scale(), 1.f);
    mButton->SetEnabled(false);
    // No frame runs after disabling, so the scale has to be reset at once and not by the return
    // animation.
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FALSE(mButton->IsAnimating());
}

TEST_F(ZrButtonTest, SubmitClicksAndShowsThePressedStateForOneFade) {
    Platform::Graphic* face = mButton->TargetGraphic();
    ASSERT_NE(face, nullptr);
    mButton->OnSubmit();
    EXPECT_EQ(mClicks, 1);
    EXPECT_EQ(log->Count("OnPress", Platform::LogLevel::Info), 1);
    EXPECT_EQ(face->TintColor(), mButton->Colors().mPressed);
    Platform::Time::SetTimeScale(0);  // the pressed look lasts in unscaled time
    Frames(2);
    EXPECT_EQ(face->TintColor(), mButton->Colors().mPressed) << "held for the fade duration";
    // Together with the two frames above, this goes past the full fade duration, so the tint must
    // be back to normal.
    RunFor(mButton->Colors().mFadeDuration);
    EXPECT_EQ(face->TintColor(), mButton->Colors().mNormal);
}

}  // namespace
}  // namespace PylonTest
