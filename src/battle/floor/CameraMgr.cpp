/*
 * Places the camera behind a follow point and works out its view size from base values, scales and
 * the screen ratio. Init comes first: it takes the base values and starts the routine that
 * rechecks the ratio. Each LogicUpdate then turns dragging into a turn of the camera or a move of
 * the follow point, and FollowUpdate places the camera from the result and writes the current
 * position, distance and angles back to the fields. Panning moves only the follow point; the
 * camera glides after it.
 */
#include "battle/floor/CameraMgr.h"

#include <cmath>
#include <cstring>

#include "battle/floor/BattleFeedback.h"
#include "battle/units/SmoothDamp.h"
#include "core/CoDelegator.h"
#include "economy/Util.h"
#include "meta/settings/SettingsMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/tween/Tween.h"

namespace Pylon {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Holds a handle and looks it up again after every wait, because the manager may be destroyed
// while the routine sleeps. Polling picks up a resized or rotated screen within about a second.
Platform::Routine RatioLoop(Platform::Handle<CameraMgr> mgr) {
    for (;;) {
        CameraMgr* live = mgr.Get();
        if (!live) co_return;
        live->RefreshRatio(false);
        co_await Platform::WaitSeconds{1.f};
    }
}

float ScreenRatio() {
    float width = static_cast<float>(Platform::Screen::Width());
    float height = static_cast<float>(Platform::Screen::Height());
    // A zero width gives 0, which never counts as taller than the design ratio, so the base view
    // is kept.
    return width > 0.f ? height / width : 0.f;
}

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0.f, v.z);
}

}  // namespace

Platform::Transform* CameraMgr::mCameraTrans() const {
    Platform::Camera* camera = mCamera.Get();
    return camera ? &camera->transform() : nullptr;
}

void CameraMgr::Init() {
    FixCamera();
    if (Platform::Camera* camera = mCamera.Get()) {
        // The base values are read back after FixCamera has applied the scene's settings and
        // before the ratio routine starts, since RefreshRatio overwrites the current size and
        // field of view.
        mOrthographic = camera->Orthographic();
        mOrthographicSize = camera->OrthographicSize();
        mCameraBaseOrth = camera->OrthographicSize();
        mCameraBaseFov = camera->FieldOfView();
    }
    CameraBornPos = mCameraTargetPos;
    mCameraBornDis = mCameraBaseDis = mCameraDis;
    // Stopping the old routine first keeps a second Init from leaving two loops running.
    Tandem::CoDelegator::Stop(mRatioRoutine);
    mRatioRoutine = Tandem::CoDelegator::Start(RatioLoop(this), "CameraMgr.RefreshRatio");
    Platform::Log::Info("CameraMgr init ratio {0} {1}/{2}", ScreenRatio(),
                        Platform::Screen::Height(), Platform::Screen::Width());
}

void CameraMgr::OnDestroy() {
    Tandem::CoDelegator::Stop(mRatioRoutine);
}

void CameraMgr::SetProjection(bool orthographic, float orthographicSize, float fieldOfView) {
    // Both cameras get the same projection so that scene-space interface stays lined up with the
    // scene.
    for (Platform::Camera* camera : {mCamera.Get(), mSceneUICamera.Get()}) {
        if (!camera) continue;
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(orthographicSize);
        camera->SetFieldOfView(fieldOfView);
    }
}

void CameraMgr::FixCamera() {
    SetProjection(mOrthographic, mOrthographicSize, mFieldOfView);
    Platform::Transform* follow = mCameraFollow.Get();
    Platform::Transform* cam = mCameraTrans();
    if (follow) follow->SetLocalPosition(mCameraTargetPos);
    // The rotation must be set before the position, which is measured back along the camera's new
    // forward direction.
    if (cam) cam->SetEulerAngles(mCameraEuler);
    mCameraBaseDis = mCameraDis;
    if (follow && cam) cam->SetPosition(follow->Position() - cam->Forward() * mCameraDis);
}

// Works from the base values each time, so repeated calls don't compound. `force` is for a changed
// scale, which leaves the ratio itself the same.
void CameraMgr::RefreshRatio(bool force) {
    float r = ScreenRatio();
    if (r == mLastRatio && !force) return;
    mLastRatio = r;
    bool taller = mIsFixedWidth && r > mStandardRatio;
    if (mOrthographic) {
        float size = mCameraBaseOrth * mCameraOrthScale;
        // On a 1000 x 2000 screen r is 2, and 2 / 1.778667 is about 1.124, so a base size of 8
        // becomes about 9.
        if (taller) size *= r / mStandardRatio;
        if (size != mOrthographicSize) {
            mOrthographicSize = size;
            SetProjection(mOrthographic, mOrthographicSize, mFieldOfView);
        }
    } else {
        float fov = mCameraBaseFov;
        if (taller) {
            // Visible height grows with the tangent of the half angle, not with the angle. With r
            // = 2 and a base of 60 degrees, tan 30 = 0.577 becomes 0.649, a half angle of about 33
            // and a field of view of about 66.
            float half = fov * 0.5f * Platform::kDeg2Rad;
            fov = 2.f * std::atan(r / mStandardRatio * std::tan(half)) * Platform::kRad2Deg;
        }
        if (fov != mFieldOfView) {
            mFieldOfView = fov;
            SetProjection(mOrthographic, mOrthographicSize, mFieldOfView);
        }
    }
}

void CameraMgr::LogicUpdate() {
    // Dragging is handled before following, so the camera is placed from this update's rotation
    // and follow point. A turn therefore swings the camera around the follow point.
    if (mCtrlMode == CtrlMode::RotationFree || mCtrlMode == CtrlMode::RotationY)
        RotationUpdate();
    else if (mCtrlMode != CtrlMode::None)
        PanUpdate();
    FollowUpdate();
}

// LogicUpdate sends every mode but None and the two rotations to PanUpdate, so a new pan mode must
// be added here too to be smoothed.
bool CameraMgr::IsPanMode() const {
    return mCtrlMode == CtrlMode::PlaneXZ || mCtrlMode == CtrlMode::X || mCtrlMode == CtrlMode::Y ||
           mCtrlMode == CtrlMode::Z || mCtrlMode == CtrlMode::PlaneXY;
}

void CameraMgr::FollowUpdate() {
    Platform::Transform* follow = mCameraFollow.Get();
    Platform::Transform* cam = mCameraTrans();
    if (!follow || !cam) return;
    // Uses the base distance, not mCameraDis: that one is measured below and lags while the camera
    // glides, so feeding it back would make the distance drift.
    Vector3 desired = follow->Position() - cam->Forward() * (mCameraBaseDis * mCameraDisScale);
    if (IsPanMode()) {
        cam->SetPosition(SmoothDamp::Vector(cam->Position(), desired, mFollowVelocity, mFollowDelay,
                                            SmoothDamp::kNoSpeedLimit,
                                            Platform::Time::DeltaTime()));
    } else {
        cam->SetPosition(desired);
    }
    mCameraTargetPos = follow->LocalPosition();
    mCameraDis = Vector3::Distance(cam->Position(), follow->Position());
    const Platform::Quaternion turn = cam->Rotation();
    // Compares the exact bits: any change at all recomputes the angles, and an unmoved camera
    // skips the conversion.
    if (!mEulerKnown || std::memcmp(&turn, &mEulerOf, sizeof turn) != 0) {
        mEulerKnown = true;
        mEulerOf = turn;
        mEulerOfValue = turn.EulerAngles();
    }
    mCameraEuler = mEulerOfValue;
}

void CameraMgr::RotationUpdate() {
    Platform::Transform* cam = mCameraTrans();
    if (!cam || BattleFeedback::ControlBlocked()) return;
    Vector2 pointer = Platform::Input::MousePosition();
    // Starting from the press point makes the first step zero instead of a jump from the last
    // drag.
    if (Platform::Input::GetMouseButtonDown(0)) mLastMousePos = pointer;
    if (!Platform::Input::GetMouseButton(0)) return;
    float width = static_cast<float>(Platform::Screen::Width());
    if (width <= 0.f) return;
    // Both axes are divided by the width, so equal pixels turn equal angles. Half a screen width
    // at a sensitivity of 180 is 90 degrees.
    float dx = (pointer.x - mLastMousePos.x) / width * mRotateSensitive;
    float dy = (pointer.y - mLastMousePos.y) / width * mRotateSensitive;
    mLastMousePos = pointer;
    if (mCtrlMode == CtrlMode::RotationFree) {
        cam->SetRotation(cam->Rotation() * Platform::Quaternion::Euler(-dy, dx, 0.f));
    } else {
        // Adding 360 before the remainder keeps small negative sums in range: a yaw of 10 with dx
        // = -30 gives 340.
        float yaw = std::fmod(dx + cam->EulerAngles().y + 360.f, 360.f);
        cam->SetEulerAngles(Vector3(mCameraEuler.x, yaw, 0.f));
    }
}

void CameraMgr::PanUpdate() {
    Platform::Transform* follow = mCameraFollow.Get();
    if (!follow) return;
    // Only the single-axis modes can set this; on the planes it stays false.
    bool closest = false;
    Vector3 local = follow->LocalPosition();
    if (mCtrlMode == CtrlMode::X) closest = CameraHighest.x - local.x > 6.f;
    if (mCtrlMode == CtrlMode::Y) closest = CameraHighest.y - local.y > 6.f;
    if (mCtrlMode == CtrlMode::Z) closest = CameraHighest.z - local.z > 6.f;
    if (closest != IsClosest) IsClosest = closest;

    float dt = Platform::Time::DeltaTime();
    if (!BattleFeedback::ControlBlocked()) {
        Vector2 pointer = Platform::Input::MousePosition();
        if (Platform::Input::GetMouseButtonDown(0)) {
            mLastMousePos = pointer;
            mAutoMove = false;
        } else if (Platform::Input::GetMouseButton(0)) {
            float width = static_cast<float>(Platform::Screen::Width());
            if (width > 0.f && dt > 0.f) {
                // The drag becomes a speed, negated so the scene follows the pointer. 100 pixels
                // of 1000 at sensitivity 10 and dt = 0.02 is 50 per second, which StepFollow turns
                // back into 1 unit. Keeping the speed lets the pan coast after release; a pointer
                // held still sets it to zero.
                float dx = -(pointer.x - mLastMousePos.x) / width * mMoveSensitive / dt;
                float dy = -(pointer.y - mLastMousePos.y) / width * mMoveSensitive / dt;
                MoveFollow(dx, dy);
                StepFollow(dt);
            }
            mLastMousePos = pointer;
            return;
        } else if (Platform::Input::GetMouseButtonUp(0)) {
            mAutoMove = true;
        }
    }
    // Coasting runs even while input is blocked, since only the pointer handling above is skipped.
    if (!mAutoMove) return;
    mMoveSpeed = SmoothDamp::Float(mMoveSpeed, 0.f, mMoveSpeedVelocity, mDampTime,
                                   SmoothDamp::kNoSpeedLimit, dt);
    // Damping only approaches zero, so a small threshold ends the coasting.
    if (mMoveSpeed < 0.1f) {
        mAutoMove = false;
        return;
    }
    StepFollow(dt);
}

void CameraMgr::MoveFollow(float dx, float dy) {
    Platform::Transform* cam = mCameraTrans();
    if (!cam) return;
    // The flattened axes keep their shortened length: a camera pitched 60 degrees down has a
    // forward part of 0.5, halving the pan in depth.
    Vector3 r = Flat(cam->Right());
    Vector3 f = Flat(cam->Forward());
    Vector3 u = Vector3::Up();
    Vector3 dir;
    switch (mCtrlMode) {
        case CtrlMode::X:
            dir = r * dx;
            break;
        case CtrlMode::Y:
            dir = u * dy;
            break;
        case CtrlMode::Z:
            dir = f * dy;
            break;
        case CtrlMode::PlaneXZ:
            dir = r * dx + f * dy;
            break;
        case CtrlMode::PlaneXY:
            dir = r * dx + u * dy;
            break;
        default:
            break;
    }
    mMoveSpeed = dir.Length();
    // Speed and direction are stored apart so that damping can slow the pan without turning it;
    // the threshold avoids dividing by almost zero.
    mMoveDir = mMoveSpeed > 1e-5f ? dir / mMoveSpeed : Vector3::Zero();
}

void CameraMgr::StepFollow(float dt) {
    Platform::Transform* follow = mCameraFollow.Get();
    if (!follow) return;
    follow->SetPosition(follow->Position() + mMoveDir * (mMoveSpeed * dt));
    Vector3 p = follow->LocalPosition();
    // The step is made in world space but the bounds are local to the parent, so the clamp needs
    // the local position read back after the move.
    p.x = Platform::Clamp(p.x, CameraLowest.x, CameraHighest.x);
    p.y = Platform::Clamp(p.y, CameraLowest.y, CameraHighest.y);
    p.z = Platform::Clamp(p.z, CameraLowest.z, CameraHighest.z);
    follow->SetLocalPosition(p);
}

void CameraMgr::LookCamera(Platform::Transform& obj) const {
    Platform::Transform* cam = mCameraTrans();
    if (!cam) return;
    Tandem::Util::UpLookRotationByDir(obj, cam->Up(), cam->Forward(), true);
}

void CameraMgr::ScaleScene(float multi) {
    if (multi == mCameraScale) return;
    mCameraScale = multi;
    // Distance doesn't change the size of an orthographic picture, so that projection scales its
    // view size; perspective scales the distance, which the next FollowUpdate applies.
    if (mOrthographic) {
        mCameraOrthScale = multi;
        RefreshRatio(true);
    } else {
        mCameraDisScale = multi;
    }
}

void CameraMgr::ScaleByOrth(float multi) {
    mCameraOrthScale = multi;
    RefreshRatio(true);
}

void CameraMgr::ScaleByDis(float multi) {
    mCameraDisScale = multi;
}

void CameraMgr::ForceSetDis(float dis) {
    // The distance scale still applies on top: 20 with a scale of 1.5 puts the camera 30 away.
    mCameraBaseDis = dis;
}

void CameraMgr::SetCameraFollow(Platform::Transform* node) {
    mCameraFollow = node;
}

void CameraMgr::Shake(float secs, float strength) {
    if (Tandem::SettingsMgr::ReducedMotionOn()) return;  // the player asked for a still camera
    // Shakes the follow point, not the camera, whose position FollowUpdate would overwrite.
    if (Platform::Transform* follow = mCameraFollow.Get())
        Platform::Tween::ShakePosition(follow, secs, strength, 10, 90.f, true);
}

void CameraMgr::ResetPos() {
    Platform::Log::Info("CamraMgr ResetPos");
    // Only the follow point jumps back; the camera catches up in FollowUpdate, gliding in the pan
    // modes.
    if (Platform::Transform* follow = mCameraFollow.Get()) follow->SetLocalPosition(CameraBornPos);
}

Vector3 CameraMgr::ScreenToWorldPoint(float x, float y) const {
    Platform::Camera* camera = mCamera.Get();
    if (!camera) return Vector3::Zero();
    // The third component is the depth in front of the camera, here the unscaled base distance.
    return camera->ScreenToWorldPoint(Vector3(x, y, mCameraBaseDis));
}

}  // namespace Pylon
