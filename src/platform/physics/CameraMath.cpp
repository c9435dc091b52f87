/*
 * Builds a camera's matrices and maps between screen and world, computing everything from the
 * parameters passed in. WorldToScreenPoint applies projection and view, ScreenPointToRay goes back
 * through their inverse, and ScreenToWorldPoint walks along that ray. Both point mappings measure
 * screen z as depth along the camera's forward axis, so the output of one fits as input of the
 * other.
 */
#include "platform/physics/CameraMath.h"

#include <cmath>

namespace Platform {

namespace {

constexpr float kMinClipW = 1e-7f;

// Viewport with a usable size; a degenerate one is taken as one pixel.
Viewport Usable(const Viewport& v) {
    Viewport out = v;
    // The negated test also catches NaN, which keeps later divisions by the size defined.
    if (!(out.mWidth > 0.f)) out.mWidth = 1.f;
    if (!(out.mHeight > 0.f)) out.mHeight = 1.f;
    return out;
}

}  // namespace

float CameraMath::Aspect(const CameraParams& camera) {
    Viewport v = Usable(camera.mViewport);
    return v.mWidth / v.mHeight;
}

Vector3 CameraMath::Forward(const CameraParams& camera) {
    return camera.mRotation * Vector3::Forward();
}

Matrix4 CameraMath::ViewMatrix(const CameraParams& camera) {
    return Matrix4::View(camera.mPosition, camera.mRotation);
}

Matrix4 CameraMath::ProjectionMatrix(const CameraParams& camera) {
    float aspect = Aspect(camera);
    if (camera.mOrthographic) {
        return Matrix4::Orthographic(camera.mOrthographicSize, aspect, camera.mNearClip,
                                     camera.mFarClip);
    }
    return Matrix4::Perspective(camera.mFieldOfView, aspect, camera.mNearClip, camera.mFarClip);
}

Matrix4 CameraMath::ViewProjectionMatrix(const CameraParams& camera) {
    return ProjectionMatrix(camera) * ViewMatrix(camera);
}

Ray CameraMath::ScreenPointToRay(const CameraParams& camera, Vector2 screen) {
    Viewport v = Usable(camera.mViewport);
    // Maps the viewport to -1..1: x 600 in a viewport 800 wide starting at 0 gives 0.75 * 2 - 1 =
    // 0.5.
    float nx = (screen.x - v.mX) / v.mWidth * 2.f - 1.f;
    float ny = (screen.y - v.mY) / v.mHeight * 2.f - 1.f;
    Matrix4 inverse = ViewProjectionMatrix(camera).Inverse();
    // The near plane (depth -1) and the middle of the depth range (0) are both well inside the
    // precision of single floats; the far plane is not.
    Vector3 nearPoint = inverse.MultiplyPoint({nx, ny, -1.f});
    Vector3 midPoint = inverse.MultiplyPoint({nx, ny, 0.f});
    return Ray(nearPoint, midPoint - nearPoint);
}

Vector3 CameraMath::WorldToScreenPoint(const CameraParams& camera, Vector3 world) {
    Viewport v = Usable(camera.mViewport);
    Matrix4 m = ViewProjectionMatrix(camera);
    float cx = m.At(0, 0) * world.x + m.At(0, 1) * world.y + m.At(0, 2) * world.z + m.At(0, 3);
    float cy = m.At(1, 0) * world.x + m.At(1, 1) * world.y + m.At(1, 2) * world.z + m.At(1, 3);
    float cw = m.At(3, 0) * world.x + m.At(3, 1) * world.y + m.At(3, 2) * world.z + m.At(3, 3);
    // In a perspective view w nears zero in the plane through the camera. Keeping it off zero
    // avoids a division by zero, and keeping its sign leaves the point on its own side.
    if (std::fabs(cw) < kMinClipW) cw = cw < 0.f ? -kMinClipW : kMinClipW;
    // Depth is in world units, not clip depth, and turns negative behind the camera.
    float depth = Vector3::Dot(world - camera.mPosition, Forward(camera));
    return {v.mX + (cx / cw + 1.f) * 0.5f * v.mWidth, v.mY + (cy / cw + 1.f) * 0.5f * v.mHeight,
            depth};
}

Vector3 CameraMath::ScreenToWorldPoint(const CameraParams& camera, Vector3 screen) {
    Ray ray = ScreenPointToRay(camera, {screen.x, screen.y});
    Vector3 forward = Forward(camera);
    float along = Vector3::Dot(ray.mDirection, forward);
    if (along <= 0.f) return ray.mOrigin;  // only with a broken projection
    float originDepth = Vector3::Dot(ray.mOrigin - camera.mPosition, forward);
    // Converts depth into a ray parameter. For depth 10, a ray starting at depth 0.5 and gaining
    // 0.8 per unit needs 9.5 / 0.8 = 11.875.
    return ray.GetPoint((screen.z - originDepth) / along);
}

}  // namespace Platform
