/*
 * Serves built-in shaders from a fixed table built on the first Find call; callers share pointers
 * into that static table and do not own them.
 */
#include "platform/scene3d/Shader.h"

#include <algorithm>
#include <array>

namespace Platform {

const Shader* Shader::Find(std::string_view name) {
    static const std::array<Shader, 4> shaders = {
        Shader(kLit, ShaderKind::Lit, {"Opaque", "Transparent"}),
        Shader(kUnlit, ShaderKind::Unlit, {"Opaque", "Transparent"}),
        Shader(kShadowCaster, ShaderKind::ShadowCaster, {"Opaque"}),
        Shader(kProjectorShadow, ShaderKind::ProjectorShadow, {"Transparent"}),
    };
    for (const Shader& shader : shaders) {
        if (shader.mName == name) return &shader;
    }
    return nullptr;
}

// Matching is exact and case-sensitive; a shader listing two render types answers true for either.
bool Shader::HasTag(std::string_view key, std::string_view value) const {
    if (key != "RenderType") return false;
    return std::find(mRenderTypes.begin(), mRenderTypes.end(), value) != mRenderTypes.end();
}

}  // namespace Platform
