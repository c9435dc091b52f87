/*
 * Checks the camera projection in both directions: world point to screen, and screen point back to
 * a world point or a ray. Screen x grows to the right and y upward from the viewport's corner, and
 * the third screen component is the depth along the camera's forward axis. The first tests compare
 * against hand-computed positions, the round trip then combines both directions over several
 * poses, and the last two cover the quaternions that orient the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/physics/CameraMath.h"

using namespace Platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Gives an aspect of 1080 / 1920 = 0.5625. The orthographic size 8 is half the visible height, so
// half the width is 8 * 0.5625 = 4.5, the number the orthographic test uses.
CameraParams Portrait(bool orthographic) {
    CameraParams c;
    c.mOrthographic = orthographic;
    c.mFieldOfView = 60.f;
    c.mOrthographicSize = 8.f;
    c.mViewport = {0.f, 0.f, 1080.f, 1920.f};
    return c;
}

// Distance from a point to the line of a ray, and how far along the ray its foot is.
float OffRay(const Ray& ray, Vector3 p, float& along) {
    // The dot product is a distance only if the ray direction has unit length. It turns negative
    // for a point behind the ray's origin.
    along = Vector3::Dot(p - ray.mOrigin, ray.mDirection);
    return (p - ray.GetPoint(along)).Length();
}

}  // namespace

TEST(CameraMathTest, PerspectiveEdgesLandOnTheScreenEdges) {
    CameraParams c = Portrait(false);
    const float aspect = 1080.f / 1920.f;
    // Half of the 60 degree vertical field of view. At depth d the view reaches d * t above the
    // centre and d * t * aspect to the side.
    const float t = std::tan(30.f * kDeg2Rad);
    EXPECT_FLOAT_EQ(CameraMath::Aspect(c), aspect);
    for (float d : {1.f, 5.f, 50.f}) {
        SCOPED_TRACE(d);
        struct Point {
            Vector3 world;
            Vector3 screen;
        };
        // +x is screen right and +y screen up for a camera looking along +z.
        const Point points[] = {
            {{0.f, 0.f, d}, {540.f, 960.f, d}},
            {{0.f, d * t, d}, {540.f, 1920.f, d}},
            {{0.f, -d * t, d}, {540.f, 0.f, d}},
            {{d * t * aspect, 0.f, d}, {1080.f, 960.f, d}},
            {{-d * t * aspect * 0.5f, d * t * 0.5f, d}, {270.f, 1440.f, d}},
        };
        // The last point lies half way to the left and top edges: 540 - 270 = 270 and 960 + 480 =
        // 1440. The results do not change with d because the world offsets grow with it.
        for (const Point& p : points) {
            ExpectNear(CameraMath::WorldToScreenPoint(c, p.world), p.screen, 0.01f);
            // The allowed error grows with d, since the same small screen error covers more world
            // space further out.
            ExpectNear(CameraMath::ScreenToWorldPoint(c, p.screen), p.world, 1e-3f * d);
        }
    }
}

TEST(CameraMathTest, OrthographicEdgesDoNotDependOnDepth) {
    CameraParams c = Portrait(true);
    // A position away from the origin shows that points are taken relative to the camera.
    c.mPosition = {1.f, 2.f, 3.f};
    for (float d : {0.5f, 10.f, 200.f}) {
        SCOPED_TRACE(d);
        // The offset 4.5, 8 is the top right corner at any depth, because nothing shrinks with
        // distance here.
        ExpectNear(CameraMath::WorldToScreenPoint(c, c.mPosition + Vector3{4.5f, 8.f, d}),
                   {1080.f, 1920.f, d}, 0.01f);
        ExpectNear(CameraMath::WorldToScreenPoint(c, c.mPosition + Vector3{-4.5f, 0.f, d}),
                   {0.f, 960.f, d}, 0.01f);
    }
    // Every ray runs along the forward axis and starts on the near plane.
    for (Vector2 s : {Vector2{0.f, 0.f}, Vector2{540.f, 960.f}, Vector2{1000.f, 100.f}}) {
        Ray ray = CameraMath::ScreenPointToRay(c, s);
        ExpectNear(ray.mDirection, {0.f, 0.f, 1.f}, 1e-5f);
        EXPECT_NEAR(ray.mOrigin.z - c.mPosition.z, c.mNearClip, 1e-4f);
        // Maps 0..1080 pixels to -1..1 and scales by the half width: x = 1000 gives 0.852 * 4.5,
        // about 3.83 to the right.
        EXPECT_NEAR(ray.mOrigin.x - c.mPosition.x, (s.x / 1080.f * 2.f - 1.f) * 4.5f, 1e-4f);
        EXPECT_NEAR(ray.mOrigin.y - c.mPosition.y, (s.y / 1920.f * 2.f - 1.f) * 8.f, 1e-4f);
    }
}

TEST(CameraMathTest, TurnedCameraSeesItsRightAndUp) {
    // Yaw 90: the camera looks along +x, its right is -z and its up +y.
    CameraParams c = Portrait(false);
    c.mRotation = Quaternion::Euler(0.f, 90.f, 0.f);
    const float t = std::tan(30.f * kDeg2Rad);
    const float aspect = 1080.f / 1920.f;
    // Depth is 10 along +x and z = -2 lies 2 to the right. With t near 0.577 this lands at about x
    // = 872.6 and y = 1126.3.
    Vector3 s = CameraMath::WorldToScreenPoint(c, {10.f, 1.f, -2.f});
    EXPECT_NEAR(s.x, 540.f + (2.f / 10.f) / (t * aspect) * 540.f, 0.01f);
    EXPECT_NEAR(s.y, 960.f + (1.f / 10.f) / t * 960.f, 0.01f);
    EXPECT_NEAR(s.z, 10.f, 1e-4f);
    // Behind the camera the depth turns negative.
    EXPECT_LT(CameraMath::WorldToScreenPoint(c, {-3.f, 0.f, 0.f}).z, 0.f);

    // Pitch 90 looks straight down; screen up is then world +z.
    c.mRotation = Quaternion::Euler(90.f, 0.f, 0.f);
    c.mPosition = {0.f, 10.f, 0.f};
    // From height 10 the floor is at depth 10, and a step along world +z must appear above the
    // screen centre.
    Vector3 ahead = CameraMath::WorldToScreenPoint(c, {0.f, 0.f, 1.f});
    EXPECT_NEAR(ahead.x, 540.f, 0.01f);
    EXPECT_GT(ahead.y, 960.f);
    EXPECT_NEAR(ahead.z, 10.f, 1e-4f);
}

TEST(CameraMathTest, ViewportOffsetMovesTheCentre) {
    CameraParams c = Portrait(false);
    // The centre is the corner plus half the size: 100 + 400 = 500 and 50 + 300 = 350.
    c.mViewport = {100.f, 50.f, 800.f, 600.f};
    ExpectNear(CameraMath::WorldToScreenPoint(c, {0.f, 0.f, 7.f}), {500.f, 350.f, 7.f}, 0.01f);
    Ray ray = CameraMath::ScreenPointToRay(c, {500.f, 350.f});
    ExpectNear(ray.mDirection, {0.f, 0.f, 1.f}, 1e-5f);
}

TEST(CameraMathTest, ScreenRaysAndWorldPointsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Quaternion rotation;
        Viewport viewport;
    };
    const Case cases[] = {
        {"perspective, looking down at the floor",
         false,
         {0.f, 12.f, -9.f},
         Quaternion::Euler(50.f, 0.f, 0.f),
         {0.f, 0.f, 1080.f, 2400.f}},
        {"perspective, turned and rolled",
         false,
         {3.f, -2.f, 8.f},
         Quaternion::Euler(-10.f, 200.f, 5.f),
         {0.f, 0.f, 1280.f, 720.f}},
        {"orthographic, turned",
         true,
         {-4.f, 6.f, 1.f},
         Quaternion::Euler(30.f, 45.f, 0.f),
         {0.f, 0.f, 1080.f, 1920.f}},
        {"orthographic, straight down, offset viewport",
         true,
         {0.f, 20.f, 0.f},
         Quaternion::Euler(90.f, 0.f, 0.f),
         {40.f, 80.f, 640.f, 480.f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CameraParams c;
        // The field of view, orthographic size and near clip stay at the CameraParams defaults, so
        // the checks below compare the functions with each other instead of with fixed positions.
        c.mOrthographic = k.orthographic;
        c.mPosition = k.position;
        c.mRotation = k.rotation;
        c.mViewport = k.viewport;
        Vector3 forward = CameraMath::Forward(c);
        // A 5 by 5 grid that includes the viewport borders: step 0 is the left or bottom edge,
        // step 4 the right or top one.
        for (int i = 0; i <= 4; ++i) {
            for (int j = 0; j <= 4; ++j) {
                Vector2 s{k.viewport.mX + k.viewport.mWidth * i / 4.f,
                          k.viewport.mY + k.viewport.mHeight * j / 4.f};
                SCOPED_TRACE(std::to_string(s.x) + ", " + std::to_string(s.y));
                Ray ray = CameraMath::ScreenPointToRay(c, s);
                EXPECT_NEAR(ray.mDirection.Length(), 1.f, 1e-5f);
                // The ray starts on the near plane, not at the camera, so the origin's forward
                // distance has to equal the near clip even for slanted rays.
                EXPECT_NEAR(Vector3::Dot(ray.mOrigin - c.mPosition, forward), c.mNearClip, 1e-3f);
                for (float depth : {0.5f, 3.f, 40.f}) {
                    Vector3 world = CameraMath::ScreenToWorldPoint(c, {s.x, s.y, depth});
                    // Depth is measured along the forward axis and not along the ray. Towards the
                    // corners of a perspective view the straight distance from the camera is
                    // longer.
                    EXPECT_NEAR(Vector3::Dot(world - c.mPosition, forward), depth, 1e-3f * depth);
                    ExpectNear(CameraMath::WorldToScreenPoint(c, world), {s.x, s.y, depth}, 0.05f);
                    float along = 0.f;
                    EXPECT_LT(OffRay(ray, world, along), 1e-3f * depth);
                    // Needs the default near clip to stay below 0.5, the smallest depth used;
                    // otherwise the point would lie behind the ray's start.
                    EXPECT_GT(along, 0.f);
                }
            }
        }
    }
}

TEST(CameraMathTest, LookRotationGivesAProperCameraEvenAlongItsUp) {
    struct Case {
        const char* name;
        Vector3 forward;
        Vector3 up;
    };
    // In the last three rows forward and up are parallel or opposite, so their cross product is
    // zero and LookRotation has to find a right axis another way.
    const Case cases[] = {
        {"level", {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}},
        {"down at an angle", {0.f, -1.f, 1.f}, {0.f, 1.f, 0.f}},
        {"straight down", {0.f, -1.f, 0.f}, {0.f, 1.f, 0.f}},
        {"along a sideways up", {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {"along a slanted up", {1.f, 1.f, 0.f}, {1.f, 1.f, 0.f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Quaternion q = Quaternion::LookRotation(k.forward, k.up);
        float norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        EXPECT_NEAR(norm, 1.f, 1e-5f);
        // Some forwards are not unit vectors, {1, 1, 0} for one, while the rotated axis is.
        Vector3 f = k.forward.Normalized();
        ExpectNear(q * Vector3::Forward(), f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Up(), f), 0.f, 1e-5f);

        CameraParams c = Portrait(false);
        c.mPosition = {1.f, 2.f, 3.f};
        c.mRotation = q;
        // A point 6 units straight ahead projects to the centre whatever roll was picked for the
        // parallel cases.
        ExpectNear(CameraMath::WorldToScreenPoint(c, c.mPosition + f * 6.f), {540.f, 960.f, 6.f},
                   0.01f);
    }
}

// Euler angles are the y * x * z product of turns about the world axes, to the bit: a
// run with the same seed must give the same results.
TEST(CameraMathTest, EulerIsTheProductOfAxisTurnsToTheBit) {
    const Vector3 cases[] = {{0, 0, 0},          {90, 0, 0},      {0, -90, 0},
                             {0, 0, 180},        {-35, 12, 0.5f}, {720, -1e-3f, 3},
                             {-0.f, -0.f, -0.f}, {-130, 45, -60}};
    for (Vector3 deg : cases) {
        // The rightmost factor turns first: z, then x, then y. Floating-point products depend on
        // the order of the operations, so a rearranged formula could differ in the last bit.
        const Quaternion expected = Quaternion::AngleAxis(deg.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(deg.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(deg.z, Vector3::Forward());
        const Quaternion q = Quaternion::Euler(deg);
        SCOPED_TRACE(testing::Message() << deg.x << " " << deg.y << " " << deg.z);
        for (auto [got, want] : {std::pair{q.x, expected.x}, std::pair{q.y, expected.y},
                                 std::pair{q.z, expected.z}, std::pair{q.w, expected.w}}) {
            // Negative zero equals zero under ==, so the sign is compared separately; the row of
            // -0 angles relies on this.
            EXPECT_EQ(std::signbit(got), std::signbit(want));
            EXPECT_EQ(got, want);
        }
    }
}
