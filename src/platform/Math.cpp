/*
 * Builds rotations and 4x4 transforms from angles, directions and camera settings, and takes them
 * apart again. Quaternions come from an axis, Euler angles or a look direction. TRS turns one into
 * a matrix, and View reuses TRS for the inverse camera pose. Perspective and Orthographic continue
 * from View's eye space, where visible points have negative z. Matrices act on column vectors, so
 * in a product the right-hand factor is applied first.
 */
#include "platform/Math.h"

namespace Platform {

// Takes the sine and cosine of half the angle: 90 degrees about Up gives (0, 0.7071, 0, 0.7071).
// An axis too short to normalise leaves x, y and z at zero, which turns nothing.
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = deg * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // AngleAxis about the unit axes, whose normalising changes nothing: the same bits
    // (signed zeros included, hence 0 * s) without a square root and divisions per axis.
    auto turn = [](float deg, float& s, float& c) {
        const float half = deg * kDeg2Rad * 0.5f;
        s = std::sin(half);
        c = std::cos(half);
    };
    // Each call to turn() overwrites both values, so a quaternion has to be built before the next
    // call.
    float s = 0.f;
    float c = 0.f;
    turn(xDeg, s, c);
    const Quaternion qx{s, 0.f * s, 0.f * s, c};
    turn(yDeg, s, c);
    const Quaternion qy{0.f * s, s, 0.f * s, c};
    turn(zDeg, s, c);
    const Quaternion qz{0.f * s, 0.f * s, s, c};
    // The right factor acts first: z, then x, then y. EulerAngles() inverts exactly this order, so
    // the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    // Normalized() gives either unit length or zero, so this catches a `forward` with no
    // direction.
    if (f.SqrLength() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrLength() < 1e-12f) {
        // `forward` runs along `up`: any right axis square to it will do. The axis must be
        // made square to `forward`, or the basis below is not a rotation.
        Vector3 axis = std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward();
        // Looking straight up, f = (0, 1, 0) keeps Right as r, and u becomes (0, 0, -1): a turn of
        // -90 degrees about x.
        r = (axis - f * Vector3::Dot(axis, f)).Normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by four times the component it takes from the diagonal, choosing one
    // that cannot be near zero. Looking along -z gives a trace of -1, where the first formula
    // would divide by zero; m11 is largest, so s = 4 and the result is y = 1, w = 0.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q.w = 0.25f * s;
        q.x = (m21 - m12) / s;
        q.y = (m02 - m20) / s;
        q.z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q.w = (m21 - m12) / s;
        q.x = 0.25f * s;
        q.y = (m01 + m10) / s;
        q.z = (m02 + m20) / s;
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q.w = (m02 - m20) / s;
        q.x = (m01 + m10) / s;
        q.y = 0.25f * s;
        q.z = (m12 + m21) / s;
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q.w = (m10 - m01) / s;
        q.x = (m02 + m20) / s;
        q.y = (m12 + m21) / s;
        q.z = 0.25f * s;
    }
    return q;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): y * x * z order.
    float sinx = 2.f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin returns NaN.
    sinx = Clamp(sinx, -1.f, 1.f);
    float ex = std::asin(sinx);
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    // x stays within -90..90, so other angles can come back for the same rotation: Euler(120, 0,
    // 0) reads as x = 60 with y and z at a half turn.
    return {ex * kRad2Deg, ey * kRad2Deg, ez * kRad2Deg};
}

// The first three columns are the scaled axes after rotation and the fourth is the translation, so
// a point is scaled, then rotated, then moved.
Matrix4 Matrix4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    float vals[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0,
                      cz.x, cz.y, cz.z, 0, t.x,  t.y,  t.z,  1};
    for (int i = 0; i < 16; ++i) out.m[i] = vals[i];
    return out;
}

Matrix4 Matrix4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    Matrix4 out;
    float f = 1.f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    // A new Matrix4 is the identity; its leftover 1 at (3, 3) would be added to w.
    for (float& v : out.m) v = 0;
    out.At(0, 0) = f / aspect;
    out.At(1, 1) = f;
    // With near 1 and far 3 these two entries are -2 and -3, so z = -1 maps to depth -1 and z = -3
    // maps to 3 / 3 = 1.
    out.At(2, 2) = (zFar + zNear) / (zNear - zFar);
    out.At(2, 3) = 2.f * zFar * zNear / (zNear - zFar);
    out.At(3, 2) = -1.f;
    return out;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float zNear, float zFar) {
    Matrix4 out;
    float halfWidth = halfHeight * aspect;
    // The entries not set here keep their identity values, so w stays 1 and size does not change
    // with distance.
    out.At(0, 0) = 1.f / halfWidth;
    out.At(1, 1) = 1.f / halfHeight;
    out.At(2, 2) = -2.f / (zFar - zNear);
    out.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return out;
}

Matrix4 Matrix4::View(Vector3 eye, Quaternion rot) {
    // The camera looks along its +z in a left-handed world; OpenGL's eye space is right-handed
    // and looks along -z. Flipping z alone does both (x stays right, y stays up).
    Quaternion inv = rot.Inverse();
    // Undoes the camera's move in its own axes: an unturned camera at z = -10 puts the world
    // origin at +10, which the flip makes -10.
    Vector3 t = inv * (-eye);
    Matrix4 r = TRS(t, inv, Vector3::One());
    Matrix4 flip;
    flip.At(0, 0) = 1.f;
    flip.At(2, 2) = -1.f;
    return flip * r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(r, k) * o.At(k, c);
            out.At(r, c) = sum;
        }
    }
    return out;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // Affine matrices give w = 1. A w near zero has no finite image, so the undivided coordinates
    // are returned.
    if (std::fabs(w) > 1e-12f) return {x / w, y / w, z / w};
    return {x, y, z};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4 Matrix4::Inverse() const {
    // Gauss-Jordan elimination on a copy.
    float a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = At(r, c);
            a[r][c + 4] = r == c ? 1.f : 0.f;
        }
    }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        }
        // No usable pivot means the matrix cannot be inverted, as with a zero scale. The caller
        // gets the identity and no other sign of failure.
        if (std::fabs(a[pivot][c]) < 1e-12f) return Identity();
        if (pivot != c) {
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        }
        float inv = 1.f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Copied first, because the loop below clears a[r][c] while later columns still need
            // the factor.
            float f = a[r][c];
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out.At(r, c) = a[r][c + 4];
    }
    return out;
}

}  // namespace Platform
