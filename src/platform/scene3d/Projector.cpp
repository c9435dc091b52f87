#include "platform/scene3d/Projector.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Transform.h"

namespace Platform {
namespace {

std::vector<Projector*>& Registry() {
    static std::vector<Projector*> projectors;
    return projectors;
}

}  // namespace

void Projector::SetOrthographicSize(float size) {
    if (!std::isfinite(size) || size <= 0.f) {
        Log::Warning("Projector: orthographic size {0} must be above 0; keeping {1}", size,
                     mOrthographicSize);
        return;
    }
    mOrthographicSize = size;
}

void Projector::SetFieldOfView(float degrees) {
    if (!std::isfinite(degrees) || degrees < 1.f || degrees > 179.f) {
        Log::Warning("Projector: field of view {0} out of range 1..179; keeping {1}", degrees,
                     mFieldOfView);
        return;
    }
    mFieldOfView = degrees;
}

void Projector::SetAspectRatio(float aspect) {
    if (!std::isfinite(aspect) || aspect <= 0.f) {
        Log::Warning("Projector: aspect ratio {0} must be above 0; keeping {1}", aspect,
                     mAspectRatio);
        return;
    }
    mAspectRatio = aspect;
}

void Projector::SetClipPlanes(float nearClip, float farClip) {
    if (!(nearClip > 0.f) || !(farClip > nearClip) || !std::isfinite(farClip)) {
        Log::Warning("Projector: clip planes {0}..{1} refused; keeping {2}..{3}", nearClip, farClip,
                     mNearClip, mFarClip);
        return;
    }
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
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace Platform
