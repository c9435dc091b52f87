/*
 * Holds a camera's settings and turns them into matrices, rays and points through CameraMath.
 * OnEnable and OnDisable maintain the registry that Main and AllCameras search. Params gathers the
 * transform, lens and viewport afresh on each call, so the projection methods follow a moved
 * object, a resized screen or a new target with nothing to invalidate.
 */
#include "platform/scene3d/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/scene3d/CommandBuffer.h"
#include "platform/scene3d/LensCheck.h"
#include "platform/scene3d/RenderTexture.h"

namespace Platform {
namespace {

// Enabled cameras in enabling order.
std::vector<Camera*>& Registry() {
    // The pointers are not owned; a camera has to leave through OnDisable before it is freed, or
    // the searches would read a dead object.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (c->IsPendingDestroy() || !c->IsActiveAndEnabled()) continue;
        // The tag wins over enabling order and, unlike the fallback below, also over having a
        // target texture.
        if (c->gameObject().Tag() == kMainCameraTag) return c;
        // A camera drawing into a texture (a shadow, a window's models) is nobody's view.
        if (!first && !c->mTarget) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : Registry()) {
        if (!c->IsPendingDestroy() && c->IsActiveAndEnabled()) cameras.push_back(c);
    }
    // Stable, to keep enabling order among equal depths: A, B, C with depths 1, 0, 0 come out as
    // B, C, A.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->mDepth < b->mDepth; });
    return cameras;
}

void Camera::SetFieldOfView(float degrees) {
    if (LensCheck::FieldOfView("Camera", degrees, mFieldOfView)) mFieldOfView = degrees;
}

void Camera::SetOrthographicSize(float size) {
    if (LensCheck::Positive("Camera", "orthographic size", size, mOrthographicSize))
        mOrthographicSize = size;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    // The planes are checked and stored as a pair, so a refused call leaves both as they were.
    if (!LensCheck::ClipPlanes("Camera", nearClip, farClip, mNearClip, mFarClip)) return;
    mNearClip = nearClip;
    mFarClip = farClip;
}

Viewport Camera::PixelViewport() const {
    Viewport v;
    v.mWidth = static_cast<float>(mTarget ? mTarget->Width() : Screen::Width());
    v.mHeight = static_cast<float>(mTarget ? mTarget->Height() : Screen::Height());
    return v;
}

void Camera::SetReplacementShader(const Shader* shader, std::string tag) {
    mReplacement = shader;
    mReplacementTag = std::move(tag);
}

void Camera::ResetReplacementShader() {
    mReplacement = nullptr;
    mReplacementTag.clear();
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    // Keeps null out of the lists. A buffer added twice is listed twice, and RemoveCommandBuffer
    // takes out both entries.
    if (!buffer) return;
    mCommands[static_cast<int>(event)].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    auto& list = mCommands[static_cast<int>(event)];
    list.erase(std::remove(list.begin(), list.end(), buffer), list.end());
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    mCommands[static_cast<int>(event)].clear();
}

const std::vector<std::shared_ptr<CommandBuffer>>& Camera::GetCommandBuffers(
    CameraEvent event) const {
    return mCommands[static_cast<int>(event)];
}

int Camera::CommandBufferCount() const {
    // Covers the two CameraEvent values; another event needs a larger mCommands and another term
    // here.
    return static_cast<int>(mCommands[0].size() + mCommands[1].size());
}

float Camera::Aspect() const {
    return CameraMath::Aspect(Params());
}

CameraParams Camera::Params() const {
    CameraParams p;
    p.mPosition = transform().Position();
    p.mRotation = transform().Rotation();
    p.mOrthographic = mOrthographic;
    p.mFieldOfView = mFieldOfView;
    p.mOrthographicSize = mOrthographicSize;
    p.mNearClip = mNearClip;
    p.mFarClip = mFarClip;
    p.mViewport = PixelViewport();
    return p;
}

Matrix4 Camera::ViewProjection() const {
    return CameraMath::ViewProjectionMatrix(Params());
}

Matrix4 Camera::WorldToFrameMatrix() const {
    const Viewport v = PixelViewport();
    // NDC (-1..1) to the viewport's pixels.
    Matrix4 toPixels;
    // Scale by half the size, then shift by half: at width 540 and mX 0, NDC -1 lands on 0 and 1
    // on 540. The shift sits in the w column, so it still holds after the division by w.
    toPixels.At(0, 0) = v.mWidth * 0.5f;
    toPixels.At(1, 1) = v.mHeight * 0.5f;
    toPixels.At(0, 3) = v.mX + v.mWidth * 0.5f;
    toPixels.At(1, 3) = v.mY + v.mHeight * 0.5f;
    return toPixels * ViewProjection();
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return CameraMath::ScreenPointToRay(Params(), screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return CameraMath::WorldToScreenPoint(Params(), world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return CameraMath::ScreenToWorldPoint(Params(), screen);
}

void Camera::OnEnable() {
    // Goes to the end, so a camera that is disabled and enabled again draws after others of equal
    // depth.
    Registry().push_back(this);
}

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace Platform
