#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// How the renderer draws with a shader; the renderer has one fixed program per kind.
enum class ShaderKind {
    Lit = 0,              // the renderer's colour, lit by the scene's light
    Unlit = 1,            // the renderer's colour, flat
    ShadowCaster = 2,     // the material's colour, flat: a silhouette for a shadow texture
    ProjectorShadow = 3,  // a projector's: darkens receivers by the texture "_ShadowTex"
};

// A built-in shader, found by name. Its tags say which objects a replacement draw gives it:
// a camera drawing with a replacement shader and the tag "RenderType" draws an object only
// when the shader has the object's render type ("Opaque" or "Transparent").
class Shader {
public:
    static constexpr const char* kLit = "Pylon/Lit";
    static constexpr const char* kUnlit = "Pylon/Unlit";
    static constexpr const char* kShadowCaster = "Pylon/ShadowCaster";
    static constexpr const char* kProjectorShadow = "Pylon/ProjectorShadow";

    // The shader of that name, or null.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return mName; }
    ShaderKind Kind() const { return mKind; }
    // Whether the shader has a pass tagged `key` = `value` (only "RenderType" is known).
    bool HasTag(std::string_view key, std::string_view value) const;

    Shader(std::string name, ShaderKind kind, std::vector<std::string> renderTypes)
        : mName(std::move(name)), mKind(kind), mRenderTypes(std::move(renderTypes)) {}

private:
    std::string mName;
    ShaderKind mKind;
    std::vector<std::string> mRenderTypes;  // values of its "RenderType" tags
};

}  // namespace Platform
