#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/render/InputEvent.h"
#include "presentation/DebugMgr.h"
#include "presentation/DevMenuView.h"
#include "support/UiFixture.h"

namespace PylonTest {
namespace {

using Tandem::DebugMgr;
using Tandem::DevMenuView;

// The on-screen debug menu over a debug menu with `count` actions "M1".."Mn"; the first three
// carry the keys "A", "B" and "Space". Each run is recorded by label.
class DevMenuViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        HookKeys();  // keys queued by Key() arrive in the next frame's input phase
    }

    void Register(int count, int from = 1) {
        const char* keys[] = {"A", "B", "Space"};
        for (int i = from; i < from + count; ++i) {
            std::string name = "M" + std::to_string(i);
            auto action = [this, name] { mRuns.push_back(name); };
            if (i <= 3) {
                DebugMgr::Instance()->AddDebugMenu(name, keys[i - 1], action);
            } else {
                DebugMgr::Instance()->AddDebugMenu(name, action);
            }
        }
    }

    DevMenuView* Install() {
        DevMenuView* view = DevMenuView::Install();
        Frames(1);
        return view;
    }

    static void TapCell(const DevMenuView* view, int column, int row) {
        const Platform::Rect r = view->CellRect(column, row);
        Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    // A press and release of the key `name` in the next frame.
    void Key(const std::string& name) { QueueKey(name); }

    using Labels = std::vector<std::string>;
    std::vector<std::string> mRuns;
};

TEST_F(DevMenuViewTest, StartsFoldedWithTheToggleInTheFirstCellAndTheReadout) {
    Register(3);
    DebugMgr::Instance()->DebugForever([] { return std::string("summons 4"); });
    DevMenuView* view = Install();
    EXPECT_EQ(DevMenuView::Install(), view) << "one menu per scene";
    EXPECT_FALSE(view->isOpen);
    EXPECT_EQ(view->ButtonLabels(), (Labels{"Debug"}));
    // DebugMgr's grid: 200 x 70 cells, the first at x 40 from the top of the screen.
    const Platform::Rect first = view->CellRect(0, 0);
    EXPECT_FLOAT_EQ(first.x, 40);
    EXPECT_FLOAT_EQ(first.y, 960 - 70);
    EXPECT_FLOAT_EQ(first.width, 200);
    EXPECT_FLOAT_EQ(first.height, 70);
    const Platform::Rect below = view->CellRect(1, 2);
    EXPECT_FLOAT_EQ(below.x, 240);
    EXPECT_FLOAT_EQ(below.y, 960 - 210);

    RunFor(1.f);  // the fixed 1/60 s frame
    EXPECT_EQ(view->ReadoutText(), "fps:60\nsummons 4");
}

TEST_F(DevMenuViewTest, TheToggleLaysTheActionsOutRowByRowAndTheyRunOnATap) {
    Register(5);
    DevMenuView* view = Install();
    TapCell(view, 0, 0);
    Frames(1);
    ASSERT_TRUE(view->isOpen);
    EXPECT_EQ(view->Columns(), 2);  // (540 - 40) / 200
    EXPECT_EQ(view->Rows(), 12);    // 960 / 70, less the toggle's row
    EXPECT_EQ(view->ButtonLabels(), (Labels{"Debug", "M1", "M2", "M3", "M4", "M5"}));
    TapCell(view, 1, 2);  // the fourth action
    TapCell(view, 0, 1);  // the first
    Frames(1);
    EXPECT_EQ(mRuns, (Labels{"M4", "M1"}));

    TapCell(view, 0, 0);
    Frames(1);
    EXPECT_EQ(view->ButtonLabels(), (Labels{"Debug"}));
    TapCell(view, 0, 1);
    Frames(1);
    EXPECT_EQ(mRuns.size(), 2u) << "a folded menu has no action buttons";
}

TEST_F(DevMenuViewTest, KeysRunTheirActionsOncePerPressWhetherOrNotTheMenuIsOpen) {
    Register(4);
    DevMenuView* view = Install();
    Key("A");
    Frames(1);
    Frames(1);     // nothing pressed in this frame
    Key("space");  // key names match without regard to case
    Key("Z");      // bound to nothing
    Frames(1);
    EXPECT_EQ(mRuns, (Labels{"M1", "M3"}));
    view->Toggle();
    Key("B");
    Frames(1);
    EXPECT_EQ(mRuns, (Labels{"M1", "M3", "M2"}));
}

TEST_F(DevMenuViewTest, ActionsThatDoNotFitArePagedThroughTheLastCell) {
    Register(30);
    DevMenuView* view = Install();
    view->Toggle();
    ASSERT_EQ(view->PageCount(), 2);  // 24 cells: 23 actions and the page turn
    Labels first = view->ButtonLabels();
    ASSERT_EQ(first.size(), 25u);
    EXPECT_EQ(first[23], "M23");
    EXPECT_EQ(first.back(), "Page 1/2");
    TapCell(view, 1, 12);  // the 24th cell: (1, 12)
    Frames(1);
    EXPECT_EQ(view->Page(), 1);
    EXPECT_EQ(view->ButtonLabels(),
              (Labels{"Debug", "M24", "M25", "M26", "M27", "M28", "M29", "M30", "Page 2/2"}));
    TapCell(view, 0, 1);
    Frames(1);
    EXPECT_EQ(mRuns, (Labels{"M24"}));
    view->NextPage();
    EXPECT_EQ(view->Page(), 0);
    EXPECT_EQ(mRuns.size(), 1u);
}

TEST_F(DevMenuViewTest, FollowsActionsRegisteredLaterAndTheScreenSize) {
    Register(2);
    DevMenuView* view = Install();
    view->Toggle();
    EXPECT_EQ(view->ButtonLabels().size(), 3u);
    // An action that registers another while it runs: the list grows under the menu.
    DebugMgr::Instance()->AddDebugMenu("Grow", [this] {
        mRuns.push_back("Grow");
        Register(1, 50);
    });
    Frames(1);
    EXPECT_EQ(view->ButtonLabels(), (Labels{"Debug", "M1", "M2", "Grow"}));
    TapCell(view, 0, 2);
    Frames(2);
    EXPECT_EQ(mRuns, (Labels{"Grow"}));
    EXPECT_EQ(view->ButtonLabels().back(), "M50");

    Platform::Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_EQ(view->Columns(), 5);
    EXPECT_FLOAT_EQ(view->CellRect(0, 0).y, 1920 - 70);
    EXPECT_EQ(view->PageCount(), 1);
}

}  // namespace
}  // namespace PylonTest
