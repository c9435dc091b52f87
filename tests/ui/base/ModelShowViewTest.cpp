/*
 * Follows a model through its slot: SetData takes it from the object pool and puts it under the
 * turning container, final selection spins that container, and ClearData returns the model to the
 * pool. The fixture builds the slot by hand and registers a two-part model under the path the
 * cases ask for. Clicks on the slot's button come back through mOnSelected and are gathered in
 * mSelected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "presentation/ObjectPool.h"
#include "support/UiFixture.h"
#include "ui/base/ModelShowView.h"

namespace PylonTest {
namespace {

using Tandem::ModelShowView;

// A model slot with its button, container and two selection marks, and a two-part model asset.
class ModelShowViewTest : public UiFixture {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    void SetUp() override {
        UiFixture::SetUp();
        Tandem::ObjectPool::Instance().Init();
        Platform::Templates::Register("Hero/Knight", [](Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::Create("Knight", parent);
            Platform::GameObject::Create("Sword", &go->transform());
            // The model starts away from the origin, so a position of zero after SetData proves
            // that the slot reset it.
            go->transform().SetLocalPosition({3, 4, 5});
            return go;
        });
        Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 0);
        Platform::Button* button = Platform::UiFactory::CreateButton("Slot", &canvas->transform());
        mView = button->gameObject().AddComponent<ModelShowView>();
        mView->mMainBtn = button;
        mView->mModelRotateContainer =
            &Platform::GameObject::Create("Turn", &button->transform())->transform();
        mView->mSelectedEffect = Platform::GameObject::Create("Selected", &button->transform());
        mView->mFinalSelectEffect = Platform::GameObject::Create("Final", &button->transform());
        // The subscription is kept in mListening because the listener writes to the fixture
        // through this.
        mListening +=
            mView->mOnSelected.AddListener([this](int index) { mSelected.push_back(index); });
        Frames(1);
    }

    float TurnY() const { return mView->mModelRotateContainer->LocalEulerAngles().y; }

    ModelShowView* mView = nullptr;
    std::vector<int> mSelected;
};

TEST_F(ModelShowViewTest, SetDataShowsTheModelResetOnTheInterfaceLayerAndHeld) {
    mView->SetData("Hero/Knight", 2);
    Platform::GameObject* model = mView->mModel.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Knight(Clone)");
    EXPECT_EQ(model->transform().Parent(), mView->mModelRotateContainer.Get());
    EXPECT_EQ(model->transform().LocalPosition(), Platform::Vector3::Zero());
    EXPECT_EQ(model->Layer(), ModelShowView::kUiLayer);
    // The child is checked as well because the layer has to reach the whole hierarchy, not just
    // the model's root.
    EXPECT_EQ(model->transform().GetChild(0)->gameObject().Layer(), ModelShowView::kUiLayer);
    EXPECT_EQ(mView->mIndex, 2);
    // The selection flags are called like functions: without an argument they give the value, with
    // one they set it and update the mark.
    EXPECT_FALSE(mView->mIsSelected());
    EXPECT_FALSE(mView->mIsFinalSelected());
    EXPECT_FALSE(mView->mSelectedEffect->ActiveSelf());
    EXPECT_FALSE(mView->mFinalSelectEffect->ActiveSelf());
    RunFor(1.f);
    EXPECT_NEAR(TurnY(), 0.f, 1e-3f) << "no turn until final-selected";
}

TEST_F(ModelShowViewTest, FinalSelectionTurnsTheModelAndDeselectionPutsItBack) {
    mView->mStartAngleY = 30;
    mView->SetData("Hero/Knight", 0);
    mView->mIsFinalSelected(true);
    EXPECT_TRUE(mView->mFinalSelectEffect->ActiveSelf());
    RunFor(1.25f);  // a quarter of the 5 s turn from 30 to 360
    // A quarter of the way is 30 + 82.5 = 112.5 degrees. The turn covers 66 degrees a second, so a
    // tolerance of 2 allows about 0.03 s of frame rounding.
    EXPECT_NEAR(TurnY(), 30 + 330 * 0.25f, 2.f);
    RunFor(5.f);  // the turn loops on without end
    EXPECT_TRUE(mView->RotateTween().IsPlaying());
    mView->mIsFinalSelected(false);
    EXPECT_FALSE(mView->mFinalSelectEffect->ActiveSelf());
    EXPECT_NEAR(TurnY(), 30.f, 1e-3f);
    // More time passes after the deselection to show that no tween is left moving the container.
    RunFor(0.5f);
    EXPECT_NEAR(TurnY(), 30.f, 1e-3f) << "held at its start";
}

TEST_F(ModelShowViewTest, WithoutRotationTheContainerStays) {
    mView->mIsRotate = false;
    mView->SetData("Hero/Knight", 0);
    // The final selection would start the turn, so an angle of 0 after a second comes from
    // mIsRotate being off.
    mView->mIsFinalSelected(true);
    RunFor(1.f);
    EXPECT_NEAR(TurnY(), 0.f, 1e-3f);
}

TEST_F(ModelShowViewTest, SelectionShowsItsMarkAndAClickReportsTheIndex) {
    mView->SetData("Hero/Knight", 7);
    mView->mIsSelected(true);
    EXPECT_TRUE(mView->mSelectedEffect->ActiveSelf());
    // The tap lands in the centre of the screen, where the slot has to lie for the click to reach
    // its button.
    Tap(kCentre);
    EXPECT_EQ(mSelected, (std::vector<int>{7}));
}

TEST_F(ModelShowViewTest, ClearDataGivesTheModelBackWithItsLayer) {
    mView->mModelLayer = 8;
    mView->SetData("Hero/Knight", 0);
    // The pointer is taken before ClearData, which empties mModel; the pooled model itself lives
    // on and can still be inspected.
    Platform::GameObject* model = mView->mModel.Get();
    // The changed scale and the layer 8 set above differ from what the slot uses, so both checks
    // below show a real restore.
    model->transform().SetLocalScale({2, 2, 2});
    mView->mIsFinalSelected(true);
    mView->ClearData();
    EXPECT_FALSE(mView->mModel);
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_EQ(model->Layer(), 8);
    EXPECT_EQ(model->transform().GetChild(0)->gameObject().Layer(), 8);
    EXPECT_EQ(model->transform().LocalScale(), Platform::Vector3::One());
    EXPECT_EQ(model->transform().Parent(), Tandem::ObjectPool::Instance().PoolTrans());
    EXPECT_FALSE(mView->RotateTween().IsActive());
    // The next SetData takes the same model again.
    mView->SetData("Hero/Knight", 1);
    EXPECT_EQ(mView->mModel.Get(), model);
    mView->ClearData();
    mView->ClearData();  // twice is harmless
}

TEST_F(ModelShowViewTest, AMissingModelLeavesTheSlotEmpty) {
    mView->SetData("Hero/Nobody", 3);
    EXPECT_FALSE(mView->mModel);
    // The index is stored even though the model could not be loaded.
    EXPECT_EQ(mView->mIndex, 3);
    EXPECT_EQ(log->Count("Failed Load Prefab from Hero/Nobody"), 1);
    mView->ClearData();
}

}  // namespace
}  // namespace PylonTest
