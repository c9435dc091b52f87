#include <gtest/gtest.h>

#include "launch/Launch.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/services/RatePrompt.h"
#include "platform/ui/RectTransform.h"
#include "presentation/DebugMgr.h"
#include "support/GameUiFixture.h"
#include "ui/base/ZrButton.h"
#include "ui/rate/RateWindow.h"

namespace PylonTest {
namespace {

using Tandem::RateMgr;
using Tandem::RateWindow;

// The rating manager over the real interface templates, in an empty in-memory store.
class RateMgrTest : public GameUiFixture {
protected:
    static bool RateOpen() { return Mgr().IsOpen("RateWindow"); }

    // A tap on the centre of a window button, once the window's pop-in has ended.
    void TapButton(Tandem::ZrButton* button) {
        ASSERT_NE(button, nullptr);
        RunFor(0.5f);
        Platform::Vector3 c = button->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }
};

TEST_F(RateMgrTest, EveryCallOpensTheWindowAndTheFirstRecordsItForGood) {
    RateMgr& rate = RateMgr::Create();
    EXPECT_FALSE(rate.mIsShowRateWindow());
    EXPECT_FALSE(Platform::Prefs::HasKey("RateMgr_IsShowRateWindow"));

    rate.ShowRateWindow();
    EXPECT_TRUE(rate.mIsShowRateWindow());
    EXPECT_EQ(Platform::Prefs::GetInt("RateMgr_IsShowRateWindow"), 1);
    EXPECT_TRUE(RateOpen());

    TapButton(RateWindow::Instance()->btnNo.Get());
    EXPECT_FALSE(RateOpen());
    EXPECT_EQ(Platform::RatePrompt::ShownCount(), 0) << "No asks for no store prompt";

    rate.ShowRateWindow();  // does not read the record first
    // It waits for the first prompt to finish fading out, then opens again.
    RunFor(0.5f);
    Mgr().LogicUpdate();
    EXPECT_TRUE(RateOpen());
    EXPECT_TRUE(rate.mIsShowRateWindow());

    // A new run reads the record back.
    RateMgr& again = RateMgr::Create();
    EXPECT_TRUE(again.mIsShowRateWindow());
}

TEST_F(RateMgrTest, StoredValuesOtherThanOneReadAsNotShown) {
    Platform::Prefs::SetInt("RateMgr_IsShowRateWindow", 7);
    EXPECT_FALSE(RateMgr::Create().mIsShowRateWindow());
}

TEST_F(RateMgrTest, YesAsksForTheStorePromptOnceAndCloses) {
    RateMgr::Create().ShowRateWindow();
    TapButton(RateWindow::Instance()->btnYes.Get());
    EXPECT_FALSE(RateOpen());
    EXPECT_EQ(Platform::RatePrompt::ShownCount(), 1);
    EXPECT_EQ(log->Count("RatePrompt ShowRate"), 1);
    EXPECT_TRUE(Platform::RatePrompt::IsShowing());
    ASSERT_NE(Platform::Scene::Active().Find(Platform::RatePrompt::kObjectName), nullptr);
}

TEST_F(RateMgrTest, ButtonsStopAnsweringOnceTheWindowIsClosed) {
    RateMgr::Create().ShowRateWindow();
    RateWindow* win = RateWindow::Instance();
    Tandem::ZrButton* yes = win->btnYes.Get();
    Mgr().CloseWindow<RateWindow>();
    RunFor(0.5f);
    yes->onClick().Invoke();  // a click arriving late
    EXPECT_EQ(Platform::RatePrompt::ShownCount(), 0);
}

// A launcher with nothing of its own, to see what start-up makes of the rating flag.
class BareLaunch : public Tandem::Launch {};

class RateLaunchTest : public RateMgrTest {
protected:
    void Boot(bool enableRate) {
        auto* l = Platform::GameObject::Create("Launch")->AddComponent<BareLaunch>();
        l->mEnableRate = enableRate;
        for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
        ASSERT_TRUE(l->inited);
    }
};

TEST_F(RateLaunchTest, TheFlagMakesTheManagerAndRateIOpensTheWindow) {
    Boot(true);
    ASSERT_NE(RateMgr::Instance(), nullptr);
    ASSERT_TRUE(Tandem::DebugMgr::Instance()->RunMenu("Rate-I"));
    EXPECT_TRUE(RateOpen());
    EXPECT_TRUE(RateMgr::Instance()->mIsShowRateWindow());
    bool bound = false;
    for (const auto& menu : Tandem::DebugMgr::Instance()->Menus()) {
        if (menu.name == "Rate-I") bound = menu.key == "I";
    }
    EXPECT_TRUE(bound);
}

TEST_F(RateLaunchTest, WithoutTheFlagRateIReportsTheMissingManager) {
    Boot(false);
    log->Clear();
    ASSERT_TRUE(Tandem::DebugMgr::Instance()->RunMenu("Rate-I"));
    EXPECT_EQ(log->Count("Tandem::RateMgr has not InitInstance!", Platform::LogLevel::Error), 1);
    EXPECT_FALSE(RateOpen());
    EXPECT_FALSE(Platform::Prefs::HasKey("RateMgr_IsShowRateWindow"));
}

}  // namespace
}  // namespace PylonTest
