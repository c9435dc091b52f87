/*
 * Keeps the enabled projectors in one shared list and describes each one's volume as a camera's
 * projection, so that CameraMath can build the matrix for it. The checked setters hand a new lens
 * value to LensCheck together with the current one, and the current one stays when the check
 * refuses.
 */
#include "platform/scene3d/Projector.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/scene3d/LensCheck.h"

namespace Platform {
namespace {

std::vector<Projector*>& Registry() {
    static std::vector<Projector*> projectors;
    return projectors;
}

}  // namespace

void Projector::SetOrthographicSize(float size) {
    if (LensCheck::Positive("Projector", "orthographic size", size, mOrthographicSize))
        mOrthographicSize = size;
}

void Projector::SetFieldOfView(float degrees) {
    if (LensCheck::FieldOfView("Projector", degrees, mFieldOfView)) mFieldOfView = degrees;
}

void Projector::SetAspectRatio(float aspect) {
    if (LensCheck::Positive("Projector", "aspect ratio", aspect, mAspectRatio))
        mAspectRatio = aspect;
}

// Both planes change together or not at all, so a refused pair never leaves a new near plane
// beside an old far one.
void Projector::SetClipPlanes(float nearClip, float farClip) {
    if (!LensCheck::ClipPlanes("Projector", nearClip, farClip, mNearClip, mFarClip)) return;
    mNearClip = nearClip;
    mFarClip = farClip;
}

CameraParams Projector::Params() const {
    CameraParams p;
    p.mPosition = transform().Position();
    p.mRotation = transform().Rotation();
    p.mOrthographic = mOrthographic;
    p.mFieldOfView = mFieldOfView;
    p.mOrthographicSize = mOrthographicSize;
    p.mNearClip = mNearClip;
    p.mFarClip = mFarClip;
    // The viewport carries only the ratio: an aspect of 1.5 becomes 1.5 wide by 1 high.
    p.mViewport.mWidth = mAspectRatio;
    p.mViewport.mHeight = 1.f;
    return p;
}

Matrix4 Projector::ViewProjection() const {
    return CameraMath::ViewProjectionMatrix(Params());
}

const std::vector<Projector*>& Projector::All() {
    return Registry();
}

void Projector::OnEnable() {
    Registry().push_back(this);
}

void Projector::OnDisable() {
    auto& r = Registry();
    // Closes the gap without reordering the others; does nothing when this projector is not
    // listed.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace Platform
