#pragma once

#include "platform/Math.h"
#include "platform/physics/Ray.h"

namespace Platform {

// The rectangle a camera draws into, in screen pixels. Screen coordinates have their origin at
// the bottom-left corner of the screen, x to the right and y upwards, as engines report pointer
// positions; a window system that counts y downwards from the top gives y = height - y.
struct Viewport {
    float mX = 0.f;       // left edge
    float mY = 0.f;       // bottom edge
    float mWidth = 1.f;   // pixels; above 0
    float mHeight = 1.f;  // pixels; above 0
};

// What the projection needs to know of a camera.
struct CameraParams {
    Vector3 mPosition;              // world position
    Quaternion mRotation;           // the camera looks along rotation * (0, 0, 1), up +y
    bool mOrthographic = false;     // orthographic or perspective projection
    float mFieldOfView = 60.f;      // perspective: vertical angle, degrees
    float mOrthographicSize = 5.f;  // orthographic: half the view height, world units
    float mNearClip = 0.3f;         // distance of the near plane along the forward axis
    float mFarClip = 1000.f;        // distance of the far plane; above the near one
    Viewport mViewport;             // where on the screen the camera draws
};

// Projections between the world and the screen for a camera, built on the same view and
// projection matrices the renderer draws with. "Depth" is the distance in world units along
// the camera's forward axis.
class CameraMath {
public:
    static float Aspect(const CameraParams& camera);  // viewport width / height
    static Vector3 Forward(const CameraParams& camera);
    static Matrix4 ViewMatrix(const CameraParams& camera);
    static Matrix4 ProjectionMatrix(const CameraParams& camera);
    static Matrix4 ViewProjectionMatrix(const CameraParams& camera);

    // The ray through a screen point: it starts on the near plane and runs away from the
    // camera (through the eye for a perspective camera, along the forward axis for an
    // orthographic one).
    static Ray ScreenPointToRay(const CameraParams& camera, Vector2 screen);
    // Screen position (x, y in pixels) of a world point, with its depth in z. A point behind
    // the camera gets a negative z.
    static Vector3 WorldToScreenPoint(const CameraParams& camera, Vector3 world);
    // The world point at depth `screen.z` under the screen point (screen.x, screen.y).
    static Vector3 ScreenToWorldPoint(const CameraParams& camera, Vector3 screen);
};

}  // namespace Platform
