#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/CameraMath.h"
#include "platform/physics/Ray.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

class CommandBuffer;
class RenderTexture;
class Shader;

enum class CameraClearFlags {
    SolidColor = 0,  // the frame starts with the background colour (the first camera drawn)
    DepthOnly = 1,   // draws over what earlier cameras drew
};

// Points in a camera's pass where its command lists run.
enum class CameraEvent {
    BeforeOpaque = 0,              // before the camera draws its layers
    BeforeImageEffectsOpaque = 1,  // after its opaque meshes, before projections
};

// A view of the scene from its object's position, looking along the object's forward (+z)
// axis with +y up, drawn over the whole screen, or over the whole of its target texture when
// it has one. Screen points are pixels with the origin at the bottom-left, at the current
// Screen size (or the target's size).
// Cameras draw in ascending depth, those with a target texture before the others; a camera
// draws the mesh renderers whose object's layer is in its culling mask, each with its own
// look or, under a replacement shader, with that shader where the shader has the renderer's
// render type; its command lists add draws of their own.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera whose object is tagged "MainCamera"; failing that, the first
    // enabled camera that draws to the screen; null when there is none.
    static Camera* Main();
    // Enabled cameras in drawing order (ascending depth, then enabling order).
    static std::vector<Camera*> AllCameras();

    bool Orthographic() const { return mOrthographic; }
    void SetOrthographic(bool orthographic) { mOrthographic = orthographic; }
    float FieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float degrees);  // vertical, 1..179
    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size);  // half the view height; above 0
    float NearClipPlane() const { return mNearClip; }
    float FarClipPlane() const { return mFarClip; }
    void SetClipPlanes(float nearClip, float farClip);  // 0 < near < far
    Color BackgroundColor() const { return mBackground; }
    void SetBackgroundColor(Color color) { mBackground = color; }
    CameraClearFlags ClearFlags() const { return mClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { mClearFlags = flags; }
    float Depth() const { return mDepth; }
    void SetDepth(float depth) { mDepth = depth; }
    uint32_t CullingMask() const { return mCullingMask; }
    void SetCullingMask(uint32_t mask) { mCullingMask = mask; }
    // Drawing into a texture instead of the screen; null draws to the screen. The camera
    // then clears the texture to its background colour (SolidColor) or keeps it (DepthOnly).
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { mTarget = std::move(texture); }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return mTarget; }

    // Renderers are drawn with `shader` (flat, in white) where it has a `tag` value equal to
    // the renderer's; the others are not drawn. Only the tag "RenderType" is known.
    void SetReplacementShader(const Shader* shader, std::string tag);
    void ResetReplacementShader();
    const Shader* ReplacementShader() const { return mReplacement; }
    const std::string& ReplacementTag() const { return mReplacementTag; }

    // Command lists run at `event` in the order added; the camera shares them with the caller.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent event);
    const std::vector<std::shared_ptr<CommandBuffer>>& GetCommandBuffers(CameraEvent event) const;
    int CommandBufferCount() const;

    // The screen (or the target texture) in pixels.
    Viewport PixelViewport() const;
    float Aspect() const;
    // Position, rotation and projection for CameraMath, at the current screen size.
    CameraParams Params() const;
    Matrix4 ViewProjection() const;
    // World space to frame pixels (x, y) for UI drawn at world positions; z is kept as NDC z.
    Matrix4 WorldToFrameMatrix() const;

    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const {
        return ScreenPointToRay(Vector2{screen.x, screen.y});
    }
    // (x, y) in pixels and z the depth along the forward axis (negative: behind the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at depth `screen.z` under the pixel (screen.x, screen.y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool mOrthographic = false;     // orthographic or perspective
    float mFieldOfView = 60.f;      // degrees, vertical
    float mOrthographicSize = 5.f;  // world units, half height
    float mNearClip = 0.3f;         // world units along forward
    float mFarClip = 1000.f;
    Color mBackground = Color::Rgb(49, 77, 121);  // frame colour behind the scene
    CameraClearFlags mClearFlags = CameraClearFlags::SolidColor;
    float mDepth = 0.f;                      // drawing order among cameras
    uint32_t mCullingMask = 0xFFFFFFFFu;     // bit n: draw layer n
    std::shared_ptr<RenderTexture> mTarget;  // null: the screen
    const Shader* mReplacement = nullptr;    // built-in; null: own looks
    std::string mReplacementTag;
    std::vector<std::shared_ptr<CommandBuffer>> mCommands[2];  // by CameraEvent
};

}  // namespace Platform
