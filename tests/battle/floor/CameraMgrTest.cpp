/*
 * Checks that each LogicUpdate of the camera manager copies the camera's present angles into
 * mCameraEuler, also when something else has turned the camera.
 */
#include <gtest/gtest.h>

#include "battle/floor/CameraMgr.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "support/FightWorld.h"

namespace {

using Platform::Vector3;
using Pylon::CameraMgr;

class CameraMgrTest : public PylonTest::FightWorld {};

TEST_F(CameraMgrTest, TheNotedAnglesFollowTheCameraEveryTimeItTurns) {
    CameraMgr* mgr = CameraMgr::Instance();
    Platform::Transform& cam = mgr->Camera()->transform();
    mgr->LogicUpdate();
    EXPECT_EQ(mgr->mCameraEuler, cam.EulerAngles());

    // Turned from outside, turned back, and turned again: each frame notes the angles it has.
    for (const Vector3 angles : {Vector3(40, 15, 0), Vector3(40, 0, 0), Vector3(40, 15, 0)}) {
        cam.SetEulerAngles(angles);
        mgr->LogicUpdate();
        EXPECT_EQ(mgr->mCameraEuler, cam.EulerAngles());
        // The noted value must equal what the transform reports; the angles asked for get a
        // tolerance, since the transform may round them.
        EXPECT_NEAR(mgr->mCameraEuler.x, angles.x, 1e-3);
        EXPECT_NEAR(mgr->mCameraEuler.y, angles.y, 1e-3);
    }
}

}  // namespace
