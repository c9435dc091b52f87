/*
 * Keeps a GPU render target behind a fixed description of size and format and makes it lazily.
 * Texture() and Target() both go through Create(), which reuses the target, or makes one with the
 * render system's current renderer. Each object stays in a shared registry from construction to
 * destruction, so ForgetAllTargets can reach them when the renderer changes. mOwner and mTarget
 * are set and cleared together, so a nonzero target has a non-null owner.
 */
#include "platform/scene3d/RenderTexture.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/RenderSystem.h"

namespace Platform {
namespace {

std::vector<RenderTexture*>& Registry() {
    // Built on first use, so a texture constructed during another file's static initialisation
    // still finds the list.
    static std::vector<RenderTexture*> textures;
    return textures;
}

int AtLeastOne(int size, const char* what) {
    if (size >= 1) return size;
    Log::Warning("RenderTexture: {0} {1} is below 1; using 1", what, size);
    return 1;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : mWidth(AtLeastOne(width, "width")),
      mHeight(AtLeastOne(height, "height")),
      mDepthBits(std::max(depthBits, 0)),
      mFormat(format) {
    Registry().push_back(this);
}

RenderTexture::~RenderTexture() {
    Release();
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<RenderTexture*>& RenderTexture::All() {
    return Registry();
}

void RenderTexture::ForgetAllTargets(Renderer* previous) {
    for (RenderTexture* texture : Registry()) {
        // An id goes back only to the renderer that made it; a target with a different owner is
        // just forgotten.
        if (previous && texture->mOwner == previous && texture->mTarget != 0)
            previous->DestroyRenderTarget(texture->mTarget);
        texture->mOwner = nullptr;
        texture->mTarget = 0;
    }
}

bool RenderTexture::Create() {
    Renderer* renderer = RenderSystem::Get().GetRenderer();
    if (renderer != mOwner) {
        mOwner = nullptr;  // made by a renderer that is gone
        mTarget = 0;
    }
    // A nonzero id is not enough: if the renderer no longer knows it, a new target is made below.
    if (mTarget != 0 && renderer && renderer->HasRenderTarget(mTarget)) return true;
    if (!renderer || !renderer->IsReady()) return false;
    mTarget = renderer->CreateRenderTarget(mWidth, mHeight, mFormat, mDepthBits > 0);
    mOwner = mTarget != 0 ? renderer : nullptr;
    if (mTarget == 0)
        Log::Error("RenderTexture: {0} ({1}x{2}) could not be made", mName, mWidth, mHeight);
    return mTarget != 0;
}

void RenderTexture::Release() {
    Renderer* renderer = RenderSystem::Get().GetRenderer();
    if (mTarget != 0 && renderer && renderer == mOwner) renderer->DestroyRenderTarget(mTarget);
    mTarget = 0;
    mOwner = nullptr;
}

TextureId RenderTexture::Texture() {
    if (!Create()) return 0;
    return mOwner->RenderTargetTexture(mTarget);
}

RenderTargetId RenderTexture::Target() {
    return Create() ? mTarget : 0;
}

}  // namespace Platform
