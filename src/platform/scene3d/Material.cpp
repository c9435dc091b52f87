/*
 * Looks up a material's named values in its maps.
 */
#include "platform/scene3d/Material.h"

#include "platform/scene3d/RenderTexture.h"

namespace Platform {

void Material::SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    mTextures[name] = std::move(texture);
}

std::shared_ptr<RenderTexture> Material::GetTexture(const std::string& name) const {
    // find() leaves the map alone when the name is missing, where operator[] would insert an empty
    // entry.
    auto it = mTextures.find(name);
    return it == mTextures.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = mFloats.find(name);
    return it == mFloats.end() ? fallback : it->second;
}

}  // namespace Platform
