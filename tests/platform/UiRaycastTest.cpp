/*
 * Checks which UI object a pointer position lands on, and in what order overlapping objects are
 * reported. Each test builds its own canvases from boxes that share the screen's centre but differ
 * in size, then picks points that fall inside some boxes and outside others. Top and All turn the
 * EventSystem's answers into names that are easy to compare. Most tests pass the point in
 * directly; the last one moves the pointer through Input, because its queries use the stored
 * pointer position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

using namespace Platform;

namespace {

// The middle of a 540 x 960 screen. The boxes of that size below are meant to cover the whole
// screen.
const Vector2 kCenter{270, 480};

class UiRaycastTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::PlatformState::Reset(); }
    void TearDown() override { Platform::PlatformState::Reset(); }

    // An image of `size` centred at the screen's centre.
    static UiImage* Box(const std::string& name, Transform* parent, Vector2 size = {100, 100}) {
        UiImage* image = UiFactory::CreateImage(name, parent);
        image->GetRectTransform()->SetSizeDelta(size);
        return image;
    }

    // Gives "none" for a miss, so hits and misses can be compared as strings; no box may carry
    // that name.
    static std::string Top(Vector2 at = kCenter) {
        GameObject* go = EventSystem::Get().RaycastTop(at);
        return go ? go->Name() : "none";
    }

    // Keeps the order in which RaycastAll reports the hits, topmost first, since the tests compare
    // the order as well as the names.
    static std::vector<std::string> All(Vector2 at = kCenter) {
        std::vector<std::string> names;
        for (const UiRaycastHit& hit : EventSystem::Get().RaycastAll(at))
            names.push_back(hit.mObject->Name());
        return names;
    }

    static void MovePointer(Vector2 at) {
        InputEvent e;
        e.mType = InputEventType::PointerMove;
        e.mPosition = at;
        Input::Feed(e);
    }
};

// The canvases are created in the order 2, 0, 1, so neither creation order nor its reverse gives
// the expected result by chance.
TEST_F(UiRaycastTest, HigherSortingOrderWinsRegardlessOfCreationOrder) {
    Canvas* front = UiFactory::CreateCanvas("Front", 2);
    Canvas* back = UiFactory::CreateCanvas("Back", 0);
    Canvas* middle = UiFactory::CreateCanvas("Middle", 1);
    Box("InFront", &front->transform());
    Box("InBack", &back->transform(), {540, 960});
    Box("InMiddle", &middle->transform(), {300, 300});
    EXPECT_EQ(All(), (std::vector<std::string>{"InFront", "InMiddle", "InBack"}));
    // The front box ends at y 480 + 50 = 530 and the middle one at 480 + 150 = 630, so 610 is
    // inside the middle box alone, above the back one.
    EXPECT_EQ(Top({270, 610}), "InMiddle") << "outside the front box";
    EXPECT_EQ(Top({5, 5}), "InBack");
    // Negative orders count too: -1 puts this canvas behind the one at 0, and the change holds
    // from the next raycast on.
    front->SetSortingOrder(-1);
    EXPECT_EQ(Top(), "InMiddle");
}

TEST_F(UiRaycastTest, InsideACanvasLaterSiblingsAndChildrenAreOnTop) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    UiImage* first = Box("First", &canvas->transform());
    Box("Second", &canvas->transform());
    EXPECT_EQ(Top(), "Second");
    first->transform().SetAsLastSibling();
    EXPECT_EQ(Top(), "First");
    // Drawing goes depth first: Second, ChildOfSecond, First. Being deeper in the tree does not
    // lift the child above its parent's later sibling.
    Box("ChildOfSecond", canvas->transform().Find("Second"), {20, 20});
    EXPECT_EQ(Top(), "First") << "a child is drawn with its parent, under later siblings";
    first->transform().SetAsFirstSibling();
    // Now First is drawn before Second and its child, and the hits come back in the reverse of
    // that drawing order.
    EXPECT_EQ(All(), (std::vector<std::string>{"ChildOfSecond", "Second", "First"}));
}

TEST_F(UiRaycastTest, SkipsWhatCannotBeHit) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    // Covers the whole screen beneath the other boxes, so a skipped box shows up as a hit on
    // Bottom.
    Box("Bottom", &canvas->transform(), {540, 960});
    UiImage* notTarget = Box("NotTarget", &canvas->transform());
    notTarget->SetRaycastTarget(false);
    UiImage* inactive = Box("Inactive", &canvas->transform());
    inactive->gameObject().SetActive(false);
    UiImage* disabled = Box("Disabled", &canvas->transform());
    disabled->SetEnabled(false);
    // Just 10 x 10, x 265 to 275, so that the later probe at x 250 passes beside it and reaches
    // the boxes that must be skipped.
    UiImage* invisible = Box("Invisible", &canvas->transform(), {10, 10});
    invisible->SetAlpha(0.f);
    EXPECT_EQ(All(), (std::vector<std::string>{"Invisible", "Bottom"}))
        << "a transparent image still takes hits";

    Canvas* other = UiFactory::CreateCanvas("Other", 5);
    Box("OnDisabledCanvas", &other->transform());
    other->SetEnabled(false);
    EXPECT_EQ(Top({250, 480}), "Bottom");
    // Enabling the canvas again brings its box back, which shows that the miss before came from
    // the disabled canvas and not from the box's position.
    other->SetEnabled(true);
    EXPECT_EQ(Top({250, 480}), "OnDisabledCanvas");
}

TEST_F(UiRaycastTest, GroupsThatDoNotBlockLetThePointerThrough) {
    Canvas* under = UiFactory::CreateCanvas("Under", 0);
    Box("Floor", &under->transform(), {540, 960});
    Canvas* over = UiFactory::CreateCanvas("Over", 1);
    GameObject* window = UiFactory::CreateRect("Window", &over->transform());
    window->GetComponent<RectTransform>()->Stretch();
    Box("Panel", &window->transform(), {300, 300});
    UiImage* badge = Box("Badge", &window->transform(), {40, 40});
    auto* group = window->AddComponent<CanvasGroup>();

    EXPECT_EQ(Top(), "Badge");
    group->SetBlocksRaycasts(false);
    // Both the badge and the panel let the pointer through, and it carries on to the canvas below
    // instead of stopping at this one.
    EXPECT_EQ(Top(), "Floor");
    // 600 is above the badge, which ends at 500, and inside the panel, which ends at 630. This
    // point tests the panel on its own.
    EXPECT_EQ(Top({270, 600}), "Floor");
    // A group that ignores its parents blocks again below it.
    auto* own = badge->gameObject().AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(Top(), "Badge");
    // The badge's own group frees the badge and nothing else; its sibling, the panel, still
    // follows the window's group.
    EXPECT_EQ(Top({270, 600}), "Floor");
    own->SetIgnoreParentGroups(false);
    EXPECT_EQ(Top(), "Floor");
    group->SetEnabled(false);  // a disabled group counts for nothing
    own->SetEnabled(false);
    EXPECT_EQ(Top(), "Badge");
}

TEST_F(UiRaycastTest, MasksClipHitsToTheirRectangle) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    UiImage* viewport = Box("Viewport", &canvas->transform(), {200, 200});  // (170, 380)-(370, 580)
    // The viewport must not be a target itself, or it would answer for the row and hide whether
    // the row was hit.
    viewport->SetRaycastTarget(false);
    viewport->gameObject().AddComponent<RectMask>();
    UiImage* row = Box("Row", &viewport->transform(), {400, 50});  // wider than the mask
    EXPECT_EQ(Top({180, 480}), "Row");
    // The row spans x 70 to 470, so 100 lies inside its rectangle; the mask, which starts at 170,
    // is what removes the hit.
    EXPECT_EQ(Top({100, 480}), "none") << "outside the mask";
    // Masks nest: an inner mask narrows the outer one.
    row->gameObject().AddComponent<RectMask>();
    UiImage* cell = Box("Cell", &row->transform(), {600, 20});
    EXPECT_EQ(Top({360, 480}), "Cell");
    // 380 is inside the cell and inside the row's mask, which reaches 470, but beyond the
    // viewport's edge at 370. The outer mask must go on applying below the inner one.
    EXPECT_EQ(Top({380, 480}), "none");
    cell->SetRaycastTarget(false);
    // The row carries a mask and can still be hit itself, and a cell that is no target does not
    // shield it.
    EXPECT_EQ(Top({360, 480}), "Row");
}

TEST_F(UiRaycastTest, WorldSpaceCanvasesTakeNoPointer) {
    Canvas* world = UiFactory::CreateCanvas("HpBar", 0);
    world->SetRenderMode(CanvasRenderMode::WorldSpace);
    // Larger than the screen in both directions, so that the misses below come from the render
    // mode and not from a box too small to reach the points.
    world->GetComponent<RectTransform>()->SetSizeDelta({2000, 2000});
    Box("Bar", &world->transform(), {2000, 2000});
    EXPECT_EQ(Top({0, 0}), "none");
    EXPECT_EQ(Top(), "none");
}

TEST_F(UiRaycastTest, PointerOverUiAndOverUiLayers) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    UiImage* box = Box("Box", &canvas->transform());
    Text* label = UiFactory::CreateText("Label", &canvas->transform(), "Hi");
    label->GetRectTransform()->SetAnchoredPosition({0, 200});
    EventSystem& events = EventSystem::Get();
    EXPECT_FALSE(events.IsPointerOverUI()) << "no pointer yet";

    MovePointer(kCenter);
    EXPECT_TRUE(events.IsPointerOverUI());
    // Bits 5 and 3 make the mask 32 + 8 = 40. Layer 0 has the value 1, which is not in it, while
    // layer 3 has the value 8, which is.
    const uint32_t uiLayers = (1u << 5) | (1u << 3);
    EXPECT_TRUE(events.IsPointerOverUIObject(uiLayers));
    box->gameObject().SetLayer(0);
    // The box on layer 0 still counts as UI here: this query takes no layers into account, unlike
    // the one on the next line.
    EXPECT_TRUE(events.IsPointerOverUI());
    EXPECT_FALSE(events.IsPointerOverUIObject(uiLayers));
    box->gameObject().SetLayer(3);
    EXPECT_TRUE(events.IsPointerOverUIObject(uiLayers));

    // The label's position: 480 + 200 = 680, well above the box's upper edge at 530.
    MovePointer({270, 680});
    EXPECT_FALSE(events.IsPointerOverUI()) << "labels made by the factory are click-through";
    MovePointer({10, 10});
    EXPECT_FALSE(events.IsPointerOverUI());
    // The box's centre moves to (270 - 260, 480 - 470) = (10, 10), where the pointer already is.
    // No new pointer event is fed, so the query has to test the current layout and not repeat the
    // result of the last move.
    box->GetRectTransform()->SetAnchoredPosition({-260, -470});  // the UI moves under the pointer
    EXPECT_TRUE(events.IsPointerOverUI());
}

}  // namespace
