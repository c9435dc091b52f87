#include "platform/scene3d/RenderSystem.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTraversal.h"

namespace Platform {
namespace {

// A resource path ("RefTextures/Icon_Coin") is looked up under the assets root; anything else
// (a file path, or no root set) is taken as a file, ".png" added when it has no extension.
std::string DefaultResolve(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!hasExtension && Resources::HasRoot() && Resources::IsValidPath(path)) {
        if (std::optional<std::filesystem::path> file = Resources::Resolve(path, ".png")) {
            return file->string();
        }
    }
    return hasExtension ? path : path + ".png";
}

bool OnLayer(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem() : mResolver(DefaultResolve) {}

void RenderSystem::Install(Renderer& renderer, Window* window) {
    RenderSystem& system = Get();
    system.SetRenderer(&renderer, window);
    if (system.mHookInstalled) return;
    system.mHookInstalled = true;
    Application::Get().AddRenderHook([] { RenderSystem::Get().Render(); });
}

void RenderSystem::SetRenderer(Renderer* renderer, Window* window) {
    if (renderer != mRenderer) mTextures.clear();  // textures belong to their renderer
    mRenderer = renderer;
    mWindow = renderer ? window : nullptr;
    if (!renderer) mScreenshot.clear();
}

void RenderSystem::Render() {
    if (!mRenderer) return;
    Renderer& r = *mRenderer;
    std::vector<Camera*> cameras = Camera::AllCameras();
    Color clear = Color::Black();
    if (!cameras.empty() && cameras.front()->ClearFlags() == CameraClearFlags::SolidColor) {
        clear = cameras.front()->BackgroundColor();
    }
    r.BeginFrame(Screen::Width(), Screen::Height(), clear);
    DrawCameras();
    DrawWorldCanvases();
    DrawOverlayCanvases();
    r.EndFrame();
    ++mFramesDrawn;
    if (!mScreenshot.empty()) {
        std::string path = std::exchange(mScreenshot, {});
        if (r.SaveScreenshot(path)) Log::Info("Screenshot saved to {0}", path);
    }
    if (mWindow) mWindow->SwapBuffers();
}

void RenderSystem::DrawCameras() {
    Renderer& r = *mRenderer;
    const DirectionalLight light = Light::Current();
    for (Camera* camera : Camera::AllCameras()) {
        r.BeginScenePass(camera->ViewProjection(), light, true);
        const uint32_t mask = camera->CullingMask();
        for (MeshRenderer* mesh : MeshRenderer::All()) {
            if (!mesh->Visible() || mesh->IsPendingDestroy() || !mesh->IsActiveAndEnabled())
                continue;
            if (!OnLayer(mask, mesh->gameObject().Layer())) continue;
            r.DrawMesh(mesh->Shape(), mesh->transform().LocalToWorld(), mesh->GetColor(),
                       mesh->Lit());
        }
        r.EndScenePass();
    }
}

void RenderSystem::DrawWorldCanvases() {
    std::vector<Canvas*> canvases = Canvas::RootCanvases(CanvasRenderMode::WorldSpace);
    Camera* camera = Camera::Main();
    if (canvases.empty() || !camera) return;
    const Vector3 eye = camera->transform().Position();
    const Vector3 forward = camera->transform().Forward();
    std::vector<std::pair<float, Canvas*>> inView;
    for (Canvas* c : canvases) {
        float depth = Vector3::Dot(c->transform().Position() - eye, forward);
        // Behind the near plane the projection would mirror the canvas.
        if (depth > camera->NearClipPlane() && depth < camera->FarClipPlane())
            inView.emplace_back(depth, c);
    }
    if (inView.empty()) return;
    std::stable_sort(inView.begin(), inView.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const Matrix4 toFrame = camera->WorldToFrameMatrix();
    Renderer& r = *mRenderer;
    r.BeginUiPass();
    auto resolve = [this](const std::string& path) { return SpriteTexture(path); };
    for (const auto& [depth, canvas] : inView) {
        mList.Clear();
        UiTraversal::BuildDrawList(*canvas, toFrame, mList);
        mList.Submit(r, resolve);
    }
    r.EndUiPass();
}

void RenderSystem::DrawOverlayCanvases() {
    Renderer& r = *mRenderer;
    const Matrix4 identity;
    auto resolve = [this](const std::string& path) { return SpriteTexture(path); };
    for (Canvas* canvas : Canvas::RootCanvases(CanvasRenderMode::ScreenSpaceOverlay)) {
        mList.Clear();
        UiTraversal::BuildDrawList(*canvas, identity, mList);
        r.BeginUiPass();
        mList.Submit(r, resolve);
        r.EndUiPass();
    }
}

bool RenderSystem::RequestScreenshot(const std::string& path) {
    if (!mRenderer) return false;
    mScreenshot = path;
    return true;
}

TextureId RenderSystem::SpriteTexture(const std::string& path) {
    if (!mRenderer || path.empty()) return 0;
    auto it = mTextures.find(path);
    if (it != mTextures.end()) return it->second;
    const std::string file = mResolver ? mResolver(path) : DefaultResolve(path);
    TextureId texture = mRenderer->LoadTexture(file);  // logs the reason on failure
    if (texture == 0)
        Log::Error("RenderSystem: sprite \"{0}\" could not be loaded; drawn as plain colour", path);
    mTextures[path] = texture;
    return texture;
}

void RenderSystem::Reset() {
    mRenderer = nullptr;
    mWindow = nullptr;
    mHookInstalled = false;
    mScreenshot.clear();
    mResolver = DefaultResolve;
    mTextures.clear();
    mList.Clear();
    mFramesDrawn = 0;
}

}  // namespace Platform
