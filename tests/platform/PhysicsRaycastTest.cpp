/*
 * Checks ray casting from single shapes up to picking through a camera. The first test drives the
 * RayGeometry functions through a table of rays, and the second does the same for Plane. The later
 * tests fill a PhysicsWorld with static bodies and query it with Raycast and RaycastAll, covering
 * layer masks, distance limits, and bodies that move, turn or are destroyed. The last one turns a
 * world point into a screen point and back into a ray, then expects that ray to hit the slot it
 * came from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/CameraMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Plane.h"
#include "platform/physics/RayGeometry.h"

using namespace Platform;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Compares component by component, so the tolerance bounds each axis and not the length of the
// difference. A failure is reported at a line in this helper, which is why the table loops set
// SCOPED_TRACE to name the case.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

enum class Solid { Sphere, Cylinder, Box };

struct SolidCase {
    const char* name;
    Solid solid;
    Ray ray;
    bool hits;
    float distance;  // when it hits
    Vector3 normal;  // when it hits
};

// Every solid sits at (0, 1, 0): sphere radius 1; cylinder radius 1 and height 2 (y 0..2);
// box 2 x 2 x 2 turned 45 degrees about y.
bool Cast(const SolidCase& c, RayEntry& entry) {
    const Vector3 center{0.f, 1.f, 0.f};
    switch (c.solid) {
        case Solid::Sphere:
            return RayGeometry::Sphere(c.ray, center, 1.f, entry);
        case Solid::Cylinder:
            // The cylinder takes its radius and then its full height, while the box below takes
            // half extents: {1, 1, 1} makes the 2 x 2 x 2 box.
            return RayGeometry::VerticalCylinder(c.ray, center, 1.f, 2.f, entry);
        case Solid::Box:
            return RayGeometry::Box(c.ray, center, Quaternion::Euler(0.f, 45.f, 0.f),
                                    {1.f, 1.f, 1.f}, entry);
    }
    return false;
}

}  // namespace

TEST(PhysicsRaycastTest, RaysEnterSolidsFromOutsideOnly) {
    // Distance from the turned box's centre to its vertical edges, about 1.414. Seen from above
    // the box is the diamond |x| + |z| <= diag.
    const float diag = std::sqrt(2.f);
    // Size of the x and z parts of a unit normal on a side face turned 45 degrees.
    const float s = std::sqrt(0.5f);
    // Distances are in world units along a normalized direction. The slanted cylinder ray falls 3
    // while moving 3 sideways, reaching the top cap at (0, 2, 0) after 3 * sqrt(2); it passes x =
    // -1 at y = 3, still above the wall. The turned box is met at z = 0.3 where x = -(diag - 0.3),
    // so the distance is 5 - diag + 0.3 = 5.3 - diag. At z = 1.5 the ray passes outside the edge
    // at 1.414.
    const SolidCase cases[] = {
        {"sphere from the side", Solid::Sphere, Ray({-5, 1, 0}, {1, 0, 0}), true, 4.f, {-1, 0, 0}},
        {"sphere from above", Solid::Sphere, Ray({0, 10, 0}, {0, -1, 0}), true, 8.f, {0, 1, 0}},
        {"sphere grazed past", Solid::Sphere, Ray({-5, 2.01f, 0}, {1, 0, 0}), false, 0, {}},
        {"sphere behind the origin", Solid::Sphere, Ray({5, 1, 0}, {1, 0, 0}), false, 0, {}},
        {"origin inside the sphere", Solid::Sphere, Ray({0, 1, 0}, {1, 0, 0}), false, 0, {}},
        {"cylinder wall", Solid::Cylinder, Ray({0, 1.5f, -5}, {0, 0, 1}), true, 4.f, {0, 0, -1}},
        {"cylinder top cap", Solid::Cylinder, Ray({0.5f, 9, 0}, {0, -1, 0}), true, 7.f, {0, 1, 0}},
        {"cylinder bottom cap",
         Solid::Cylinder,
         Ray({0, -3, 0.9f}, {0, 1, 0}),
         true,
         3.f,
         {0, -1, 0}},
        {"cylinder edge from a slant",
         Solid::Cylinder,
         Ray({-3, 5, 0}, Vector3{1, -1, 0}),
         true,
         3.f * diag,
         {0, 1, 0}},
        {"over the cylinder top", Solid::Cylinder, Ray({-5, 2.5f, 0}, {1, 0, 0}), false, 0, {}},
        {"vertical ray beside the cylinder",
         Solid::Cylinder,
         Ray({1.2f, 9, 0}, {0, -1, 0}),
         false,
         0,
         {}},
        {"origin inside the cylinder", Solid::Cylinder, Ray({0, 1, 0}, {0, 1, 0}), false, 0, {}},
        {"turned box face",
         Solid::Box,
         Ray({-5, 1, 0.3f}, {1, 0, 0}),
         true,
         5.3f - diag,
         {-s, 0, s}},
        {"turned box top", Solid::Box, Ray({0, 4, 0}, {0, -1, 0}), true, 2.f, {0, 1, 0}},
        {"turned box missed beside its corner",
         Solid::Box,
         Ray({-5, 1, 1.5f}, {1, 0, 0}),
         false,
         0,
         {}},
        {"origin inside the box", Solid::Box, Ray({0, 1, 0}, {0, 0, 1}), false, 0, {}},
        {"zero direction", Solid::Box, Ray({-5, 1, 0}, {0, 0, 0}), false, 0, {}},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        RayEntry entry;
        // A fatal check: a wrong hit result ends the test here, before entry is compared with
        // values that don't apply.
        ASSERT_EQ(Cast(c, entry), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(entry.mDistance, c.distance, 1e-4f);
        ExpectNear(entry.mNormal, c.normal, 1e-4f);
    }
}

TEST(PhysicsRaycastTest, PlaneRaycastReportsWhereAndWhichSide) {
    // The drag plane: normal down, distance 5, i.e. y = 5, positive side below it.
    Plane drag({0.f, -1.f, 0.f}, 5.f);
    // The signed distance is dot(normal, point) + 5: 5 at the origin and -1 at y = 6. A point
    // exactly on the plane gives 0 and does not count as the positive side.
    EXPECT_TRUE(drag.GetSide({0.f, 0.f, 0.f}));
    EXPECT_FALSE(drag.GetSide({0.f, 6.f, 0.f}));
    EXPECT_FALSE(drag.GetSide({0.f, 5.f, 0.f}));
    EXPECT_FLOAT_EQ(drag.GetDistanceToPoint({3.f, 2.f, 1.f}), 3.f);
    ExpectNear(drag.ClosestPointOnPlane({3.f, 2.f, 1.f}), {3.f, 5.f, 1.f}, 1e-6f);

    struct Case {
        const char* name;
        Ray ray;
        bool hits;
        float enter;
    };
    // The first direction has length 5, so each unit along the normalized ray descends 0.8, and
    // the 8 units from y = 13 to y = 5 take 10. A ray pointing away returns false but still
    // reports the negative distance: the plane lies 3 behind y = 8. Parallel and zero directions
    // report 0.
    const Case cases[] = {
        {"from above, slanted", Ray({0, 13, -4}, {0, -4, 3}), true, 10.f},
        {"from below", Ray({1, 0, 1}, {0, 1, 0}), true, 5.f},
        {"parallel", Ray({0, 0, 0}, {1, 0, 0}), false, 0.f},
        {"pointing away", Ray({0, 8, 0}, {0, 1, 0}), false, -3.f},
        {"zero direction", Ray({0, 8, 0}, {0, 0, 0}), false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A start value that no case expects, so a Raycast that left enter untouched on a miss
        // would fail the comparison below.
        float enter = 123.f;
        EXPECT_EQ(drag.Raycast(c.ray, enter), c.hits);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
        if (c.hits) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 5.f, 1e-5f);
        }
    }

    // Built through a point: the second drag plane z = -5 with its normal towards -z.
    Plane second({0.f, 0.f, -2.f}, Vector3{7.f, 1.f, -5.f});
    // The given normal has length 2 and is normalized. The distance is then -dot(normal, point) =
    // -((-1) * (-5)) = -5.
    ExpectNear(second.Normal(), {0.f, 0.f, -1.f}, 1e-6f);
    EXPECT_FLOAT_EQ(second.Distance(), -5.f);
    EXPECT_TRUE(second.GetSide({0.f, 0.f, -6.f}));
}

namespace {

// A world with three stacked targets along the y axis, seen from above.
struct Stack {
    PhysicsWorld world;
    ShapeId top, middle, bottom;

    Stack() {
        top = Add({0.f, 6.f, 0.f}, ShapeKind::Sphere, 0);
        middle = Add({0.f, 3.f, 0.f}, ShapeKind::Cylinder, 7);
        bottom = Add({0.f, 0.f, 0.f}, ShapeKind::Box, 7);
    }
    ShapeId Add(Vector3 at, ShapeKind kind, int layer) {
        BodyDef body;
        body.mType = BodyType::Static;
        body.mPosition = at;
        ShapeDef shape;
        shape.mKind = kind;
        shape.mLayer = layer;
        // Sizes the box only, whose top is therefore at y = 0.1. The sphere and cylinder keep the
        // ShapeDef defaults, and the expected distances put their tops 0.5 above their centres.
        shape.mSize = {2.f, 0.2f, 2.f};
        return world.CreateShape(world.CreateBody(body), shape);
    }
};

}  // namespace

TEST(PhysicsRaycastTest, WorldRaycastHonoursTheLayerMaskAndDistance) {
    Stack s;
    Ray down({0.f, 20.f, 0.f}, {0.f, -1.f, 0.f});
    struct Case {
        const char* name;
        uint32_t mask;
        float maxDistance;
        // A pointer to member lets the table name a target without holding an id; it is resolved
        // against s in the loop.
        ShapeId Stack::*expected;  // null: no hit
        float distance;
    };
    // The ray starts at y = 20, so a top at 6.5 is 13.5 away and one at 3.5 is 16.5 away. The last
    // row shows that a hit exactly at maxDistance counts.
    const Case cases[] = {
        {"all layers: the nearest", kAllLayers, kInf, &Stack::top, 13.5f},
        {"pick layer 7 skips the nearer layer-0 sphere", 1u << 7, kInf, &Stack::middle, 16.5f},
        {"only layer 0", 1u, kInf, &Stack::top, 13.5f},
        {"a layer nobody is on", 1u << 8, kInf, nullptr, 0.f},
        {"too short to reach", kAllLayers, 13.f, nullptr, 0.f},
        {"just long enough for layer 7", 1u << 7, 16.5f, &Stack::middle, 16.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeHit hit;
        bool found = s.world.Raycast(down, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.mShape, s.*c.expected);
        EXPECT_EQ(hit.mBody, s.world.GetShapeBody(s.*c.expected));
        EXPECT_NEAR(hit.mDistance, c.distance, 1e-4f);
        ExpectNear(hit.mPoint, {0.f, 20.f - c.distance, 0.f}, 1e-4f);
        ExpectNear(hit.mNormal, {0.f, 1.f, 0.f}, 1e-5f);
    }

    // Hits come nearest first, at 13.5, 16.5 and 19.9. A limit of 17 on layer 7 keeps the cylinder
    // and drops the box.
    std::vector<ShapeHit> all = s.world.RaycastAll(down, kInf, kAllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].mShape, s.top);
    EXPECT_EQ(all[1].mShape, s.middle);
    EXPECT_EQ(all[2].mShape, s.bottom);
    EXPECT_NEAR(all[2].mDistance, 19.9f, 1e-4f);
    EXPECT_EQ(s.world.RaycastAll(down, 17.f, 1u << 7).size(), 1u);
    EXPECT_TRUE(s.world.RaycastAll(down, 0.f, kAllLayers).empty());
}

TEST(PhysicsRaycastTest, RaycastFollowsMovedBodiesAndForgetsDestroyedOnes) {
    Stack s;
    // At x = 4 the ray passes clear of the whole stack, which reaches only to x = 1, until the
    // sphere is moved under it.
    Ray down({4.f, 20.f, 0.f}, {0.f, -1.f, 0.f});
    ShapeHit hit;
    EXPECT_FALSE(s.world.Raycast(down, hit, kInf, kAllLayers));
    BodyId top = s.world.GetShapeBody(s.top);
    s.world.SetPosition(top, {4.f, 6.f, 0.f});
    ASSERT_TRUE(s.world.Raycast(down, hit, kInf, kAllLayers));
    EXPECT_EQ(hit.mShape, s.top);
    // Destroying the body takes its shape out of later queries too.
    s.world.DestroyBody(top);
    EXPECT_FALSE(s.world.Raycast(down, hit, kInf, kAllLayers));

    // A turned body turns its box.
    BodyId bottom = s.world.GetShapeBody(s.bottom);
    // x = 1.2 lies outside the box's half width of 1, but inside the 1.414 its corner reaches
    // after a 45 degree turn. The cylinder shares layer 7 but is too narrow to be hit here.
    Ray nearCorner({1.2f, 20.f, 0.f}, {0.f, -1.f, 0.f});
    EXPECT_TRUE(s.world.RaycastAll(nearCorner, kInf, 1u << 7).empty());
    s.world.SetRotation(bottom, Quaternion::Euler(0.f, 45.f, 0.f));
    std::vector<ShapeHit> hits = s.world.RaycastAll(nearCorner, kInf, 1u << 7);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].mShape, s.bottom);
}

TEST(PhysicsRaycastTest, PickingASlotThroughTheCamera) {
    // A camera above the floor looking down at 60 degrees; slots are flat boxes on layer 7.
    PhysicsWorld world;
    ShapeId slots[3];
    for (int i = 0; i < 3; ++i) {
        BodyDef body;
        body.mType = BodyType::Static;
        body.mPosition = {static_cast<float>(i - 1) * 2.f, 0.f, 0.f};
        ShapeDef shape;
        shape.mKind = ShapeKind::Box;
        shape.mSize = {1.5f, 0.1f, 1.5f};
        shape.mLayer = 7;
        slots[i] = world.CreateShape(world.CreateBody(body), shape);
    }
    CameraParams camera;
    camera.mRotation = Quaternion::Euler(60.f, 0.f, 0.f);
    // Backs off 12 units from the origin along the view direction, so the camera looks straight at
    // the middle slot.
    camera.mPosition = Vector3{0.f, 0.f, 0.f} - CameraMath::Forward(camera) * 12.f;
    camera.mViewport = {0.f, 0.f, 1080.f, 1920.f};

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The centre of the slot's upper face, half of the 0.1 thickness above the body. The
        // camera is above, so the ray enters there and the hit point must match it.
        Vector3 slotTop{static_cast<float>(i - 1) * 2.f, 0.05f, 0.f};
        Vector3 screen = CameraMath::WorldToScreenPoint(camera, slotTop);
        Ray ray = CameraMath::ScreenPointToRay(camera, {screen.x, screen.y});
        ShapeHit hit;
        ASSERT_TRUE(world.Raycast(ray, hit, 100.f, 1u << 7));
        EXPECT_EQ(hit.mShape, slots[i]);
        ExpectNear(hit.mPoint, slotTop, 1e-3f);
        EXPECT_FALSE(world.Raycast(ray, hit, 100.f, 1u << 3));
    }
    // Between the slots there is nothing to pick.
    Vector3 gap = CameraMath::WorldToScreenPoint(camera, {1.f, 0.f, 0.f});
    ShapeHit hit;
    EXPECT_FALSE(
        world.Raycast(CameraMath::ScreenPointToRay(camera, {gap.x, gap.y}), hit, 100.f, 1u << 7));
}
