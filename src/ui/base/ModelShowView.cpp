/*
 * Borrows a model from the object pool, places it under the turning container and gives it back on
 * ClearData. SetData begins with ClearData, so a slot holds at most one model, and ends with both
 * selection states off, which leaves the new turn waiting at its start until
 * mIsFinalSelected(true) plays it. A click changes no state here: it only passes mIndex to the
 * listeners of mOnSelected.
 */
#include "ui/base/ModelShowView.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "presentation/ObjectPool.h"

namespace Tandem {

using Platform::Vector3;

void ModelShowView::Start() {
    Platform::Button* button = mMainBtn.Get();
    // The Active check keeps a repeated Start from adding a second listener, which would report
    // one click twice.
    if (!button || mClick.Active()) return;
    Platform::Handle<ModelShowView> self(this);
    // The listener holds a handle instead of `this`, so a click that comes after the view is gone
    // finds null and does nothing.
    mClick = button->OnClick().AddListener([self] {
        if (ModelShowView* view = self.Get()) view->OnClick();
    });
}

void ModelShowView::OnClick() {
    mOnSelected.Invoke(mIndex);
}

void ModelShowView::mIsSelected(bool selected) {
    _mSelected = selected;
    if (Platform::GameObject* fx = mSelectedEffect.Get()) fx->SetActive(selected);
}

void ModelShowView::mIsFinalSelected(bool finalSelected) {
    _mFinalSelected = finalSelected;
    if (Platform::GameObject* fx = mFinalSelectEffect.Get()) fx->SetActive(finalSelected);
    if (finalSelected) {
        mRotateTween.Play();
    } else {
        mRotateTween.Rewind();
    }
}

void ModelShowView::SetData(const std::string& path, int index) {
    ClearData();
    mIndex = index;
    Platform::Transform* container = mModelRotateContainer.Get();
    Platform::GameObject* model = ObjectPool::Instance().Get(path, container, true);
    mModel = model;
    if (model) {
        Platform::Transform& t = model->transform();
        t.SetLocalPosition(Vector3::Zero());
        t.SetLocalEulerAngles(Vector3::Zero());
        t.SetLocalScale(Vector3::One());
        Util::SetLayerRecursively(*model, kUiLayer);
    }
    KillContainerTweens();
    if (mIsRotate && container) {
        container->SetLocalEulerAngles({0, mStartAngleY, 0});
        mRotateTween = Platform::Tween::LocalRotate(container, {0, mEndAngleY, 0}, mRotateTime)
                           .SetStartValue(Vector3(0, mStartAngleY, 0))
                           .SetEase(Platform::Ease::Linear)
                           .SetLoops(-1, Platform::LoopType::Incremental);
    }
    mIsSelected(false);
    // Has to come after the tween is made: its Rewind is what holds the new model at the start
    // angle.
    mIsFinalSelected(false);
}

void ModelShowView::ClearData() {
    KillContainerTweens();
    Platform::GameObject* model = mModel.Get();
    if (!model) {
        mModel.Reset();
        return;
    }
    // The layer goes back before the model does, or the pool would hand out a model still on the
    // interface layer.
    Util::SetLayerRecursively(*model, mModelLayer);
    ObjectPool::Instance().Recycle(model, true);
    model->transform().SetLocalScale(Vector3::One());
    mModel.Reset();
}

void ModelShowView::KillContainerTweens() {
    mRotateTween.Kill();
    mRotateTween = Platform::Tween();
    if (Platform::Transform* container = mModelRotateContainer.Get()) {
        Platform::Tween::KillTarget(container);
    }
}

}  // namespace Tandem
