/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle on the
 * screen, and how that rectangle follows later changes. The fixture puts a root canvas on a 540 x
 * 960 screen; tests hang rectangles under it and compare their world rects with numbers worked out
 * by hand. Other tests then change something a layout depends on, such as a parent, a transform,
 * the screen size or the canvas's state, and read the rectangles again without asking for a new
 * layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace Platform;

namespace {

class UiRectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected numbers assume the 540 x 960 screen, and some tests end with another size
        // set, so this comes before the canvas is made.
        Screen::Reset();
        mCanvas = UiFactory::CreateCanvas("Canvas", 0);
    }
    void TearDown() override { Platform::PlatformState::Reset(); }

    // With no parent given the rect hangs straight under the canvas, so its anchors are fractions
    // of the whole screen.
    RectTransform* Child(const std::string& name, Transform* parent = nullptr) {
        return UiFactory::CreateRect(name, parent ? parent : &mCanvas->transform())
            ->GetComponent<RectTransform>();
    }

    Canvas* mCanvas = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct LayoutCase {
    const char* name;
    // Same order as the arguments of SetLayout. The cases are filled by position and the fields
    // share a type, so swapping two of them would still compile.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expected;  // world rect on the 540 x 960 screen, origin bottom-left
};

// Per axis, size = parent size x (anchorMax - anchorMin) + sizeDelta. The pivot point lies at the
// pivot's fraction between the two anchors, moved by the anchored position, and the lower corner
// is that point minus pivot x size. Top-left corner: the anchor is (0, 960), the pivot point (10,
// 940), and with pivot y = 1 the rect, 50 high, starts at 940 - 50 = 890.
TEST_F(UiRectTransformTest, AnchorsPivotSizeAndPositionGiveTheWorldRect) {
    // Stretched with margins: 540 - 20 = 520 wide and 960 - 40 = 920 high, centred on (270, 480),
    // so the lower corner is (10, 20).
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {10, 890, 100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {-5, 5}, {455, 5, 80, 40}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -40},
         {0, 0},
         {10, 20, 520, 920}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 100}, {0, 0}, {0, 860, 540, 100}},
        {"pivot at its top-right",
         {.5f, .5f},
         {.5f, .5f},
         {1, 1},
         {100, 100},
         {0, 0},
         {170, 380, 100, 100}},
        {"middle quarter, pivot bottom-left",
         {.25f, .25f},
         {.75f, .75f},
         {0, 0},
         {0, 0},
         {10, 10},
         {145, 250, 270, 480}},
        {"negative offset below the anchor",
         {.5f, 0},
         {.5f, 0},
         {.5f, 0},
         {60, 60},
         {-100, 30},
         {140, 30, 60, 60}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform* rt = Child(c.name);
        rt->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        ExpectRect(rt->WorldRect(), c.expected, c.name);
        // Setting the values one by one lands in the same place.
        RectTransform* stepwise = Child(std::string(c.name) + " stepwise");
        stepwise->SetAnchors(c.anchorMin, c.anchorMax);
        stepwise->SetPivot(c.pivot);
        stepwise->SetSizeDelta(c.sizeDelta);
        stepwise->SetAnchoredPosition(c.anchored);
        ExpectRect(stepwise->WorldRect(), c.expected, std::string(c.name) + " stepwise");
    }
}

TEST_F(UiRectTransformTest, RootCanvasCoversTheScreen) {
    auto* rt = mCanvas->GetComponent<RectTransform>();
    ExpectRect(rt->WorldRect(), {0, 0, 540, 960}, "canvas");
    EXPECT_EQ(rt->Size(), (Vector2{540, 960}));
}

// A world-space canvas made under a unit that stands away from the world's origin floats at the
// unit, whatever the screen layout did to it while it was still an overlay canvas.
TEST_F(UiRectTransformTest, AWorldCanvasMadeUnderAMovedParentStaysAtIt) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform().SetPosition({1.5f, 0.5f, 5.f});
    GameObject* holder = GameObject::Create("Bar", &unit->transform());
    holder->transform().SetLocalPosition({0, 2, 0});
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, &holder->transform());
    UiFactory::CreateImage("Fill",
                           &canvas->transform());  // lays the canvas out as an overlay first
    // The switch comes after a layout as overlay, which puts a canvas at the middle of the screen;
    // that screen position must not survive as an offset from the holder.
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas->transform().SetLocalScale(Vector3::One() * 0.02f);
    canvas->GetComponent<RectTransform>()->SetSizeDelta({50, 10});
    UiFactory::CreateImage("Back", &canvas->transform());
    const Vector3 at = canvas->transform().Position();
    EXPECT_NEAR(at.x, 1.5f, 1e-4f);
    EXPECT_NEAR(at.y, 2.5f, 1e-4f);
    EXPECT_NEAR(at.z, 5.f, 1e-4f);
    unit->transform().SetPosition({-1, 0, 3});
    EXPECT_NEAR(canvas->transform().Position().z, 3.f, 1e-4f) << "and follows it";
}

TEST_F(UiRectTransformTest, NestedRectsLayOutInsideTheirParents) {
    RectTransform* panel = Child("Panel");
    panel->SetLayout({0, 1}, {0, 1}, {0, 1}, {300, 200}, {20, -40});  // (20, 720)-(320, 920)
    RectTransform* button = Child("Button", &panel->transform());
    // The anchor is the panel's lower right corner, (320, 720). The offset moves the pivot to
    // (310, 730), and the width of 100 goes left from there, to x = 210.
    button->SetLayout({1, 0}, {1, 0}, {1, 0}, {100, 40}, {-10, 10});
    ExpectRect(button->WorldRect(), {210, 730, 100, 40}, "button in panel");
    RectTransform* fill = Child("Fill", &panel->transform());
    fill->Stretch();
    ExpectRect(fill->WorldRect(), {20, 720, 300, 200}, "stretched child");
    // Growing the parent moves and grows the children with it.
    panel->SetSizeDelta({400, 300});
    // The panel's pivot is its top left corner, so (20, 920) stays put and the panel grows right
    // and down. Its lower right corner moves by (100, -100), and the button with it.
    ExpectRect(button->WorldRect(), {310, 630, 100, 40}, "button after the panel grew");
    ExpectRect(fill->WorldRect(), {20, 620, 400, 300}, "fill after the panel grew");
}

TEST_F(UiRectTransformTest, OffsetsAreTheCornersFromTheirAnchors) {
    RectTransform* rt = Child("R");
    rt->SetLayout({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // Each setter moves one corner and must leave the other in place, so both are read back after
    // the second call.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->WorldRect(), {10, 20, 500, 900}, "inset");
    EXPECT_EQ(rt->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->OffsetMax(), (Vector2{-30, -40}));
    rt->SetSize({200, 100});  // under stretched anchors: sizeDelta = size - parent size
    // 200 - 540 = -340 and 100 - 960 = -860; a negative delta means smaller than the span between
    // the anchors.
    EXPECT_EQ(rt->SizeDelta(), (Vector2{-340, -860}));
    EXPECT_EQ(rt->Size(), (Vector2{200, 100}));
}

TEST_F(UiRectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = Child("Moved");
    rt->SetLayout({0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20});
    // A local move (as a move tween does) is taken in as the new anchored position...
    Vector3 local = rt->transform().LocalPosition();
    // The move goes through the transform and not the rect's own setters, yet the anchored
    // position shifts by the same amount: 10 + 5 = 15 and -20 - 7 = -27.
    rt->transform().SetLocalPosition(local + Vector3{5, -7, 3});
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{15, -27}));
    EXPECT_EQ(rt->transform().LocalPosition().z, local.z + 3) << "local z is the transform's own";
    // ...and so is a world move.
    rt->transform().SetPosition({100, 500, 0});
    // SetPosition places the pivot, here the top left corner, so the rect reaches from y = 500
    // down to 450. Seen from the anchor at (0, 960), the pivot is at (100, 500 - 960).
    ExpectRect(rt->WorldRect(), {100, 450, 100, 50}, "after SetPosition");
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{100, -460}));
}

TEST_F(UiRectTransformTest, ReparentingKeepsAnchoredOrWorldPositionAsAsked) {
    RectTransform* left = Child("Left");
    left->SetLayout({0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});  // (0, 0)-(200, 200)
    RectTransform* right = Child("Right");
    right->SetLayout({1, 1}, {1, 1}, {1, 1}, {200, 200}, {0, 0});  // (340, 760)-(540, 960)
    RectTransform* item = Child("Item", &left->transform());
    item->SetLayout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {20, 20}, {30, 0});
    // The middle of left is (100, 100), so the item's centre is (130, 100); half its size less
    // gives (120, 90).
    ExpectRect(item->WorldRect(), {120, 90, 20, 20}, "in left");

    item->transform().SetParent(&right->transform(), false);  // keep the layout values
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{30, 0}));
    ExpectRect(item->WorldRect(), {460, 850, 20, 20}, "moved with its layout into right");

    item->transform().SetParent(&left->transform(), true);  // keep the place on screen
    ExpectRect(item->WorldRect(), {460, 850, 20, 20}, "kept its world place");
    // The centre (470, 860) seen from the middle of left, (100, 100), is (370, 760): the offset
    // takes up the whole change of parent.
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{370, 760}));
}

TEST_F(UiRectTransformTest, ScreenResizeAndReferenceResolutionRelayout) {
    RectTransform* corner = Child("Corner");
    corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0});
    Screen::SetSize(1080, 1920);
    ExpectRect(corner->WorldRect(), {980, 1820, 100, 100}, "corner follows the screen's corner");

    // A layout made for 1080 x 1920 shrinks to half on a 540 x 960 screen.
    mCanvas->SetReferenceResolution({1080, 1920});
    Screen::SetSize(540, 960);
    // Width and height both give one half here, 540 / 1080 and 960 / 1920, so it does not matter
    // which one is matched.
    EXPECT_FLOAT_EQ(mCanvas->ScaleFactor(), 0.5f);
    auto* canvasRect = mCanvas->GetComponent<RectTransform>();
    EXPECT_EQ(canvasRect->Size(), (Vector2{1080, 1920})) << "canvas units";
    ExpectRect(canvasRect->WorldRect(), {0, 0, 540, 960}, "canvas still covers the screen");
    ExpectRect(corner->WorldRect(), {490, 910, 50, 50}, "scaled corner");

    // Matching the height on a wider screen scales by the height.
    mCanvas->SetMatchWidthOrHeight(1.f);
    // This shape sets the two factors apart: the width gives 1080 / 1080 = 1, the height 960 /
    // 1920 = 0.5.
    Screen::SetSize(1080, 960);
    EXPECT_FLOAT_EQ(mCanvas->ScaleFactor(), 0.5f);
    mCanvas->SetMatchWidthOrHeight(0.f);
    EXPECT_FLOAT_EQ(mCanvas->ScaleFactor(), 1.f);
}

// Expand keeps the whole reference screen on any shape: the smaller factor wins, and the
// canvas grows in the other direction.
TEST_F(UiRectTransformTest, ExpandFitsTheReferenceScreenInsideEveryShape) {
    mCanvas->SetReferenceResolution({540, 960});
    mCanvas->SetScaleMode(Platform::CanvasScaleMode::Expand);
    auto* canvasRect = mCanvas->GetComponent<RectTransform>();
    // mUnits is the canvas size to expect, the screen size divided by mScale. For 720 x 1600 the
    // factors are 720 / 540 = 1.33 and 1600 / 960 = 1.67; the smaller one leaves 540 x 1200 units.
    struct Shape {
        int mWidth, mHeight;
        float mScale;
        Vector2 mUnits;
    };
    for (const Shape& s :
         {Shape{540, 960, 1.f, {540, 960}}, Shape{720, 1600, 4.f / 3, {540, 1200}},
          Shape{1280, 720, 0.75f, {1280 / 0.75f, 960}}, Shape{540, 1260, 1.f, {540, 1260}}}) {
        SCOPED_TRACE(std::to_string(s.mWidth) + "x" + std::to_string(s.mHeight));
        Screen::SetSize(s.mWidth, s.mHeight);
        EXPECT_FLOAT_EQ(mCanvas->ScaleFactor(), s.mScale);
        EXPECT_NEAR(canvasRect->Size().x, s.mUnits.x, 0.01f);
        EXPECT_NEAR(canvasRect->Size().y, s.mUnits.y, 0.01f);
        EXPECT_GE(canvasRect->Size().x, 540 - 0.01f);
        EXPECT_GE(canvasRect->Size().y, 960 - 0.01f);
    }
}

TEST_F(UiRectTransformTest, HitTestFollowsRotationAndScale) {
    RectTransform* bar = Child("Bar");
    bar->SetLayout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 40}, {0, 0});  // centre (270, 480)
    EXPECT_TRUE(bar->ContainsWorldPoint({360, 480}));
    EXPECT_FALSE(bar->ContainsWorldPoint({270, 560}));
    bar->transform().SetLocalEulerAngles({0, 0, 90});  // now standing upright
    EXPECT_FALSE(bar->ContainsWorldPoint({360, 480}));
    EXPECT_TRUE(bar->ContainsWorldPoint({270, 560}));
    // WorldRect stays upright when the rect does not: it is the box around the turned corners,
    // about the same centre.
    ExpectRect(bar->WorldRect(), {250, 380, 40, 200}, "bounds of the turned bar");
    bar->transform().SetLocalEulerAngles({0, 0, 0});
    bar->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(bar->ContainsWorldPoint({360, 480}));
    EXPECT_TRUE(bar->ContainsWorldPoint({310, 480}));
    bar->transform().SetLocalScale({0, 0, 1});  // a scale tween starting from nothing
    // At scale 0 there is no way back from a world point to a local one, so even the bar's own
    // centre has to count as a miss.
    EXPECT_FALSE(bar->ContainsWorldPoint({270, 480}));
}

}  // namespace

// Queries keep a layout while nothing it reads changes; each kind of change that a layout reads
// must still reach the rectangles read after it, however often they were read before.
TEST_F(UiRectTransformTest, KeptLayoutsFollowEveryChangeTheyRead) {
    RectTransform* panel = Child("Panel");
    panel->SetLayout({0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0});
    RectTransform* fill = Child("Fill", &panel->transform());
    fill->Stretch();
    EXPECT_EQ(fill->Size(), (Vector2{200, 100}));
    // The second read may be answered from a kept layout and must match the first.
    EXPECT_EQ(fill->Size(), (Vector2{200, 100})) << "read twice, unchanged";
    EXPECT_EQ(panel->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(panel->AnchoredPosition(), (Vector2{0, 0})) << "read twice, unchanged";

    // A move of an ancestor's transform from outside.
    panel->transform().SetLocalPosition(panel->transform().LocalPosition() + Vector3{50, 60, 0});
    // The fill itself was not touched; the change has to reach it through its parent.
    ExpectRect(fill->WorldRect(), {50, 60, 200, 100}, "after the panel's transform moved");
    EXPECT_EQ(panel->AnchoredPosition(), (Vector2{50, 60}));

    // A parent change.
    RectTransform* wide = Child("Wide");
    wide->SetLayout({0, 0}, {0, 0}, {0, 0}, {400, 300}, {0, 0});
    fill->transform().SetParent(&wide->transform(), false);
    EXPECT_EQ(fill->Size(), (Vector2{400, 300})) << "stretched in its new parent";

    // A parent that gets its RectTransform only after the child was laid out against nothing.
    GameObject* plain = GameObject::Create("Plain", &mCanvas->transform());
    RectTransform* inner = Child("Inner", &plain->transform());
    inner->Stretch();
    EXPECT_EQ(inner->Size(), (Vector2{0, 0})) << "no parent rectangle yet";
    plain->AddComponent<RectTransform>()->SetSizeDelta({30, 40});
    EXPECT_EQ(inner->Size(), (Vector2{30, 40})) << "after the parent's RectTransform came";
}

TEST_F(UiRectTransformTest, ARootCanvasSwitchedOffIsNoLongerPlacedOnTheScreen) {
    auto* canvasRect = mCanvas->GetComponent<RectTransform>();
    RectTransform* fill = Child("Fill");
    fill->Stretch();
    EXPECT_EQ(fill->Size(), (Vector2{540, 960}));
    // The canvas has its pivot in the middle, so on screen it sits at half the screen's size, and
    // at (540, 960) after the resize below.
    const Vector3 onScreen{270, 480, 0};
    EXPECT_EQ(canvasRect->transform().LocalPosition(), onScreen);

    // Off, a canvas is laid out as any rectangle (at its parent's origin); on again, it covers
    // the screen again.
    mCanvas->gameObject().SetActive(false);
    // Switched off, the canvas keeps the size it had on the screen and gives up its position, so
    // the stretched child does not change.
    EXPECT_EQ(fill->Size(), (Vector2{540, 960}));
    EXPECT_EQ(canvasRect->transform().LocalPosition(), Vector3::Zero()) << "object inactive";
    mCanvas->gameObject().SetActive(true);
    EXPECT_EQ(fill->Size(), (Vector2{540, 960}));
    EXPECT_EQ(canvasRect->transform().LocalPosition(), onScreen) << "object active again";
    mCanvas->SetEnabled(false);
    EXPECT_EQ(fill->Size(), (Vector2{540, 960}));
    EXPECT_EQ(canvasRect->transform().LocalPosition(), Vector3::Zero()) << "canvas disabled";
    mCanvas->SetEnabled(true);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(fill->Size(), (Vector2{1080, 1920})) << "the screen's size";
    EXPECT_EQ(canvasRect->transform().LocalPosition(), (Vector3{540, 960, 0}));
}
