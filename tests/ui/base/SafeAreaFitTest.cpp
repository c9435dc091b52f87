#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessFixture.h"
#include "ui/base/SafeAreaFit.h"

namespace PylonTest {
namespace {

// A window root with a fit under a root canvas of a 540 x 960 reference; the fit skips frames
// where nothing it reads moved, so each case checks that a change it must follow still lands.
class SafeAreaFitTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mCanvas = MakeCanvas("Layer", {540, 960});
        mWindow = Platform::Scene::Active().CreateObject("Window", &mCanvas->transform());
        mRect = mWindow->AddComponent<Platform::RectTransform>();
        mWindow->AddComponent<Tandem::SafeAreaFit>();
        Frames(1);
    }
    void TearDown() override {
        Platform::Screen::Reset();
        HeadlessFixture::TearDown();
    }

    static Platform::Canvas* MakeCanvas(const char* name, Platform::Vector2 reference) {
        Platform::GameObject* go = Platform::Scene::Active().CreateObject(name);
        auto* canvas = go->AddComponent<Platform::Canvas>();
        canvas->SetReferenceResolution(reference);
        return canvas;
    }

    Platform::Canvas* mCanvas = nullptr;
    Platform::GameObject* mWindow = nullptr;
    Platform::RectTransform* mRect = nullptr;
};

TEST_F(SafeAreaFitTest, FollowsInsetsScreenSizeCanvasSettingsAndParent) {
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{0, 0}));

    // Insets in pixels become canvas units (scale 1 at the reference size).
    Platform::Screen::SetInsets({10, 40, 20, 30});
    Frames(1);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{10, 30}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{-20, -40}));

    // Twice the screen: twice the pixels per unit, half the units.
    Platform::Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{5, 15}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{-10, -20}));

    // The canvas's own reference changes the scale too (2160 x 3840 on 1080 x 1920: 0.5).
    mCanvas->SetReferenceResolution({2160, 3840});
    Frames(1);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{20, 60}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{-40, -80}));

    // Moved under another canvas: its scale (1080 x 1920 on 1080 x 1920: 1).
    Platform::Canvas* other = MakeCanvas("Other", {1080, 1920});
    mWindow->transform().SetParent(&other->transform(), false);
    Frames(1);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{10, 30}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{-20, -40}));

    // That canvas disabled: the first one's again, found above it.
    other->transform().SetParent(&mCanvas->transform(), false);
    other->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{20, 60}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{-40, -80}));
}

TEST_F(SafeAreaFitTest, KeepsTheWindowsOwnMovesUntilSomethingChangesOrAFitIsForced) {
    Platform::Screen::SetInsets({0, 40, 0, 30});
    Frames(1);
    mRect->SetOffsetMin({3, 33});
    Frames(3);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{3, 33}));

    mWindow->GetComponent<Tandem::SafeAreaFit>()->Fit(true);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{0, 30}));

    mRect->SetOffsetMin({3, 33});
    Platform::Screen::SetInsets({0, 50, 0, 30});
    Frames(1);
    EXPECT_EQ(mRect->OffsetMin(), (Platform::Vector2{0, 30}));
    EXPECT_EQ(mRect->OffsetMax(), (Platform::Vector2{0, -50}));
}

}  // namespace
}  // namespace PylonTest
