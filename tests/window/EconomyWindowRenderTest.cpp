/*
 * Draws the upgrade and offline windows and checks them in two ways: by the world rectangles of
 * their controls and by the pixels of the frame read back. A test prepares the data, opens a
 * window, lets it run for a while and calls Draw, then compares rectangles and counts text pixels
 * in the image. Rectangles have their origin at the bottom left while image rows count from the
 * top, so each pixel lookup flips y against the height of 960.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "economy/UpgradeMgr.h"
#include "platform/GameObject.h"
#include "platform/render/Image.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/UpgradeTables.h"
#include "support/WindowWorld.h"
#include "ui/offline/OfflineWindow.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::Rect;

const Color kBackground = Color::Rgb(40, 120, 60);

// The upgrade and offline windows drawn by the real renderer into a hidden 540 x 960 window.
// With PYLON_SHOT_DIR set, each drawn frame is also written there as a PNG.
class EconomyWindowRenderTest : public WindowWorld {
protected:
    // Chosen in the constructor because gtest calls SetUp only after construction, so the choice
    // is in place when WindowWorld::SetUp runs.
    EconomyWindowRenderTest() { setup = WindowWorldSetup::Economy(); }

    void SetUp() override {
        WindowWorld::SetUp();
        // A failure here leaves SetUp at once, and gtest then skips the test body, so no test
        // draws without a context.
        ASSERT_TRUE(mGl.OpenForScene()) << mGl.mError;
        MakeMainCamera(kBackground);
    }

    Image Draw(const std::string& shotName) {
        Platform::RenderSystem::Get().Render();
        Image image = mGl.mRenderer.ReadPixels();
        if (const char* dir = std::getenv("PYLON_SHOT_DIR")) {
            std::string error;
            // EXPECT rather than ASSERT: a failed save fails the test, but the image is still
            // returned for the remaining checks.
            EXPECT_TRUE(Image::SavePng(std::string(dir) + "/" + shotName + ".png", image, error))
                << error;
        }
        return image;
    }

    static Rect WorldRect(const Platform::Component* c) {
        return c->GetComponent<Platform::RectTransform>()->WorldRect();
    }
    // Each edge may stick out by half a pixel to absorb rounding: with an outer x of 20, an inner
    // x of 19.6 passes and 19.4 fails.
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    // The comparisons are strict, so touching rectangles do not overlap: one from 0 to 100 and one
    // starting at 100 are apart.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    // Pixels of `r` (canvas rectangle, origin bottom-left) that differ from `background`.
    static int Ink(const Image& image, const Rect& r, Color background) {
        // Turns the rectangle's upper edge into an image row: y 100 with height 40 gives row 960 -
        // 140 = 820.
        return CountInk(image, static_cast<int>(r.x), 960 - static_cast<int>(r.y + r.height),
                        static_cast<int>(r.width), static_cast<int>(r.height), background);
    }

    GlTestContext mGl;
};

TEST_F(EconomyWindowRenderTest, OfflineOfferFitsItsCardWithEveryButtonApart) {
    Data()->mEnableDiamond = true;
    Tandem::OfflineWindow* win = Tandem::OfflineWindow::Instance();
    ASSERT_NE(win, nullptr);
    win->OpenWindow(300);
    RunFor(0.5f);
    Image image = Draw("offline");

    // The card is taken to be the direct parent of btnClose; nesting the button deeper in the
    // template would make the checks measure another rectangle. The upgrade test relies on the
    // same structure.
    const Rect card =
        WorldRect(win->btnClose->transform().Parent()->GetComponent<Platform::RectTransform>());
    const Rect screen{0, 0, 540, 960};
    EXPECT_TRUE(Inside(card, screen));
    // Later checks use these by index: 0 is the ad button, 1 the diamond button, 2 the close
    // button.
    const Rect buttons[] = {WorldRect(win->btnAD.Get()), WorldRect(win->btnDiamond.Get()),
                            WorldRect(win->btnClose.Get())};
    for (const Rect& b : buttons) EXPECT_TRUE(Inside(b, card));
    EXPECT_FALSE(Overlap(buttons[0], buttons[1]));
    EXPECT_FALSE(Overlap(buttons[1], buttons[2]));
    const Rect count = WorldRect(win->txtCount.Get());
    EXPECT_GT(count.y, buttons[0].y + buttons[0].height) << "the amount above the offers";
    // Samples the panel colour 6 pixels in from the card's lower left corner; a card at y 200
    // gives row 754. The spot must be plain panel, since Ink counts whatever differs from it.
    const Color panel = image.At(static_cast<int>(card.x) + 6, 960 - static_cast<int>(card.y) - 6);
    EXPECT_GT(Ink(image, count, panel), 200) << "the amount is drawn";
}

TEST_F(EconomyWindowRenderTest, UpgradeRowsStackInsideTheirPanelWithTheirButtonsOnTheRight) {
    LoadUpgradeRows({{1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                     {2, 1, "Common", 150, "0.04", "ProductPrice", 20, "0.1"},
                     {3, 1, "Common", 200, "0.25", "ConveyorSpeed", 3, "0.1"},
                     {4, 1, "Common", 10, "0.01", "ResearchCost", 20, "0.1"},
                     {5, 1, "Common", 10, "0.5", "AutoCollectTime", 10, "0.1"},
                     {6, 1, "Common", 10, "0.05", "FreeCash", 20, "0.1"},
                     {7, 1, "Common", 10, "0.1", "GoldProduct", 10, "0.1"},
                     {10, 0, "Epic", 20, "1", "BoostTime", 5, "10"}});
    Tandem::UpgradeMgr::Create();
    // Level 3 equals the number in row 3's seventh column, while level 4 leaves row 2 well under
    // its 20. The loop below accepts rows at their maximum as well as rows still on sale.
    Tandem::UpgradeMgr::Instance()->GetInfo(3)->mLevel->Val(3);
    Tandem::UpgradeMgr::Instance()->GetInfo(2)->mLevel->Val(4);
    SetCoins(180);
    Mgr().OpenWindow<Tandem::UpgradeWindow>();
    RunFor(0.5f);
    Tandem::UpgradeWindow* win = Tandem::UpgradeWindow::Instance();
    ASSERT_NE(win, nullptr);
    Image image = Draw("upgrade_common");

    Platform::CircularScrollList* list = win->common.circularScroll.Get();
    ASSERT_NE(list, nullptr);
    const Rect view = WorldRect(list);
    const Rect card =
        WorldRect(win->btnClose->transform().Parent()->GetComponent<Platform::RectTransform>());
    EXPECT_TRUE(Inside(view, card));
    EXPECT_TRUE(Inside(WorldRect(win->common.btnTitle.Get()), card));
    EXPECT_FALSE(Overlap(WorldRect(win->common.btnTitle.Get()), view));
    ASSERT_GE(list->VisibleIndices().size(), 5u) << "five rows at least in view";
    // Holds the lower edge of the row before, since y grows upwards; the huge start value lets row
    // 1 pass. If row 1 has y 600, the upper edge of row 2 must stay below 600.5.
    float lastTop = 1e9f;
    for (int n : {1, 2, 3, 4, 5}) {
        Platform::GameObject* cell = list->CellAt(n);
        ASSERT_NE(cell, nullptr) << n;
        const Rect row = cell->GetComponent<Platform::RectTransform>()->WorldRect();
        EXPECT_LT(row.y + row.height, lastTop + 0.5f) << "row " << n << " under the one before";
        lastTop = row.y;
        EXPECT_GE(row.x, view.x - 0.5f);
        EXPECT_LE(row.x + row.width, view.x + view.width + 0.5f);
        auto* v = cell->GetComponent<Tandem::UpgradeView>();
        ASSERT_NE(v, nullptr);
        // A row at its maximum is measured by imgOver, any other by its button. The cast gives
        // both branches one pointer type.
        const Rect btn = WorldRect(v->isMax ? static_cast<Platform::Component*>(v->imgOver.Get())
                                            : v->btnUpgrade.Get());
        EXPECT_TRUE(Inside(btn, row)) << n;
        EXPECT_GT(btn.x, WorldRect(v->txtName.Get()).x + 150) << "the button on the right";
    }
    auto* first = list->CellAt(1)->GetComponent<Tandem::UpgradeView>();
    const Rect name = WorldRect(first->txtName.Get());
    const Rect firstRow = list->CellAt(1)->GetComponent<Platform::RectTransform>()->WorldRect();
    // The background sample lies 2 pixels right of the name and 4 above the row's lower edge, so
    // it has to hit the bare row face for the ink count to mean anything.
    const Color rowFace =
        image.At(static_cast<int>(name.x + name.width) + 2, 960 - static_cast<int>(firstRow.y) - 4);
    EXPECT_GT(Ink(image, name, rowFace), 50) << "the name is drawn";

    Click(win->epic.btnTitle.Get());
    RunFor(1.0f);
    // The image is not examined; this step draws the window after the click on the epic title and
    // saves the shot if a directory is set.
    Draw("upgrade_epic");
}

}  // namespace
}  // namespace PylonTest
