#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace Platform {

class RenderTexture;
class Shader;

// What an object is drawn with: a shader, a colour, and named textures and numbers for it.
// Shared by its users through shared_ptr.
class Material {
public:
    // Bits of bookkeeping for materials made at run time.
    enum class HideFlags { None = 0, HideAndDontSave = 1 };

    explicit Material(const Shader* shader) : mShader(shader) {}

    const Shader* GetShader() const { return mShader; }
    std::string mName;
    Color mColor = Color::White();
    HideFlags mHideFlags = HideFlags::None;

    void SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);
    // The texture under `name`, or null.
    std::shared_ptr<RenderTexture> GetTexture(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.f) const;

private:
    const Shader* mShader;  // built-in; never null in use
    std::map<std::string, std::shared_ptr<RenderTexture>> mTextures;
    std::map<std::string, float> mFloats;
};

}  // namespace Platform
