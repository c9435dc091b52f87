#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {

class Camera;
class MeshRenderer;
class Projector;
class Renderer;
class Window;

// Joins the scene to the renderer. Each frame (the application's render hook) it draws, at
// the current Screen size:
//   0. every camera with a target texture, in ascending depth, into its texture;
//   1. every other camera in ascending depth (the first one's background colour clears the
//      frame), each drawing the visible MeshRenderers on the layers of its culling mask, lit
//      by the scene's Light, its command lists, then the enabled Projectors' textures on the
//      receivers among those renderers (the first projector's while the renderers are drawn,
//      when no command list draws after them; the others' in passes of their own);
//   2. the world-space canvases through the main camera, farthest first;
//   3. the overlay canvases by sorting order, one UI pass each;
// then saves a requested screenshot and, with a window, swaps its buffers.
// Sprite paths of images become textures on first use, through the sprite resolver (resource
// path to PNG file); a picture that cannot be loaded is reported once and drawn as plain colour.
// The render system holds the renderer without owning it: detach it (SetRenderer(nullptr))
// before the renderer goes. Main thread only.
class RenderSystem {
public:
    // Resource path -> PNG file to load. The default finds "<path>.png" under the assets root
    // (Resources::Resolve); a path it cannot find there is taken as a file name, with ".png"
    // appended when it has no extension.
    using SpriteResolver = std::function<std::string(const std::string& path)>;

    static RenderSystem& Get();
    // Draws into `renderer` from now on and registers Render() as the application's render
    // hook (the hook only once per run; see Reset).
    static void Install(Renderer& renderer, Window* window = nullptr);

    void SetRenderer(Renderer* renderer, Window* window = nullptr);
    Renderer* GetRenderer() const { return mRenderer; }
    bool HasRenderer() const { return mRenderer != nullptr; }

    // One frame, as described above; nothing without a renderer.
    void Render();
    int FramesDrawn() const { return mFramesDrawn; }

    // Saves the next frame drawn as PNG at `path`. False (nothing pending) without a renderer.
    bool RequestScreenshot(const std::string& path);
    bool HasPendingScreenshot() const { return !mScreenshot.empty(); }

    void SetSpriteResolver(SpriteResolver resolver) { mResolver = std::move(resolver); }
    // The default resolver: the file of a sprite path, or "" when it has none (see the source).
    static std::string ResolveSprite(const std::string& path);
    // The texture of a sprite path (cached; 0 when it cannot be loaded or there is no renderer).
    TextureId SpriteTexture(const std::string& path);

    // Detaches the renderer, forgets the texture cache and the hook (tests; with
    // Application::Reset()).
    void Reset();

private:
    RenderSystem();
    // A projector's shadow and the layers that receive it.
    struct ShadowPass {
        ProjectedShadow mShadow;
        uint32_t mReceivers = 0;
    };
    static bool ShadowFor(const Camera& camera, const Projector& projector, ProjectedShadow& shadow,
                          uint32_t& receivers);
    void DrawCameras(const std::vector<Camera*>& cameras, bool targets);
    void DrawCamera(Camera& camera);
    void DrawLayers(Camera& camera, const Matrix4& viewProjection, bool& clearDepth,
                    const ShadowPass* shadow);
    void RunCommands(const Camera& camera, const Matrix4& viewProjection, int event,
                     bool& clearDepth);
    // Every usable projector's pass but `skip`'s (already drawn with the scene pass).
    void DrawProjections(const Camera& camera, const Matrix4& viewProjection,
                         const Projector* skip);
    void DrawWorldCanvases();
    void DrawOverlayCanvases();

    Renderer* mRenderer = nullptr;  // not owned
    Window* mWindow = nullptr;      // not owned; swapped after each frame
    bool mHookInstalled = false;
    std::string mScreenshot;  // pending screenshot path
    SpriteResolver mResolver;
    std::map<std::string, TextureId> mTextures;  // sprite path -> texture (0: failed)
    UiDrawList mList;                            // reused for every canvas
    int mFramesDrawn = 0;
};

}  // namespace Platform
