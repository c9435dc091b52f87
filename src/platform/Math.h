/*
 * Small value types for vectors, rotations, matrices and colours, with the scalar helpers they
 * share. Angles are degrees at the interface and become radians only inside the functions. Vectors
 * turn through a Quaternion or go through a Matrix4, whose TRS() combines position, rotation and
 * scale. The axes are x right, y up and z forward. Operations return new values, apart from the
 * compound assignments and the writable At().
 */
#pragma once

#include <cmath>

namespace Platform {

// Equality is exact, component by component, with no tolerance for rounding.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // Vectors of length 1e-6 or less become zero instead of being divided by almost nothing, so
    // callers can test the result for zero.
    Vector3 Normalized() const {
        float len = Length();
        return len > 1e-6f ? *this / len : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments negates the result. Cross(Up, Forward) is Right and Cross(Right, Up)
    // is Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // t is not clamped: 1.5 goes half the distance beyond b.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Unit quaternion for rotations (x, y, z, w).
struct Quaternion {
    // The default is the identity rotation, not all zeros.
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Rotation whose forward (+z) looks along `forward`, keeping `up` upwards.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    Vector3 EulerAngles() const;

    // Inline: every step through a turned transform does one of these.
    Quaternion operator*(const Quaternion& o) const {
        // Applies `o` first, then this rotation. The result is not renormalised, so rounding can
        // build up over long chains of products.
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Gives the same result as q * v * inverse(q) for a unit quaternion, using two cross products.
    // For 90 degrees about Up and v = Forward, t is (1.414, 0, 0); v + t * w is (1, 0, 1), and the
    // last term (0, 0, -1) leaves Right.
    Vector3 operator*(Vector3 v) const {
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Negating the vector part inverts only a quaternion of unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and -q differ here although they are the same rotation.
    bool operator==(const Quaternion&) const = default;
};

// Column-major 4x4 matrix, as OpenGL expects.
struct Matrix4 {
    // Starts as the identity, which Orthographic() and View() rely on for the entries they leave
    // alone. Translation sits in m[12], m[13] and m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Matrix4 Orthographic(float halfHeight, float aspect, float zNear, float zFar);
    // View matrix of a camera at `eye` with rotation `rot` (looking along +z, right-handed to -z).
    static Matrix4 View(Vector3 eye, Quaternion rot);
    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
    // Leaves out translation and the divide, as suits directions and offsets.
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4 Inverse() const;
    // Takes row before column although storage runs by column: At(0, 3) is m[12]. Indices are not
    // checked and must be 0 to 3.
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 0..255 to 0..1 without clamping: Rgb(255, 128, 0) is about (1, 0.502, 0, 1).
    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

constexpr float kDeg2Rad = 3.14159265358979f / 180.f;
constexpr float kRad2Deg = 180.f / 3.14159265358979f;

// Expects lo <= hi. NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
// Extrapolates when t is outside 0..1; use Clamp01() on t first to stay between a and b.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace Platform
