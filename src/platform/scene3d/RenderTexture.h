#pragma once

#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace Platform {

class Renderer;

// A texture that cameras draw into: size, colour format and an optional depth buffer, always
// sampled bilinear and clamped, one sample per pixel. The GL target is made on first use while
// the render system has a renderer, and made again for a new renderer; without one (a headless
// run) the texture is a description only and Texture() is 0.
class RenderTexture {
public:
    // `depthBits` 0 means no depth buffer. Sizes below 1 become 1 (with a warning).
    RenderTexture(int width, int height, int depthBits, TextureFormat format);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    std::string mName;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int DepthBits() const { return mDepthBits; }
    TextureFormat Format() const { return mFormat; }
    int AntiAliasing() const { return 1; }

    // Makes the GL target now if there is a renderer; whether it exists.
    bool Create();
    bool IsCreated() const { return mTarget != 0; }
    // Frees the GL target (made again on the next use).
    void Release();
    // The colour texture for drawing it (0 without a renderer).
    TextureId Texture();
    RenderTargetId Target();

    // Every texture alive, for the render system's renderer changes.
    static const std::vector<RenderTexture*>& All();
    // Every texture lets go of its target: those made by `previous` (alive) are freed through
    // it; with null, targets are only forgotten (their renderer frees them when it goes).
    static void ForgetAllTargets(Renderer* previous);

private:
    int mWidth;
    int mHeight;
    int mDepthBits;
    TextureFormat mFormat;
    Renderer* mOwner = nullptr;  // the renderer that made mTarget
    RenderTargetId mTarget = 0;
};

}  // namespace Platform
