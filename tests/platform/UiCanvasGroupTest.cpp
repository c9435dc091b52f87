/*
 * Checks how CanvasGroup components on ancestors change what lies below them: drawn alpha, pointer
 * hits and whether a button responds. The fixture builds Canvas/Window/Panel/Image anew for each
 * test, and the tests add groups to Window and Panel to see how two nested levels combine. Drawing
 * is observed through a freshly built UiDrawList, hits through EventSystem, and clicks through
 * events given to Input::Feed. No frame loop runs here, so anything that waits for an update has
 * to be updated by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Input.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTraversal.h"

using namespace Platform;

namespace {

class UiCanvasGroupTest : public ::testing::Test {
protected:
    // The reset comes first because the objects are created in the platform's shared state, which
    // an earlier test may have used. The image's colour has different values in its channels, and
    // its alpha of 0.8 is the factor that group alphas multiply.
    void SetUp() override {
        Platform::PlatformState::Reset();
        mCanvas = UiFactory::CreateCanvas("Canvas", 0);
        mWindow = UiFactory::CreateRect("Window", &mCanvas->transform());
        mPanel = UiFactory::CreateRect("Panel", &mWindow->transform());
        mImage = UiFactory::CreateImage("Image", &mPanel->transform(), {1, 0.5f, 0.25f, 0.8f});
    }
    void TearDown() override { Platform::PlatformState::Reset(); }

    // Walks the canvas again on each call, so a change to a group shows in the next list without a
    // frame in between.
    UiDrawList Draw() const {
        UiDrawList list;
        UiTraversal::BuildDrawList(*mCanvas, Matrix4::Identity(), list);
        return list;
    }
    // Drawn alpha of a graphic; -1 when it is not drawn.
    float DrawnAlpha(const Graphic* g) const {
        UiDrawList list = Draw();
        // The lookup goes by the graphic that produced the item. A null result means the traversal
        // left the graphic out, which the -1 keeps apart from a drawn alpha of 0.
        const UiDrawList::Item* item = list.FindBySource(g);
        if (!item) return -1.f;
        // An item carries both a text and a quad member; mKind says which one holds the colour to
        // read.
        return item->mKind == UiDrawList::Kind::Text ? item->mText.mColor.a : item->mQuad.mColor.a;
    }
    // Feeds press and release at the same point, one straight after the other. Tests read their
    // click counter right after this call, so the click has to be delivered inside Feed and not on
    // a later frame.
    static void Tap(Vector2 at) {
        InputEvent e;
        e.mPosition = at;
        e.mType = InputEventType::PointerDown;
        Input::Feed(e);
        e.mType = InputEventType::PointerUp;
        Input::Feed(e);
    }

    Canvas* mCanvas = nullptr;
    GameObject* mWindow = nullptr;
    GameObject* mPanel = nullptr;
    UiImage* mImage = nullptr;
};

TEST_F(UiCanvasGroupTest, AlphaMultipliesDownTheTree) {
    EXPECT_FLOAT_EQ(DrawnAlpha(mImage), 0.8f);
    auto* outer = mWindow->AddComponent<CanvasGroup>();
    auto* inner = mPanel->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // 0.8 of the image x 0.5 x 0.5 = 0.2. EffectiveAlpha covers the groups alone, without the
    // graphic's own alpha, hence 0.25 on the next line.
    EXPECT_FLOAT_EQ(DrawnAlpha(mImage), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(mImage->gameObject()), 0.25f);
    // The colour channels stay; only alpha fades.
    const UiDrawList list = Draw();
    const UiQuad& quad = list.FindBySource(mImage)->mQuad;
    EXPECT_FLOAT_EQ(quad.mColor.g, 0.5f);
    EXPECT_FLOAT_EQ(quad.mColor.b, 0.25f);

    // With the parents ignored, the outer 0.5 drops out: 0.8 x 0.5 of the inner group = 0.4.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(DrawnAlpha(mImage), 0.4f);
    inner->SetIgnoreParentGroups(false);
    // The result is 0.4 again but for another reason: now the inner group drops out and the outer
    // one supplies the 0.5. Parent groups have to be let in again first, or the two cases would be
    // mixed.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(DrawnAlpha(mImage), 0.4f) << "a disabled group counts for nothing";
    outer->SetAlpha(7.f);
    EXPECT_FLOAT_EQ(outer->Alpha(), 1.f) << "clamped";
}

TEST_F(UiCanvasGroupTest, TextsFadeWithTheirGroup) {
    Text* label = UiFactory::CreateText("Label", &mPanel->transform(), "金币 100");
    mWindow->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The label's own colour is opaque, so its drawn alpha is the group's 0.5 alone.
    EXPECT_FLOAT_EQ(DrawnAlpha(label), 0.5f);
    const UiDrawList list = Draw();
    EXPECT_EQ(list.FindBySource(label)->mText.mText, "金币 100");
}

TEST_F(UiCanvasGroupTest, AFullyFadedTreeIsNotDrawnButStillTakesHits) {
    auto* group = mWindow->AddComponent<CanvasGroup>();
    group->SetAlpha(0.f);
    // Exactly -1 is DrawnAlpha's mark for no item at all; a graphic drawn with alpha 0 would give
    // 0 and fail here.
    EXPECT_EQ(DrawnAlpha(mImage), -1.f);
    EXPECT_EQ(EventSystem::Get().RaycastTop({270, 480}), &mImage->gameObject())
        << "opacity alone does not let the pointer through";
    // Alpha is still 0 at this point, so blocking raycasts is the one setting that differs between
    // the two hit tests.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Get().RaycastTop({270, 480}), nullptr);
}

TEST_F(UiCanvasGroupTest, NonInteractableGroupDisablesTheButtonsBelow) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    // Created after mImage under the same parent, so it lies on top at the centre, where the taps
    // go.
    Button* button = UiFactory::CreateButton("Button", &mPanel->transform());
    int clicks = 0;
    subs += button->OnClick().AddListener([&] { ++clicks; });
    auto* group = mWindow->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->Interactable()) << "its own flag is unchanged";
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    // A group that ignores its parents gives interaction back below it.
    auto* own = mPanel->AddComponent<CanvasGroup>();
    // The outer group still says no; the button answers again because the walk up its ancestors
    // stops at this nearer group.
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // Both groups now allow interaction, which leaves the inactive object as the sole reason for
    // the last expectation.
    own->SetIgnoreParentGroups(false);
    group->SetInteractable(true);
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->IsInteractable()) << "an inactive button is not interactable";
}

TEST_F(UiCanvasGroupTest, SelectableTintsItsGraphicByState) {
    Button* button = UiFactory::CreateButton("Button", &mPanel->transform());
    auto* image = button->gameObject().GetComponent<UiImage>();
    ColorBlock colors;
    // The red values differ from state to state, so reading that one channel tells which colour
    // was applied. The disabled colour also lowers alpha, which is what the end of the test reads.
    colors.mHighlighted = {0.9f, 0.9f, 0.9f, 1};
    colors.mPressed = {0.5f, 0.5f, 0.5f, 1};
    colors.mDisabled = {0.3f, 0.3f, 0.3f, 0.5f};
    button->SetColors(colors);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    InputEvent e;
    e.mPosition = {270, 480};
    e.mType = InputEventType::PointerMove;
    Input::Feed(e);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    EXPECT_FLOAT_EQ(image->TintColor().r, 0.9f);
    e.mType = InputEventType::PointerDown;
    Input::Feed(e);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_FLOAT_EQ(image->TintColor().r, 0.5f);
    e.mType = InputEventType::PointerUp;
    Input::Feed(e);
    // The pointer has not moved off the button, so a release goes back to Highlighted and not to
    // Normal.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    // A group change is picked up by the next update.
    mWindow->AddComponent<CanvasGroup>()->SetInteractable(false);
    button->Update();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    EXPECT_FLOAT_EQ(image->TintColor().a, 0.5f);
    // With 1 passed in, the drawn alpha is the tint's 0.5, so the state colour reaches drawing as
    // well.
    EXPECT_FLOAT_EQ(image->DrawColor(1.f).a, 0.5f);
}

}  // namespace

namespace {

// A button keeps its groups' verdict between frames; every change that can alter it must
// still reach it at once: a group's flags, a group enabled, added or destroyed, a new parent.
TEST_F(UiCanvasGroupTest, CachedInteractionFollowsEveryGroupChange) {
    Button* button = UiFactory::CreateButton("Button", &mPanel->transform());
    GameObject* other = UiFactory::CreateRect("Other", &mCanvas->transform());
    // This blocking group sits on a separate branch and must not affect the button until the panel
    // is moved under it.
    auto* blocked = other->AddComponent<CanvasGroup>();
    blocked->SetInteractable(false);
    // Asking here gives the button a verdict to keep. Each later change is followed by another
    // query, so a verdict kept too long fails at the step that should have renewed it.
    EXPECT_TRUE(button->IsInteractable());

    auto* group = mWindow->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable()) << "flag on an ancestor";
    group->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable()) << "a disabled group counts for nothing";
    group->SetEnabled(true);
    EXPECT_FALSE(button->IsInteractable());
    Object::Destroy(group);
    // Destroy only queues the object; the flush carries it out. The group pointer must not be used
    // after this.
    Scene::Active().FlushDestroyed();
    EXPECT_TRUE(button->IsInteractable()) << "a destroyed group";

    // The button's own parent stays the same; it is the panel above it that moves. The change
    // therefore has to reach descendants and not just the object being moved.
    mPanel->transform().SetParent(&other->transform());
    EXPECT_FALSE(button->IsInteractable()) << "moved under a blocking group";
    mPanel->transform().SetParent(&mWindow->transform());
    EXPECT_TRUE(button->IsInteractable()) << "moved back";
}

}  // namespace
