/*
 * Feeds pointer events into the input layer and checks what buttons and pointer handlers receive
 * in return. Each test places buttons on a fresh canvas, and a recorder beside each button writes
 * the events it gets to one shared list, so the order across several objects can be compared too.
 * Results are checked straight after an event is sent, with no frame run in between; the clock
 * moves only when a test asks for it, which puts click timing under the test's control. Between
 * them the tests cover hover, press, release, click series, bubbling to a parent, disabled
 * buttons, listener changes during a click and the handover from a press to a scroll drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

using namespace Platform;

namespace {

// Shared by all recorders so that events on different objects keep their relative order. SetUp
// empties it, and some tests clear it again to look at the next gesture alone.
std::vector<std::string> gEvents;

// Writes every pointer event it gets as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData& d) override {
        // The click count is part of the entry, so a second quick press reads "down2" and not
        // "down1".
        Add("down" + std::to_string(d.mClickCount));
    }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData& d) override {
        Add("click" + std::to_string(d.mClickCount));
        mClickTime = d.mClickTime;
    }
    float mClickTime = -1.f;

private:
    void Add(const std::string& what) { gEvents.push_back(Name() + ":" + what); }
};

class UiButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEvents.clear();
        Screen::Reset();
        Input::Reset();
        EventSystem::Get().Reset();
        Time::Reset();
        // Made last, after the screen, the input and the event system are back in their initial
        // state.
        mCanvas = UiFactory::CreateCanvas("Canvas", 0);
    }
    void TearDown() override { Platform::PlatformState::Reset(); }

    // A button at `at` (offset from the screen's centre), 100 x 60, with a recorder.
    Button* MakeButton(const std::string& name, Vector2 at, Transform* parent = nullptr) {
        // Without a parent the button goes directly on the canvas.
        Button* b = UiFactory::CreateButton(name, parent ? parent : &mCanvas->transform());
        b->GetComponent<RectTransform>()->SetLayout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 60},
                                                    at);
        // Sits on the same object as the button, so both get each pointer event and the list shows
        // what the button was sent.
        b->gameObject().AddComponent<Recorder>();
        return b;
    }

    static void Send(InputEventType type, Vector2 at) {
        InputEvent e;
        e.mType = type;
        e.mPosition = at;
        Input::Feed(e);
    }
    static void Tap(Vector2 at) {
        // There is no move beforehand, so the press itself has to make the object under the
        // pointer the hovered one.
        Send(InputEventType::PointerDown, at);
        Send(InputEventType::PointerUp, at);
    }
    // Only moves the clock; no component updates run.
    static void Wait(float seconds) { Time::BeginFrame(seconds); }

    Canvas* mCanvas = nullptr;
};

// Pointer positions and layout offsets share one scale and direction here: 200 above the centre is
// 480 + 200 = 680. A button of 100 x 60 around this point covers x 220 to 320 and y 450 to 510.
const Vector2 kA{270, 480};  // centre of a button at (0, 0)
const Vector2 kB{270, 680};  // centre of a button at (0, 200)

TEST_F(UiButtonTest, TapEntersPressesReleasesAndClicks) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    Button* button = MakeButton("A", {0, 0});
    int clicks = 0;
    subs += button->OnClick().AddListener([&] { ++clicks; });
    // Moves the clock off zero so that the recorded press time can be told from an unset one.
    Wait(1.5f);
    Tap(kA);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A:enter", "A:down1", "A:up", "A:click1"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->LastClickCount(), 1);
    EXPECT_FLOAT_EQ(button->LastClickTime(), 1.5f) << "unscaled time of the press";
    EXPECT_FLOAT_EQ(button->gameObject().GetComponent<Recorder>()->mClickTime, 1.5f);
    // This point lies outside the button, and a plain move is enough to end the hover.
    Send(InputEventType::PointerMove, {10, 10});
    EXPECT_EQ(gEvents.back(), "A:exit");
}

TEST_F(UiButtonTest, ClickCountGrowsWithinTheDoubleClickTime) {
    MakeButton("A", {0, 0});
    MakeButton("B", {0, 200});
    Tap(kA);
    Wait(0.2f);
    Tap(kA);
    Wait(0.2f);
    Tap(kA);
    // Gaps of 0.2 s continue the series and 0.35 s breaks it. The gap counts from the previous
    // click, not from the first of the series.
    Wait(0.35f);
    Tap(kA);  // too late: a new series
    Wait(0.1f);
    Tap(kB);  // another object: a new series
    Wait(0.1f);
    // Only 0.2 s after the last click on A, but the click on B came in between and ended that
    // series, so the count is 1 again.
    Tap(kA);
    std::vector<std::string> clicks;
    for (const std::string& e : gEvents) {
        if (e.find(":click") != std::string::npos) clicks.push_back(e);
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"A:click1", "A:click2", "A:click3", "A:click1",
                                                "B:click1", "A:click1"}));
}

TEST_F(UiButtonTest, ReleaseElsewhereDoesNotClick) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    Button* a = MakeButton("A", {0, 0});
    MakeButton("B", {0, 200});
    int clicks = 0;
    subs += a->OnClick().AddListener([&] { ++clicks; });
    Send(InputEventType::PointerDown, kA);
    Send(InputEventType::PointerMove, kB);
    Send(InputEventType::PointerUp, kB);
    // The release goes to the object that was pressed, even with the pointer over B by then. B
    // gets neither a release nor a click, since the press did not start there.
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"A:enter", "A:down1", "A:exit", "B:enter", "A:up"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(a->IsPointerDown());

    // Leaving and coming back before the release still clicks.
    gEvents.clear();
    // What decides the click is the object under the pointer at the release; leaving it in between
    // does not cancel the press.
    Send(InputEventType::PointerDown, kA);
    Send(InputEventType::PointerMove, {10, 10});
    Send(InputEventType::PointerMove, kA);
    Send(InputEventType::PointerUp, kA);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, EventsBubbleToTheNearestHandlerAbove) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    Button* button = MakeButton("A", {0, 0});
    Text* label = UiFactory::CreateText("Label", &button->transform(), "OK");
    label->SetRaycastTarget(true);  // the label takes the hit...
    label->GetRectTransform()->Stretch();
    int clicks = 0;
    subs += button->OnClick().AddListener([&] { ++clicks; });
    Tap(kA);
    // The hit object and the object that handles the event differ: the label is hovered, while
    // enter, press and click go to the button above it.
    EXPECT_EQ(EventSystem::Get().HoveredObject(), &label->gameObject());
    EXPECT_EQ(clicks, 1) << "...and the button above it gets the click";
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A:enter", "A:down1", "A:up", "A:click1"}));
    // Moving from the label to the button's own area does not leave the button.
    gEvents.clear();
    // Shrinks the label to the left half of the button, x 220 to 270. The two moves then hit the
    // label at 240 and the bare button at 300, and both lead to the same handler, so no exit or
    // enter is due.
    label->GetRectTransform()->SetLayout({0, 0}, {.5f, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    Send(InputEventType::PointerMove, kA + Vector2{-30, 0});
    Send(InputEventType::PointerMove, kA + Vector2{30, 0});
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(UiButtonTest, NonInteractableButtonGetsThePressButDoesNotClick) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    Button* button = MakeButton("A", {0, 0});
    int clicks = 0;
    subs += button->OnClick().AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Wait(2.f);
    Tap(kA);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A:enter", "A:down1", "A:up", "A:click1"}))
        << "handlers still see the press (a framework button records its time)";
    // A press from code follows the interactable flag just as a tap does.
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, ListenersMayChangeTheListenersWhileTheClickRuns) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    Button* button = MakeButton("A", {0, 0});
    std::vector<std::string> calls;
    Subscription second;
    subs += button->OnClick().AddListener([&] {
        calls.push_back("first");
        // Removing a listener during the call does not stop it in this round, and one added now is
        // not called before the next. The call must therefore work on the list as it was when the
        // click began.
        second.Reset();
        subs += button->OnClick().AddListener([&] { calls.push_back("late"); });
    });
    second = button->OnClick().AddListener([&] { calls.push_back("second"); });
    Tap(kA);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}))
        << "the listeners present when it started";
    calls.clear();
    // Also drops the listener added during the first click, so the second tap must call nobody.
    button->OnClick().RemoveAllListeners();
    Tap(kA);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiButtonTest, DraggingAButtonInAScrollAreaScrollsInsteadOfClicking) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    ScrollRect* scroll = UiFactory::CreateScrollView("Scroll", &mCanvas->transform());
    scroll->GetComponent<RectTransform>()->SetSizeDelta({300, 400});  // (120, 280)-(420, 680)
    scroll->SetHorizontal(false);
    RectTransform* content = scroll->Content();
    content->SetSizeDelta({0, 1000});
    Button* inside = MakeButton("Row", {0, 0}, &content->transform());
    // Hung from the top edge of the content with a gap of 100. With the viewport's top at y 680
    // the row covers y 580 down to 480, so a press at 530 hits its middle.
    inside->GetComponent<RectTransform>()->SetLayout({.5f, 1}, {.5f, 1}, {.5f, 1}, {200, 100},
                                                     {0, -100});
    int clicks = 0;
    subs += inside->OnClick().AddListener([&] { ++clicks; });
    const Vector2 onRow{270, 530};  // 100 below the viewport's top, inside the row

    Tap(onRow);
    EXPECT_EQ(clicks, 1) << "a tap still clicks";

    gEvents.clear();
    // Ends the click series of the tap above; otherwise the next press could be counted as a
    // second click.
    Wait(1.f);
    Send(InputEventType::PointerDown, onRow);
    Send(InputEventType::PointerMove, onRow + Vector2{0, 5});  // under the drag threshold
    EXPECT_EQ(content->AnchoredPosition().y, 0.f);
    Send(InputEventType::PointerMove, onRow + Vector2{0, 20});  // the drag begins here
    EXPECT_EQ(content->AnchoredPosition().y, 0.f);
    // The drag was recognised at an offset of 20, and that point becomes its origin, so the
    // content moves by 45 - 20 = 25 and does not jump by the full 45.
    Send(InputEventType::PointerMove, onRow + Vector2{0, 45});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 25.f)
        << "the content follows the pointer from where the drag began";
    // There is no enter because the pointer was already over the row from the tap, and no click
    // because the drag has taken the press away.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Row:down1", "Row:up"}))
        << "the press ends when the drag starts";
    // The real release now only ends the drag. The button already had its release, so the click
    // count stays at the one from the tap.
    Send(InputEventType::PointerUp, onRow + Vector2{0, 45});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroll->IsDragging());
}

}  // namespace
