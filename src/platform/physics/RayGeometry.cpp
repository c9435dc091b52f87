/*
 * Finds where a ray enters a sphere, an upright cylinder or a rotated box. The sphere solves a
 * quadratic for the nearer crossing. The cylinder and the box instead intersect intervals along
 * the ray: the solid is hit when the latest entry comes no later than the earliest exit, and the
 * face with that latest entry supplies the normal. `out` is written only on a hit.
 */
#include "platform/physics/RayGeometry.h"

#include <cmath>
#include <limits>

namespace Platform {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTiny = 1e-9f;

// The part of the ray inside one slab lo <= origin + t·dir <= hi (one axis). False when the
// ray runs parallel to the slab and outside it.
bool Slab(float origin, float dir, float lo, float hi, float& tIn, float& tOut) {
    // A parallel ray inside the slab gets an unbounded interval, so the other bounds decide; this
    // also avoids dividing by almost zero.
    if (std::fabs(dir) < kTiny) {
        tIn = -kInf;
        tOut = kInf;
        return origin >= lo && origin <= hi;
    }
    float t0 = (lo - origin) / dir;
    float t1 = (hi - origin) / dir;
    // A negative direction meets `hi` first, hence the sorting: origin 5, dir -1 and slab -1 to 1
    // give t0 = 6, t1 = 4, so the ray is inside from 4 to 6.
    tIn = std::fmin(t0, t1);
    tOut = std::fmax(t0, t1);
    return true;
}

}  // namespace

bool RayGeometry::Sphere(const Ray& ray, Vector3 center, float radius, RayEntry& out) {
    if (radius <= 0.f || ray.mDirection.SqrLength() < kTiny) return false;
    Vector3 m = ray.mOrigin - center;
    float c = m.SqrLength() - radius * radius;
    if (c <= 0.f) return false;  // origin inside or on the surface
    float b = Vector3::Dot(m, ray.mDirection);
    if (b > 0.f) return false;  // outside and pointing away
    // The unit direction reduces the quadratic to t² + 2bt + c = 0. From 5 units away, aimed at
    // the center of a ball of radius 1: b = -5, c = 24, disc = 1 and t = 4.
    float disc = b * b - c;
    if (disc < 0.f) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0.f) return false;
    out.mDistance = t;
    out.mNormal = (ray.GetPoint(t) - center).Normalized();
    return true;
}

bool RayGeometry::VerticalCylinder(const Ray& ray, Vector3 center, float radius, float height,
                                   RayEntry& out) {
    if (radius <= 0.f || height <= 0.f || ray.mDirection.SqrLength() < kTiny) return false;
    const Vector3& o = ray.mOrigin;
    const Vector3& d = ray.mDirection;

    // Between the caps.
    float half = height * 0.5f;
    float capIn = 0.f, capOut = 0.f;
    if (!Slab(o.y, d.y, center.y - half, center.y + half, capIn, capOut)) return false;

    // Inside the infinite side wall: |(o + t·d - c) projected on xz| <= r.
    float mx = o.x - center.x, mz = o.z - center.z;
    // Only the horizontal part of the direction counts here, so `a` is below 1 for a slanted ray
    // and has to stay in the formula.
    float a = d.x * d.x + d.z * d.z;
    float b = mx * d.x + mz * d.z;
    float c = mx * mx + mz * mz - radius * radius;
    float wallIn = -kInf, wallOut = kInf;
    if (a < kTiny) {
        if (c > 0.f) return false;  // vertical ray outside the wall
    } else {
        float disc = b * b - a * c;
        if (disc < 0.f) return false;
        float root = std::sqrt(disc);
        wallIn = (-b - root) / a;
        wallOut = (-b + root) / a;
    }

    float tIn = std::fmax(capIn, wallIn);
    float tOut = std::fmin(capOut, wallOut);
    if (tIn > tOut || tIn <= 0.f) return false;  // missed, or the origin is inside
    out.mDistance = tIn;
    // On a tie, at the rim, the cap wins. A rising ray enters through the bottom cap, whose normal
    // points down.
    if (capIn >= wallIn) {
        out.mNormal = {0.f, d.y > 0.f ? -1.f : 1.f, 0.f};
    } else {
        Vector3 p = ray.GetPoint(tIn);
        out.mNormal = Vector3{p.x - center.x, 0.f, p.z - center.z}.Normalized();
    }
    return true;
}

bool RayGeometry::Box(const Ray& ray, Vector3 center, Quaternion rotation, Vector3 halfExtents,
                      RayEntry& out) {
    if (ray.mDirection.SqrLength() < kTiny) return false;
    if (halfExtents.x < 0.f || halfExtents.y < 0.f || halfExtents.z < 0.f) return false;
    // In the box's own frame its faces line up with the axes. Turning the ray does not change
    // lengths, so tIn is also the world distance.
    Quaternion inv = rotation.Inverse();
    Vector3 o = inv * (ray.mOrigin - center);
    Vector3 d = inv * ray.mDirection;
    const float oa[3] = {o.x, o.y, o.z};
    const float da[3] = {d.x, d.y, d.z};
    const float ha[3] = {halfExtents.x, halfExtents.y, halfExtents.z};

    float tIn = -kInf, tOut = kInf;
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        float in = 0.f, outT = 0.f;
        if (!Slab(oa[axis], da[axis], -ha[axis], ha[axis], in, outT)) return false;
        // The strict comparison lets the lower axis keep the normal when the ray enters exactly at
        // an edge.
        if (in > tIn) {
            tIn = in;
            entryAxis = axis;
        }
        tOut = std::fmin(tOut, outT);
    }
    if (tIn > tOut || tIn <= 0.f || entryAxis < 0) return false;
    Vector3 local;
    float sign = da[entryAxis] > 0.f ? -1.f : 1.f;
    if (entryAxis == 0) local = {sign, 0, 0};
    if (entryAxis == 1) local = {0, sign, 0};
    if (entryAxis == 2) local = {0, 0, sign};
    out.mDistance = tIn;
    out.mNormal = rotation * local;
    return true;
}

}  // namespace Platform
