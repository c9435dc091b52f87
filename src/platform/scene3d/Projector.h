#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/CameraMath.h"

namespace Platform {

class Material;

// Projects its material's texture "_ShadowTex" from its object's position along its forward
// (+z) axis, as a camera would see it, onto the mesh renderers every camera draws: inside the
// projector's volume, surfaces facing it are darkened by the material's "_Strength" (default
// 0.5) x the texture's value. Renderers on the layers of the ignore mask, and see-through ones,
// receive nothing. Drawn while enabled and active.
class Projector : public Component {
public:
    static constexpr const char* kShadowTexture = "_ShadowTex";
    static constexpr const char* kStrength = "_Strength";

    bool Orthographic() const { return mOrthographic; }
    void SetOrthographic(bool orthographic) { mOrthographic = orthographic; }
    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size);  // half the volume's height; above 0
    float FieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float degrees);  // vertical, 1..179
    float AspectRatio() const { return mAspectRatio; }
    void SetAspectRatio(float aspect);  // width / height; above 0
    float NearClipPlane() const { return mNearClip; }
    float FarClipPlane() const { return mFarClip; }
    void SetClipPlanes(float nearClip, float farClip);  // 0 < near < far
    uint32_t IgnoreLayers() const { return mIgnoreLayers; }
    void SetIgnoreLayers(uint32_t mask) { mIgnoreLayers = mask; }
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    // The volume as a camera's projection, for CameraMath.
    CameraParams Params() const;
    Matrix4 ViewProjection() const;

    // Enabled projectors in enabling order.
    static const std::vector<Projector*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool mOrthographic = false;
    float mOrthographicSize = 10.f;  // world units, half height
    float mFieldOfView = 60.f;       // degrees, vertical
    float mAspectRatio = 1.f;
    float mNearClip = 0.1f;
    float mFarClip = 100.f;
    uint32_t mIgnoreLayers = 0;  // bit n: layer n receives nothing
    std::shared_ptr<Material> mMaterial;
};

}  // namespace Platform
