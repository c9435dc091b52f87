#pragma once

#include <string>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEvent.h"

namespace Platform {
class Button;
class GameObject;
class Transform;
}  // namespace Platform

namespace Tandem {

// A slot that shows a pooled hero model in a window, optionally turning it while the slot is
// final-selected:
//   view->SetData(launch->ProjectResPath("Hero/" + row.ShowPrefab), 0);
//   view->mIsFinalSelected(true);    // the model turns
//   view->ClearData();               // the model goes back to the pool
class ModelShowView : public Platform::Component {
public:
    static constexpr int kUiLayer = 5;  // layer of a model shown in the interface

    Platform::Handle<Platform::Button> mMainBtn;                  // selects the slot
    Platform::Handle<Platform::Transform> mModelRotateContainer;  // the model's parent, turned
    bool mIsRotate = true;                                        // turn the model
    float mStartAngleY = 0;                                       // degrees
    float mEndAngleY = 360;                                       // degrees, one turn per loop
    float mRotateTime = 5;                                        // seconds per turn
    int mModelLayer = 1;                                     // layer given back to a model leaving
    Platform::Handle<Platform::GameObject> mSelectedEffect;  // shown while selected
    Platform::Handle<Platform::GameObject> mFinalSelectEffect;  // shown while final-selected
    Platform::Handle<Platform::GameObject> mModel;              // the model held, or none
    Platform::UiEvent<int> mOnSelected;                         // a click, with mIndex
    int mIndex = 0;

    bool mIsSelected() const { return _mSelected; }
    void mIsSelected(bool selected);
    bool mIsFinalSelected() const { return _mFinalSelected; }
    // True turns the model (resumes the turn); false puts it back at its start and holds it.
    void mIsFinalSelected(bool finalSelected);

    void Start() override;
    void OnClick();
    // Shows the pooled model `path` (a resource path) in the slot.
    void SetData(const std::string& path, int index);
    void ClearData();

    // The container's turn, while a model is held and turning is on.
    const Platform::Tween& RotateTween() const { return mRotateTween; }

private:
    void KillContainerTweens();

    bool _mSelected = false;
    bool _mFinalSelected = false;
    Platform::Tween mRotateTween;
    Subscription mClick;  // OnClick on the main button
};

}  // namespace Tandem
