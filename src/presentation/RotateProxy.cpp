/*
 * Adds speed times the frame's time to its own angles and writes them to the transform.
 */
#include "presentation/RotateProxy.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace Tandem {
namespace {

// The sign is kept: 370 becomes 10, -370 becomes -10.
float Wrap(float degrees) {
    return std::fmod(degrees, 360.f);
}

}  // namespace

void RotateProxy::Start() {
    mAngles = transform().LocalEulerAngles();
}

void RotateProxy::Update() {
    mAngles += speed * Platform::Time::DeltaTime();
    mAngles = {Wrap(mAngles.x), Wrap(mAngles.y), Wrap(mAngles.z)};
    transform().SetLocalEulerAngles(mAngles);
}

}  // namespace Tandem
