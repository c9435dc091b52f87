#pragma once

#include "core/ZrSceneSingleton.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RoutineHost.h"
#include "platform/scene3d/Camera.h"

namespace Pylon {

// How dragging moves the camera.
enum class CtrlMode {
    None = 0,          // fixed behind the follow point
    PlaneXZ = 1,       // pan over the ground
    X = 2,             // pan sideways
    Y = 3,             // pan up and down
    Z = 4,             // pan forwards and back
    RotationFree = 5,  // turn about the camera's own axes
    RotationY = 6,     // turn about the vertical axis
    PlaneXY = 7,       // pan sideways and up
};

// Owns the main 3D camera and the camera of scene-space interface. Keeps the picture's width on
// screens taller than the design ratio, places the camera at a fixed distance behind a follow
// point, optionally pans or turns it by dragging, scales the view on request, shakes, and turns
// floating objects to face the camera.
class CameraMgr : public Tandem::ZrSceneSingleton<CameraMgr> {
public:
    // Scene settings.
    CtrlMode mCtrlMode = CtrlMode::None;
    Platform::Handle<Platform::Camera> mCamera;           // main camera
    Platform::Handle<Platform::Camera> mSceneUICamera;    // scene-space interface; may be absent
    Platform::Handle<Platform::Transform> mCameraFollow;  // the point looked at
    bool mIsFixedWidth = true;                            // widen the view on taller screens
    bool mOrthographic = false;                           // orthographic projection
    float mOrthographicSize = 8.f;                        // current orthographic size
    float mFieldOfView = 60.f;                            // current vertical field of view, degrees
    float mStandardRatio = 1.778667f;                     // design height / width
    Platform::Vector3 mCameraTargetPos;  // follow point's local position (kept up to date)
    float mCameraDis = 10.f;             // distance from the follow point (kept up to date)
    Platform::Vector3 mCameraEuler;      // camera rotation, Euler degrees (kept up to date)
    Platform::Vector3 CameraLowest;      // pan bounds of the follow point's local position
    Platform::Vector3 CameraHighest;
    float mMoveSensitive = 10.f;     // pan sensitivity
    float mRotateSensitive = 180.f;  // degrees per screen width
    float mDampTime = 0.05f;         // smoothing time of the pan's coasting
    float mFollowDelay = 0.1f;       // smoothing time of following in the pan modes

    // State.
    Platform::Vector3 CameraBornPos;  // follow point's start position
    float mCameraBornDis = 0.f;       // start distance
    float mCameraScale = 1.f;         // last scene scale asked for
    float mCameraBaseDis = 0.f;       // base distance; actual = base × mCameraDisScale
    float mCameraDisScale = 1.f;
    float mCameraBaseOrth = 8.f;  // base orthographic size; actual = base × mCameraOrthScale
    float mCameraOrthScale = 1.f;
    float mCameraBaseFov = 60.f;  // base field of view
    float mLastRatio = 0.f;       // last screen ratio applied
    bool IsClosest = false;       // the follow point is > 6 below its upper bound

    void Init();
    void LogicUpdate();

    // Turns `obj` to face the way the camera faces, sharing its up direction.
    void LookCamera(Platform::Transform& obj) const;
    void ScaleScene(float multi);
    void ScaleByOrth(float multi);
    void ScaleByDis(float multi);
    void ForceSetDis(float dis);
    void SetCameraFollow(Platform::Transform* node);
    void Shake(float secs, float strength);
    void ResetPos();
    Platform::Vector3 ScreenToWorldPoint(float x, float y) const;
    // Applies the screen ratio: a taller screen gets a taller view of the same width.
    void RefreshRatio(bool force);

    Platform::Camera* Camera() const { return mCamera.Get(); }
    Platform::Camera* SceneUICamera() const { return mSceneUICamera.Get(); }
    Platform::Transform* mCameraTrans() const;

    void OnDestroy() override;

private:
    void FixCamera();
    void SetProjection(bool orthographic, float orthographicSize, float fieldOfView);
    void FollowUpdate();
    void RotationUpdate();
    void PanUpdate();
    void MoveFollow(float dx, float dy);
    void StepFollow(float dt);
    bool IsPanMode() const;

    Platform::Vector3 mMoveDir;         // pan direction, unit or zero
    float mMoveSpeed = 0.f;             // pan speed
    float mMoveSpeedVelocity = 0.f;     // its damping memory
    bool mAutoMove = false;             // coasting after a release
    Platform::Vector2 mLastMousePos;    // pointer at the last pan or turn step
    Platform::Vector3 mFollowVelocity;  // the follow damping's memory
    Platform::RoutineHandle mRatioRoutine;
    // The camera's Euler angles as last worked out, and the rotation they are of: the camera
    // seldom turns, and the angles are read every frame.
    bool mEulerKnown = false;
    Platform::Quaternion mEulerOf;
    Platform::Vector3 mEulerOfValue;
};

}  // namespace Pylon
