/*
 * Drives the input system from timed script lines and from single window events, then checks what
 * game code and UI buttons see of it. Run parses a script, hands it to the Application and steps
 * fixed frames; in each frame an InputProbe component copies the Input facade's state into
 * gFrames. Tests then search those records for the frame where something happened, so they do not
 * depend on exact frame numbers. The last test skips the script and feeds events directly, reading
 * the results without running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/Time.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

using namespace Platform;

namespace {

// What the game would read from the input facade in one frame.
struct FrameInput {
    // InputProbe fills this struct by position, so the order of the members must match its brace
    // list.
    bool down = false, up = false, held = false, escapeDown = false, escapeHeld = false;
    Vector2 position;
};

// Shared between the probe and the tests, and emptied in SetUp. The index is the frame number,
// counted from the first frame run.
std::vector<FrameInput> gFrames;

class InputProbe : public Component {
public:
    // Asks for the key once as "escape" and once as "Escape", while the script writes "Escape":
    // key names have to match whatever their case.
    void Update() override {
        gFrames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                           Input::GetMouseButton(0), Input::GetKeyDown("escape"),
                           Input::GetKey("Escape"), Input::MousePosition()});
    }
};

class UiInputScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        gFrames.clear();
        Screen::Reset();
        Input::Reset();
        EventSystem::Get().Reset();
        Time::Reset();
        // Clearing has to come before the registration below. Run gives the registered names to
        // Script::Parse, so without the input commands its scripts would not parse.
        ScriptCommands::Clear();
        InputScript::RegisterScriptCommands();
        Input::InstallHook();
        GameObject::Create("Probe")->AddComponent<InputProbe>();
        // UIRoot/Canvas/Win_Test/BtnOk: a 100 x 60 button 200 above the screen's centre.
        GameObject* root = GameObject::Create("UIRoot");
        Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, &root->transform());
        GameObject* window = UiFactory::CreateRect("Win_Test", &canvas->transform());
        // The window fills the canvas, so the button's offset counts from the centre of the
        // screen.
        window->GetComponent<RectTransform>()->Stretch();
        mButton = UiFactory::CreateButton("BtnOk", &window->transform());
        // On a 540 x 960 screen the centre is (270, 480), so the button's centre is at (270, 480 +
        // 200) = (270, 680) and it spans x 220 to 320 and y 650 to 710.
        mButton->GetComponent<RectTransform>()->SetLayout({.5f, .5f}, {.5f, .5f}, {.5f, .5f},
                                                          {100, 60}, {0, 200});
        mClick = mButton->OnClick().AddListener([this] { ++mClicks; });
    }
    void TearDown() override { Platform::PlatformState::Reset(); }

    // Runs `text` as a script over `frames` frames of 1/60 s.
    static void Run(const std::string& text, int frames) {
        std::string error;
        std::optional<Script> script = Script::Parse(text, ScriptCommands::Names(), error);
        // ASSERT_TRUE needs a function returning void and leaves just this function on failure.
        // The calling test goes on with no frames recorded, which is why tests assert on an index
        // before using it.
        ASSERT_TRUE(script.has_value()) << error;
        Application::Get().SetScript(std::move(*script));
        // The fixed step ties script times to frame counts and not to the real clock: 30 frames
        // make 0.5 s of script time.
        for (int i = 0; i < frames; ++i) Application::Get().Frame(1.f / 60.f);
    }

    // Index of the first recorded frame matching `pred`, or -1.
    template <class F>
    static int FirstFrame(F pred) {
        for (size_t i = 0; i < gFrames.size(); ++i) {
            if (pred(gFrames[i])) return static_cast<int>(i);
        }
        return -1;
    }

    Button* mButton = nullptr;
    int mClicks = 0;
    Subscription mClick;  // counts mButton's clicks
};

TEST_F(UiInputScriptTest, ScriptLinesDriveThePointerInScreenshotPixels) {
    // The lines are 0.1 s apart, about 6 frames, so each one shows up in a frame of its own. The
    // 0.5 s run leaves room after the last line for the state to settle.
    Run("at 0.05 press 100 200\n"
        "at 0.15 move 150 250\n"
        "at 0.25 release 150 250\n"
        "at 0.35 tap 10 20\n",
        30);
    const int press = FirstFrame([](const FrameInput& f) { return f.down; });
    // FirstFrame gives -1 when nothing matched, which must not be used as an index into gFrames.
    ASSERT_GE(press, 0);
    EXPECT_TRUE(gFrames[press].held);
    EXPECT_FALSE(gFrames[press].up);
    EXPECT_EQ(gFrames[press].position, (Vector2{100, 759})) << "y counted from the top: 959 - 200";
    EXPECT_FALSE(gFrames[press + 1].down) << "down lasts one frame";
    EXPECT_TRUE(gFrames[press + 1].held);

    const int moved = FirstFrame([](const FrameInput& f) { return f.position.x == 150.f; });
    ASSERT_GT(moved, press);
    EXPECT_TRUE(gFrames[moved].held);
    // Moves are flipped like presses: 959 - 250 = 709.
    EXPECT_EQ(gFrames[moved].position, (Vector2{150, 709}));

    const int release = FirstFrame([](const FrameInput& f) { return f.up; });
    ASSERT_GT(release, moved);
    EXPECT_FALSE(gFrames[release].held);
    EXPECT_FALSE(gFrames[release].down);

    // A tap sets both edges in the same frame, which tells it from the separate press and release
    // above. Code that polls the held state alone would miss it.
    const int tap = FirstFrame([](const FrameInput& f) { return f.down && f.up; });
    ASSERT_GT(tap, release);
    EXPECT_FALSE(gFrames[tap].held) << "pressed and released within the frame";
    EXPECT_EQ(gFrames[tap].position, (Vector2{10, 939}));
    // The last frame shows that no button is left stuck down once the script has ended.
    EXPECT_FALSE(gFrames.back().down || gFrames.back().up || gFrames.back().held);
}

TEST_F(UiInputScriptTest, TapAndClickReachTheButton) {
    // The button's centre is (270, 680) from the bottom, i.e. (270, 279) on a screenshot.
    Run("at 0.05 tap 270 279\n"
        "at 0.10 tap 270 600\n"
        "at 0.50 click UIRoot/Canvas/Win_Test/BtnOk\n",
        40);
    EXPECT_EQ(mClicks, 2);
    EXPECT_EQ(mButton->LastClickCount(), 1) << "0.45 s apart: not a double click";
}

TEST_F(UiInputScriptTest, KeysAreDownForOneFrame) {
    Run("at 0.05 key Escape\n", 10);
    const int down = FirstFrame([](const FrameInput& f) { return f.escapeDown; });
    ASSERT_GE(down, 0);
    EXPECT_FALSE(gFrames[down].escapeHeld) << "pressed and released";
    // Searches all recorded frames, as the key must not appear held in a later frame either.
    EXPECT_EQ(FirstFrame([](const FrameInput& f) { return f.escapeHeld; }), -1);
    EXPECT_FALSE(gFrames[down + 1].escapeDown);
}

TEST_F(UiInputScriptTest, BadLinesAreReportedAndChangeNothing) {
    // Hidden exists but is inactive, and Plain is active but has no canvas above it. With the path
    // that matches nothing, they give the click command three separate reasons to refuse.
    GameObject* hidden =
        UiFactory::CreateRect("Hidden", &Scene::Active().Find("UIRoot/Canvas")->transform());
    hidden->SetActive(false);
    GameObject::Create("Plain");
    ScopedCapture capture;
    // Each line names a known command, so parsing succeeds and the mistakes come out when the
    // lines run. Seven messages, each counted once over 3 frames, show that a bad line neither
    // stops the ones after it nor is tried again.
    Run("at 0 tap 10\n"
        "at 0 press ten 20\n"
        "at 0 click UIRoot/Canvas/Win_Test/Nothing\n"
        "at 0 click UIRoot/Canvas/Hidden\n"
        "at 0 click Plain\n"
        "at 0 key\n"
        "at 0 screenshot shot.png\n",
        3);
    EXPECT_EQ(capture->Count("script line 1: tap: expected X Y", LogLevel::Error), 1);
    EXPECT_EQ(capture->Count("script line 2: press: expected X Y", LogLevel::Error), 1);
    EXPECT_EQ(
        capture->Count("script line 3: click: no object at \"UIRoot/Canvas/Win_Test/Nothing\"",
                       LogLevel::Error),
        1);
    EXPECT_EQ(capture->Count("script line 4: click: \"UIRoot/Canvas/Hidden\" is not active",
                             LogLevel::Error),
              1);
    EXPECT_EQ(
        capture->Count("script line 5: click: \"Plain\" is not on a UI canvas", LogLevel::Error),
        1);
    EXPECT_EQ(capture->Count("script line 6: key: expected a key name", LogLevel::Error), 1);
    EXPECT_EQ(capture->Count("script line 7: screenshot: no renderer in this run", LogLevel::Error),
              1);
    // A refused line must not leave half an action behind, such as a press without its release.
    EXPECT_EQ(FirstFrame([](const FrameInput& f) { return f.down || f.up; }), -1);
    EXPECT_EQ(mClicks, 0);
}

TEST_F(UiInputScriptTest, ClickOnACoveredObjectWarnsWithWhatIsOnTop) {
    // Created after Win_Test under the same canvas and stretched over all of it, so it lies on top
    // of the button.
    UiImage* cover =
        UiFactory::CreateImage("Cover", &Scene::Active().Find("UIRoot/Canvas")->transform());
    cover->GetRectTransform()->Stretch();
    ScopedCapture capture;
    Run("at 0 click UIRoot/Canvas/Win_Test/BtnOk\n", 2);
    EXPECT_EQ(capture->Count("lands on UIRoot/Canvas/Cover", LogLevel::Warning), 1);
    EXPECT_EQ(mClicks, 0) << "the press went where a finger would have gone";
}

TEST_F(UiInputScriptTest, WindowEventsReachScreenApplicationAndButtons) {
    InputEvent e;
    e.mType = InputEventType::PointerDown;
    e.mButton = 2;
    // This is the button's centre, so the mouse button number is the reason IsPointerDown stays
    // false below.
    e.mPosition = {270, 680};
    Input::Feed(e);
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(mButton->IsPointerDown()) << "the UI follows the primary button only";
    EXPECT_FALSE(Input::GetMouseButtonDown(7)) << "out of range reads as not pressed";

    // Clears the button and position left from the event before, so that they do not travel along
    // with the resize.
    e = {};
    e.mType = InputEventType::Resize;
    e.mWidth = 720;
    e.mHeight = 1280;
    Input::Feed(e);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    e.mType = InputEventType::FocusLost;
    Input::Feed(e);
    EXPECT_FALSE(Application::Get().HasFocus());
    e.mType = InputEventType::Close;
    Input::Feed(e);
    EXPECT_TRUE(Application::Get().QuitRequested());

    // Key repeats do not count as new presses.
    e = {};
    e.mType = InputEventType::KeyDown;
    e.mKey = "A";
    Input::Feed(e);
    // Ends the frame of the first press, which drops the "down" edge and keeps the key held.
    // Without it GetKeyDown would still be true from that press, and the check on the repeat would
    // mean nothing.
    Input::BeginFrame();
    e.mRepeat = true;
    Input::Feed(e);
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_FALSE(Input::GetKeyDown("A"));
}

}  // namespace
