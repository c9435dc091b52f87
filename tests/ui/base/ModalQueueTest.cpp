#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProbeWindows.h"
#include "support/UiFixture.h"
#include "ui/base/ModalQueue.h"

namespace PylonTest {
namespace {

using Tandem::AutoPopup;
using Tandem::ModalQueue;
using Tandem::WindowInfo;
using Tandem::WindowType;
using Opened = std::vector<std::string>;

// Three pop-ups on the modal layer (closing at once) and one plain screen on the normal
// layer; the queue's openers record what they show and open a window of their own.
class ModalQueueTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        HookLog().clear();
        auto modal = [](WindowInfo& i) { i.windowType = WindowType::Modal; };
        RegisterProbe<AlphaWindow>(modal);
        RegisterProbe<BetaWindow>(modal);
        RegisterProbe<GammaWindow>(modal);
        RegisterProbe<DeltaWindow>([](WindowInfo& i) { i.windowType = WindowType::Normal; });
    }
    void TearDown() override {
        ModalQueue::Instance().Clear();
        UiFixture::TearDown();
    }

    // Frames for `seconds`, each followed by the window manager's update (the launcher's
    // part, which this fixture has not).
    void Step(float seconds) {
        const float dt = Platform::Application::Get().FrameTime();
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Platform::Application::Get().Frame();
            Mgr().LogicUpdate();
        }
    }

    // An opener that notes `name` and, when `window` is given, opens that window.
    ModalQueue::Opener Note(const std::string& name, const std::string& window = {}) {
        return [this, name, window] {
            mOpened.push_back(name);
            if (!window.empty()) Mgr().OpenWindow(window);
        };
    }

    Opened mOpened;
};

TEST_F(ModalQueueTest, WithNothingInFrontAPopupOpensAtOnce) {
    Mgr().OpenWindow("DeltaWindow");  // a screen of the normal layer stands in front of nothing
    ModalQueue::Instance().Request(AutoPopup::Rate, Note("rate", "AlphaWindow"));
    EXPECT_EQ(mOpened, (Opened{"rate"}));
    EXPECT_TRUE(Mgr().IsOpen("AlphaWindow"));
    EXPECT_EQ(ModalQueue::Instance().Waiting(), 0);
}

TEST_F(ModalQueueTest, WaitingPopupsComeOneAtATimeInTheFixedOrder) {
    Mgr().OpenWindow("AlphaWindow");  // the end window, say
    ModalQueue& queue = ModalQueue::Instance();
    queue.Request(AutoPopup::Tip, Note("tip"));
    queue.Request(AutoPopup::Rate, Note("rate", "BetaWindow"));
    queue.Request(AutoPopup::LevelUp, Note("level up", "GammaWindow"));
    queue.Request(AutoPopup::Rate, Note("rate again"));
    Step(0.2f);
    EXPECT_TRUE(mOpened.empty()) << "nothing over the window in front";
    EXPECT_EQ(queue.Waiting(), 4);

    Mgr().CloseWindow("AlphaWindow");
    Step(0.1f);
    EXPECT_EQ(mOpened, (Opened{"level up"})) << "the first in the order, alone";
    Mgr().CloseWindow("GammaWindow");
    Step(0.1f);
    EXPECT_EQ(mOpened, (Opened{"level up", "rate"}));
    Mgr().CloseWindow("BetaWindow");
    Step(0.1f);
    // The second rate request opens no window: the tip follows in the same frame.
    EXPECT_EQ(mOpened, (Opened{"level up", "rate", "rate again", "tip"}));
    EXPECT_EQ(queue.Waiting(), 0);
}

TEST_F(ModalQueueTest, APlayersWindowOpensAtOnceAndHoldsTheQueue) {
    Mgr().OpenWindow("AlphaWindow");
    ModalQueue::Instance().Request(AutoPopup::Offline, Note("offline", "GammaWindow"));
    Mgr().OpenWindow("BetaWindow");  // a button: no waiting
    EXPECT_TRUE(Mgr().IsOpen("BetaWindow"));
    Mgr().CloseWindow("AlphaWindow");
    Step(0.1f);
    EXPECT_TRUE(mOpened.empty()) << "the player's window now stands in front";
    Mgr().CloseWindow("BetaWindow");
    Step(0.1f);
    EXPECT_EQ(mOpened, (Opened{"offline"}));
}

TEST_F(ModalQueueTest, AWindowStillAnimatingOutHoldsTheQueue) {
    RegisterProbe<AlphaWindow>(
        [](WindowInfo& i) {
            i.windowType = WindowType::Modal;
            i.closeAnimType = Tandem::OpenAnimType::Alpha;
            i.animTime = 0.3f;
        },
        "ui/Win_AlphaWindow");
    Mgr().Clear();
    Mgr().OpenWindow("AlphaWindow");
    ModalQueue::Instance().Request(AutoPopup::NewHero, Note("hero"));
    Mgr().CloseWindow("AlphaWindow");
    Step(0.1f);
    EXPECT_TRUE(mOpened.empty()) << "the closing card is still on screen";
    Step(0.4f);
    EXPECT_EQ(mOpened, (Opened{"hero"}));
}

TEST_F(ModalQueueTest, ClearingTheWindowsForgetsWhatWaits) {
    Mgr().OpenWindow("AlphaWindow");
    ModalQueue::Instance().Request(AutoPopup::Rate, Note("rate"));
    Mgr().Clear();
    EXPECT_EQ(ModalQueue::Instance().Waiting(), 0);
}

}  // namespace
}  // namespace PylonTest
