/*
 * Drives a scroll view with fed pointer events and fixed frames, and checks how far its content
 * moves and which rows a recycling list shows for it. A drag or a set position moves the content;
 * the list turns the content's offset into a range of rows, counted from 1, and binds a cell to
 * each row that came into view. The fixture records the cells its factory makes and the rows they
 * are bound to, so a test can tell a reused cell from a new one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace Platform;

namespace {

// A fixed step, so coasting and springing back do not depend on how fast the test runs.
constexpr float kFrame = 1.f / 60.f;
const Vector2 kViewCenter{270, 480};  // the 300 x 400 scroll view spans (120, 280)-(420, 680)

class UiScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::PlatformState::Reset();
        Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
        mScroll = UiFactory::CreateScrollView("Scroll", &canvas->transform());
        mScroll->GetComponent<RectTransform>()->SetSizeDelta({300, 400});
        mScroll->SetHorizontal(false);
    }
    void TearDown() override { Platform::PlatformState::Reset(); }

    // Tests read the content's position right after this with no frame between, so an event has to
    // take effect while it is fed.
    static void Send(InputEventType type, Vector2 at) {
        InputEvent e;
        e.mType = type;
        e.mPosition = at;
        Input::Feed(e);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Application::Get().Frame(kFrame);
    }
    // 0 at the top, growing to content height minus view height as the list scrolls down; negative
    // when pulled past the top.
    float ContentY() const { return mScroll->Content()->AnchoredPosition().y; }

    // A list of 300 x 100 rows made from a counting factory; the callback records what it binds.
    CircularScrollList* MakeList(int perLine = 1, Vector2 cellSize = {300, 100}) {
        auto* list = mScroll->gameObject().AddComponent<CircularScrollList>();
        list->SetCellSize(cellSize);
        list->SetPerLine(perLine);
        list->SetCellFactory([this](Transform* parent) {
            ++mMade;
            GameObject* row = UiFactory::CreateRect("Row" + std::to_string(mMade), parent);
            UiFactory::CreateText("Label", &row->transform(), "");
            return row;
        });
        list->Init([this](GameObject* cell, int index) {
            mBound.push_back(index);
            // Older entries stay when a cell is reused, so several rows can point to the same
            // cell. That is the record of which cells were ever bound.
            mShown[index] = cell;
            cell->transform().Find("Label")->GetComponent<Text>()->SetText("Level " +
                                                                           std::to_string(index));
        });
        return list;
    }

    ScrollRect* mScroll = nullptr;
    int mMade = 0;
    std::vector<int> mBound;            // indices handed to the callback, in order
    std::map<int, GameObject*> mShown;  // index -> cell it was last bound to
};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

TEST_F(UiScrollTest, NormalisedPositionRunsFromBottomToTop) {
    mScroll->Content()->SetSizeDelta({0, 1000});
    EXPECT_FLOAT_EQ(mScroll->VerticalNormalizedPosition(), 1.f) << "content starts at the top";
    // The content can travel 1000 - 400 = 600, and its offset is (1 - position) x 600, so 0.5
    // gives 300.
    mScroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(ContentY(), 600.f) << "1000 of content in a 400 view";
    mScroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 300.f);
    EXPECT_FLOAT_EQ(mScroll->VerticalNormalizedPosition(), 0.5f);
    // Content smaller than the view never scrolls.
    mScroll->Content()->SetSizeDelta({0, 100});
    mScroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
}

TEST_F(UiScrollTest, ClampedContentStopsAtItsEdges) {
    mScroll->Content()->SetSizeDelta({0, 1000});
    mScroll->SetMovementType(ScrollMovementType::Clamped);
    Send(InputEventType::PointerDown, kViewCenter);
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, -20});  // begins the drag
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, -120});
    EXPECT_FLOAT_EQ(ContentY(), 0.f) << "already at the top";
    // The drag is measured from where it began, 20 below the centre, and not from the press: 180 +
    // 20 = 200. The pull past the top before it leaves nothing to make up for.
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, 180});
    EXPECT_FLOAT_EQ(ContentY(), 200.f);
    Send(InputEventType::PointerUp, kViewCenter + Vector2{0, 180});
}

TEST_F(UiScrollTest, ElasticContentStretchesThenSpringsBack) {
    mScroll->Content()->SetSizeDelta({0, 1000});
    Send(InputEventType::PointerDown, kViewCenter);
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, -20});
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, -120});
    const float pulled = ContentY();
    EXPECT_LT(pulled, 0.f) << "pulled past the top";
    EXPECT_GT(pulled, -100.f) << "but less than the pointer moved";
    Send(InputEventType::PointerUp, kViewCenter + Vector2{0, -120});
    // One second of frames. The spring closes in on its end gradually, hence the margin of half a
    // pixel.
    Frames(60);
    EXPECT_NEAR(ContentY(), 0.f, 0.5f);
}

TEST_F(UiScrollTest, ReleasedContentCoastsAndSlowsDown) {
    // Long enough to coast without meeting an edge, which would change the speed for another
    // reason.
    mScroll->Content()->SetSizeDelta({0, 5000});
    Send(InputEventType::PointerDown, kViewCenter);
    Frames(1);
    Vector2 at = kViewCenter + Vector2{0, -100};
    Send(InputEventType::PointerMove, at);  // begins the drag
    for (int i = 0; i < 6; ++i) {
        at = at + Vector2{0, 30};
        Send(InputEventType::PointerMove, at);
        // A frame after each move gives the drag a duration: 30 pixels in 1/60 second is 1800
        // pixels a second. The check below asks for just over 500, so it does not hang on how the
        // speed is averaged.
        Frames(1);
    }
    Send(InputEventType::PointerUp, at);
    const float released = ContentY();
    const float speed = mScroll->Velocity().y;
    EXPECT_GT(speed, 500.f) << "30 pixels a frame";
    Frames(1);
    const float afterOne = ContentY();
    Frames(30);
    EXPECT_GT(afterOne, released);
    EXPECT_GT(ContentY(), afterOne);
    EXPECT_LT(mScroll->Velocity().y, speed);
    mScroll->StopMovement();
    const float stopped = ContentY();
    Frames(5);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(UiScrollTest, CircularListMakesOnlyTheCellsInViewAndRecyclesThem) {
    CircularScrollList* list = MakeList();
    list->ShowList(100);
    EXPECT_FLOAT_EQ(mScroll->Content()->Size().y, 10000.f);
    EXPECT_EQ(list->CreatedCellCount(), 5) << "four rows in view and one more";
    EXPECT_EQ(mBound, Range(1, 5));
    EXPECT_EQ(list->VisibleIndices(), Range(1, 5));
    std::set<GameObject*> cells;
    for (int i = 1; i <= 5; ++i) cells.insert(list->CellAt(i));

    mBound.clear();
    mScroll->Content()->SetAnchoredPosition({0, 250});
    // The content was moved directly and not by the scroll area, so the list is updated by hand.
    // At offset 250 two full rows are gone, so row 3 is first and five cells reach row 7; the
    // cells of rows 1 and 2 are free to become 6 and 7.
    list->Update();
    EXPECT_EQ(list->VisibleIndices(), Range(3, 7));
    EXPECT_EQ(mBound, (std::vector<int>{6, 7}))
        << "only the cells that came into view are bound again";
    EXPECT_EQ(list->CreatedCellCount(), 5);
    EXPECT_TRUE(cells.count(list->CellAt(7)) == 1) << "a recycled cell";
    auto* row6 = list->CellAt(6)->GetComponent<RectTransform>();
    EXPECT_EQ(row6->AnchoredPosition(), (Vector2{0, -500}));
    EXPECT_EQ(list->CellAt(6)->transform().Find("Label")->GetComponent<Text>()->GetText(),
              "Level 6");
    // The row's place on screen: 250 scrolled, row 6 starts 500 down the content.
    EXPECT_FLOAT_EQ(row6->WorldRect().y + row6->WorldRect().height, 680.f - 250.f);

    mBound.clear();
    mScroll->SetVerticalNormalizedPosition(0.f);  // to the end, through the scroll area's event
    // The end is at offset 10000 - 400 = 9600, where row 97 starts. A fifth row would be 101, past
    // the count, so one cell stays spare.
    EXPECT_EQ(list->VisibleIndices(), Range(97, 100));
    EXPECT_EQ(mBound, Range(97, 100));
    EXPECT_EQ(list->CreatedCellCount(), 5);
    // By now the map holds rows from the start, the middle and the end, and each must have used
    // one of the first five cells.
    for (const auto& [index, cell] : mShown) EXPECT_TRUE(cells.count(cell) == 1) << index;

    list->ScrollToTop();
    EXPECT_EQ(list->VisibleIndices(), Range(1, 5));
    list->ScrollToIndex(40);
    EXPECT_EQ(list->VisibleIndices(), Range(40, 44));
    EXPECT_EQ(mMade, 5);
}

// A window pops in from scale 0: while its scale is 0 the list must neither drift nor show
// other rows than its first ones.
TEST_F(UiScrollTest, AListUnderAParentScaledToZeroStaysAtItsTop) {
    CircularScrollList* list = MakeList();
    list->ShowList(20);
    list->ScrollToTop();
    Transform* canvas = mScroll->transform().Parent();
    GameObject* popup = UiFactory::CreateRect("Popup", canvas);
    mScroll->transform().SetParent(&popup->transform(), false);
    popup->transform().SetLocalScale({0, 0, 0});
    Frames(30);
    EXPECT_NEAR(ContentY(), 0.f, 0.01f);
    EXPECT_EQ(list->VisibleIndices(), Range(1, 5));
    popup->transform().SetLocalScale({1, 1, 1});
    // Frames run at full scale as well: an error built up at scale 0 could show once the size
    // comes back.
    Frames(30);
    EXPECT_NEAR(ContentY(), 0.f, 0.01f);
    EXPECT_EQ(list->VisibleIndices(), Range(1, 5));
}

TEST_F(UiScrollTest, CircularListFollowsDragsAndCountChanges) {
    CircularScrollList* list = MakeList();
    list->ShowList(100);
    Send(InputEventType::PointerDown, kViewCenter);
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, 20});
    Send(InputEventType::PointerMove, kViewCenter + Vector2{0, 170});
    Send(InputEventType::PointerUp, kViewCenter + Vector2{0, 170});
    // 170 - 20 = 150 since the drag began, so row 1 is out of view. No frame runs after the
    // release, so no coasting is added.
    EXPECT_FLOAT_EQ(ContentY(), 150.f);
    EXPECT_EQ(list->VisibleIndices(), Range(2, 6));

    mBound.clear();
    list->Refresh();
    EXPECT_EQ(mBound, Range(2, 6)) << "a refresh binds every cell in view again";

    list->ScrollToTop();
    list->ShowList(3);
    EXPECT_EQ(list->VisibleIndices(), Range(1, 3));
    int active = 0;
    for (Transform* t : mScroll->Content()->transform().Children())
        active += t->gameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3) << "spare cells are hidden, not destroyed";
    EXPECT_EQ(list->CreatedCellCount(), 5);
    list->ShowList(0);
    EXPECT_TRUE(list->VisibleIndices().empty());
    EXPECT_EQ(list->CellAt(1), nullptr);
}

TEST_F(UiScrollTest, CircularListLaysOutAGrid) {
    CircularScrollList* list = MakeList(3, {100, 100});
    list->SetSpacing({0, 10});
    list->ShowList(10);
    // Ten cells at three a line need four lines, and the last line has no gap below it.
    EXPECT_FLOAT_EQ(mScroll->Content()->Size().y, 4 * 110.f - 10.f);
    EXPECT_EQ(list->VisibleIndices(), Range(1, 10));
    EXPECT_EQ(list->CellAt(5)->GetComponent<RectTransform>()->AnchoredPosition(),
              (Vector2{100, -110}));
    EXPECT_EQ(list->CellAt(10)->GetComponent<RectTransform>()->AnchoredPosition(),
              (Vector2{0, -330}));
}

TEST_F(UiScrollTest, CircularListWithoutCellsReportsOnce) {
    auto* list = mScroll->gameObject().AddComponent<CircularScrollList>();
    ScopedCapture capture;
    list->ShowList(10);
    // A second attempt that fails for the same reason must not log again.
    list->Update();
    EXPECT_EQ(capture->Count("no cell template", LogLevel::Error), 1);
    EXPECT_EQ(list->CreatedCellCount(), 0);

    // A template path works like a factory.
    Templates::Register("UI/Row",
                        [](Transform* parent) { return UiFactory::CreateRect("Row", parent); });
    // The earlier failure must not stick to the list. Init is not called in this test, so the
    // cells are made without a callback to bind them.
    list->SetCellTemplate("UI/Row");
    list->SetCellSize({300, 100});
    list->ShowList(10);
    EXPECT_EQ(list->CreatedCellCount(), 5);
}

}  // namespace
