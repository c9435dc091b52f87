#pragma once

#include <string>

#include "platform/render/RenderTypes.h"

namespace Platform {

// A picture for a UI image: a resource path that the render system turns into a texture when
// it first draws it (so a headless run without a renderer can still set and compare sprites),
// or a texture made directly by a renderer. An empty sprite draws the plain colour.
struct Sprite {
    std::string mPath;       // resource path, e.g. "RefTextures/Hero_1"; empty: none
    TextureId mTexture = 0;  // a renderer's texture; wins over mPath when set
    Rect mUv{0, 0, 1, 1};    // part of the picture; (0, 0) is its top-left

    bool Empty() const { return mPath.empty() && mTexture == 0; }
    bool operator==(const Sprite& o) const {
        return mPath == o.mPath && mTexture == o.mTexture && mUv.x == o.mUv.x && mUv.y == o.mUv.y &&
               mUv.width == o.mUv.width && mUv.height == o.mUv.height;
    }

    static Sprite FromPath(std::string path) { return Sprite{std::move(path), 0, {0, 0, 1, 1}}; }
    static Sprite FromTexture(TextureId texture) { return Sprite{{}, texture, {0, 0, 1, 1}}; }
};

}  // namespace Platform
