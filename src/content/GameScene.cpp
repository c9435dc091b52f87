/*
 * Creates the fixed objects of the game scene in code and gives the camera manager what it needs
 * to drive them. The cameras and the follow point are made first, because the manager is then
 * handed pointers to them along with the starting framing. The light and the drag input stand on
 * their own.
 */
#include "content/GameScene.h"

#include "battle/floor/CameraMgr.h"
#include "battle/floor/UserDrag.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"

namespace Pylon {

using Platform::GameObject;
using Platform::Vector3;

void GameScene::Build() {
    GameObject* follow = GameObject::Create("CameraFollow");
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag(Platform::Camera::kMainCameraTag);
    auto* camera = main->AddComponent<Platform::Camera>();
    // As a child of the main camera, the interface camera moves and turns with it and needs no
    // pose of its own.
    GameObject* ui = GameObject::Create("SceneUICamera", &main->transform());
    auto* uiCamera = ui->AddComponent<Platform::Camera>();
    uiCamera->SetDepth(1.f);
    uiCamera->SetClearFlags(Platform::CameraClearFlags::DepthOnly);
    uiCamera->SetCullingMask(0);

    CameraMgr* mgr = CameraMgr::Instance();
    mgr->mCamera = camera;
    mgr->mSceneUICamera = uiCamera;
    mgr->mCameraFollow = &follow->transform();
    mgr->mOrthographic = false;
    mgr->mFieldOfView = kFieldOfView;
    mgr->mCameraTargetPos = Vector3(0, 0, 1.5f);
    mgr->mCameraDis = kCameraDistance;
    mgr->mCameraEuler = Vector3(kCameraPitch, 0, 0);
    // Both corners have y 0, so the range is flat; the starting target (0, 0, 1.5) lies inside it.
    mgr->CameraLowest = Vector3(-5, 0, -5);
    mgr->CameraHighest = Vector3(5, 0, 8);

    GameObject* light = GameObject::Create("Directional Light");
    light->AddComponent<Platform::Light>();
    // EnsureShadowRig in ArenaTemplates.cpp reads the current light's direction once, when the
    // first arena is built, so the light has to be turned before that.
    light->transform().SetEulerAngles(Vector3(50, -30, 0));

    GameObject::Create("UserDrag")->AddComponent<UserDrag>();
}

}  // namespace Pylon
