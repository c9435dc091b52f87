/*
 * Turns the scene into one frame of renderer calls, run from the application's render hook. Render
 * clears the in-view flags, draws the cameras that fill textures, then those on screen, then the
 * canvases, and finally handles the screenshot and the buffer swap. For each camera the command
 * lists, the scene pass and the projector passes share one clear-depth flag, which the first pass
 * to begin uses up. Sprite paths met while canvases are submitted become textures through a cache
 * that lasts as long as the renderer stays the same.
 */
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
#include "platform/scene3d/CommandBuffer.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/scene3d/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTraversal.h"

namespace Platform {

// With an assets root, a sprite path is a resource path ("RefTextures/Icon_Coin", a ".png"
// ending allowed) and is read only from inside the root: a refused or missing path gives no
// file, never the raw path relative to the working directory. Without a root (tools, tests)
// the path is taken as a file, ".png" added when it has no extension.
std::string RenderSystem::ResolveSprite(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash: "v1.2/icon" has no extension and becomes
    // "v1.2/icon.png", while "v1/icon.png" stays as it is.
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!Resources::HasRoot()) return hasExtension ? path : path + ".png";
    std::string resource = path;
    constexpr std::string_view kPng = ".png";
    // The extension goes to Resolve separately, so "Icon.png" and "Icon" ask for the same file. A
    // path that is nothing but ".png" is left whole rather than cut to an empty one.
    if (resource.size() > kPng.size() && resource.ends_with(kPng)) {
        resource.resize(resource.size() - kPng.size());
    }
    if (std::optional<std::filesystem::path> file = Resources::Resolve(resource, ".png")) {
        return file->string();
    }
    if (Resources::IsValidPath(resource)) {
        Log::Error("Sprite {0} is not under the assets root", path);
    }  // a refused path is already reported by Resolve
    return {};
}

namespace {

// Mask 5 (binary 101) holds layers 0 and 2. The range test comes first because shifting a 32-bit
// value by a negative count or by 32 and more is undefined.
bool OnLayer(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Asked at each draw, since a command list can still name a renderer that was disabled or hidden
// after the list was recorded.
bool Drawable(const MeshRenderer& mesh) {
    return mesh.Visible() && !mesh.IsPendingDestroy() && mesh.IsActiveAndEnabled();
}

// Whether the mesh's bounds may meet the view volume: false only when all eight corners of its
// model-space bounds lie beyond one clip plane.
bool MayBeInView(const Matrix4& viewProjection, const Matrix4& model, MeshShape shape) {
    // Half extents in model space: the plane is 10 by 10 and nearly flat, and every other shape
    // shares a box 1 wide, 2 high and 1 deep.
    const Vector3 half =
        shape == MeshShape::Plane ? Vector3{5.f, 0.01f, 5.f} : Vector3{0.5f, 1.f, 0.5f};
    const Matrix4 toClip = viewProjection * model;
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the signs, so i = 5 (binary 101) is the corner +x, -y,
        // +z.
        const float x = (i & 1) ? half.x : -half.x, y = (i & 2) ? half.y : -half.y,
                    z = (i & 4) ? half.z : -half.z;
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = toClip.At(row, 0) * x + toClip.At(row, 1) * y + toClip.At(row, 2) * z +
                     toClip.At(row, 3);
        // Compares with w instead of dividing by it, so corners at or behind the eye, where w is
        // zero or negative, need no special case. A corner with x = 3 and w = 2 counts as beyond
        // the right plane, because 3 > 2.
        outside[0] += c[0] < -c[3];
        outside[1] += c[0] > c[3];
        outside[2] += c[1] < -c[3];
        outside[3] += c[1] > c[3];
        outside[4] += c[2] < -c[3];
        outside[5] += c[2] > c[3];
    }
    // All eight corners must be beyond the same plane. A large mesh with four corners off to the
    // left and four off to the right may still cross the view, so it is kept.
    for (int count : outside) {
        if (count == 8) return false;
    }
    return true;
}

}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem() : mResolver(ResolveSprite) {}

void RenderSystem::Install(Renderer& renderer, Window* window) {
    RenderSystem& system = Get();
    system.SetRenderer(&renderer, window);
    if (system.mHookInstalled) return;
    system.mHookInstalled = true;
    // The hook captures nothing and looks the system up each frame, so a later Install only swaps
    // the renderer and the window.
    Application::Get().AddRenderHook([] { RenderSystem::Get().Render(); });
}

void RenderSystem::SetRenderer(Renderer* renderer, Window* window) {
    if (renderer != mRenderer) {
        // Textures and targets belong to their renderer, which is still alive here.
        mTextures.clear();
        // mRenderer still names the old renderer here, so this has to come before the assignment
        // below for the targets to be freed through their maker.
        RenderTexture::ForgetAllTargets(mRenderer);
    }
    mRenderer = renderer;
    // A window is kept only along with a renderer. A pending screenshot survives a change to
    // another renderer but is dropped when the renderer is detached.
    mWindow = renderer ? window : nullptr;
    if (!renderer) mScreenshot.clear();
}

void RenderSystem::Render() {
    if (!mRenderer) return;
    Renderer& r = *mRenderer;
    std::vector<Camera*> cameras = Camera::AllCameras();
    const auto firstOnScreen = std::find_if(cameras.begin(), cameras.end(),
                                            [](const Camera* c) { return !c->TargetTexture(); });
    // The frame is cleared to black when no camera draws on screen, or when the first that does
    // has other clear flags.
    Color clear = Color::Black();
    if (firstOnScreen != cameras.end() &&
        (*firstOnScreen)->ClearFlags() == CameraClearFlags::SolidColor) {
        clear = (*firstOnScreen)->BackgroundColor();
    }
    // Cleared once for the whole frame and before any camera draws, because DrawLayers only ever
    // raises the flag; it ends up true if at least one camera saw the mesh.
    for (MeshRenderer* mesh : MeshRenderer::All()) mesh->SetInView(false);
    r.BeginFrame(Screen::Width(), Screen::Height(), clear);
    // Texture cameras go first, so that on-screen cameras and their projectors read what was drawn
    // in this frame.
    DrawCameras(cameras, true);
    DrawCameras(cameras, false);
    DrawWorldCanvases();
    DrawOverlayCanvases();
    r.EndFrame();
    ++mFramesDrawn;
    // Saved after the frame is complete but before the swap. The path is taken out first, so a
    // failed save is not tried again on the next frame.
    if (!mScreenshot.empty()) {
        std::string path = std::exchange(mScreenshot, {});
        if (r.SaveScreenshot(path)) Log::Info("Screenshot saved to {0}", path);
    }
    if (mWindow) mWindow->SwapBuffers();
}

// Each call handles one half of the cameras, those with a target texture or those without, and
// keeps their order within it.
void RenderSystem::DrawCameras(const std::vector<Camera*>& cameras, bool targets) {
    for (Camera* camera : cameras) {
        if (static_cast<bool>(camera->TargetTexture()) != targets) continue;
        if (!targets) {
            DrawCamera(*camera);
            continue;
        }
        const RenderTargetId target = camera->TargetTexture()->Target();
        if (target == 0) continue;  // reported by the texture
        mRenderer->BeginTarget(target, camera->BackgroundColor(),
                               camera->ClearFlags() == CameraClearFlags::SolidColor);
        DrawCamera(*camera);
        mRenderer->EndTarget();
    }
}

// The shadow a projector casts on the receivers `camera` draws: none (false) when it is off,
// has no texture yet, leaves every layer the camera draws alone, or projects the camera's own
// target.
bool RenderSystem::ShadowFor(const Camera& camera, const Projector& projector,
                             ProjectedShadow& shadow, uint32_t& receivers) {
    if (projector.IsPendingDestroy() || !projector.IsActiveAndEnabled()) return false;
    const Material* material = projector.GetMaterial().get();
    const std::shared_ptr<RenderTexture> texture =
        material ? material->GetTexture(Projector::kShadowTexture) : nullptr;
    // Sampling a texture while drawing into it gives undefined results in OpenGL, so a camera
    // never receives the shadow it is itself drawing.
    if (!texture || texture == camera.TargetTexture()) return false;
    // With a culling mask of binary 0111 and an ignore mask of 0010, the receivers are 0101. This
    // is set before the last check, so callers use it only when the result is true.
    receivers = camera.CullingMask() & ~projector.IgnoreLayers();
    if (receivers == 0 || texture->Texture() == 0) return false;
    shadow.mViewProjection = projector.ViewProjection();
    shadow.mForward = projector.transform().Forward();
    shadow.mTexture = texture->Texture();
    shadow.mStrength = material->GetFloat(Projector::kStrength, 0.5f);
    return true;
}

void RenderSystem::DrawCamera(Camera& camera) {
    const Matrix4 viewProjection = camera.ViewProjection();
    // Each camera starts from a clear depth buffer, whichever of its passes comes first.
    bool clearDepth = true;
    RunCommands(camera, viewProjection, static_cast<int>(CameraEvent::BeforeOpaque), clearDepth);
    // The first projector's shadow falls on the receivers as the scene pass draws them, unless
    // command lists draw after it (a projected pass then darkens what they leave on top).
    const Projector* folded = nullptr;
    ShadowPass shadow;
    // With usable projectors A and B and no commands at this event, A is folded into the scene
    // pass and B gets its own pass; with commands, both get their own pass.
    if (camera.GetCommandBuffers(CameraEvent::BeforeImageEffectsOpaque).empty()) {
        for (const Projector* projector : Projector::All()) {
            if (ShadowFor(camera, *projector, shadow.mShadow, shadow.mReceivers)) {
                folded = projector;
                break;
            }
        }
    }
    DrawLayers(camera, viewProjection, clearDepth, folded ? &shadow : nullptr);
    RunCommands(camera, viewProjection, static_cast<int>(CameraEvent::BeforeImageEffectsOpaque),
                clearDepth);
    // The folded projector is passed on to be skipped, or its shadow would darken the receivers
    // twice.
    DrawProjections(camera, viewProjection, folded);
}

void RenderSystem::DrawLayers(Camera& camera, const Matrix4& viewProjection, bool& clearDepth,
                              const ShadowPass* shadow) {
    const uint32_t mask = camera.CullingMask();
    // Returns without touching clearDepth, so a command pass that follows still clears the depth
    // buffer.
    if (mask == 0) return;
    Renderer& r = *mRenderer;
    const Shader* replacement = camera.ReplacementShader();
    // The exchange hands over the current value and leaves false behind, so later passes of this
    // camera keep the depth drawn so far.
    r.BeginScenePass(viewProjection, Light::Current(), std::exchange(clearDepth, false),
                     shadow ? &shadow->mShadow : nullptr);
    const uint32_t receivers = shadow ? shadow->mReceivers : 0u;
    for (MeshRenderer* mesh : MeshRenderer::All()) {
        if (!Drawable(*mesh) || !OnLayer(mask, mesh->gameObject().Layer())) continue;
        const Matrix4 model = mesh->transform().LocalToWorld();
        const bool receives = OnLayer(receivers, mesh->gameObject().Layer());
        if (replacement) {
            // The replacement shader's tags only select meshes here. One without a match is
            // skipped before the in-view test too, so this camera does not mark it as seen.
            if (!replacement->HasTag(camera.ReplacementTag(), mesh->RenderType())) continue;
            r.DrawMesh(mesh->Shape(), model, Color::White(), false, SurfacePattern::Plain,
                       receives);
        } else {
            r.DrawMesh(mesh->Shape(), model, mesh->GetColor(), mesh->Lit(), mesh->Pattern(),
                       receives);
        }
        // The test only sets the flag; the mesh has been drawn either way. It is skipped once an
        // earlier camera has seen the mesh.
        if (!mesh->InView() && MayBeInView(viewProjection, model, mesh->Shape()))
            mesh->SetInView(true);
    }
    r.EndScenePass();
}

void RenderSystem::RunCommands(const Camera& camera, const Matrix4& viewProjection, int event,
                               bool& clearDepth) {
    const auto& buffers = camera.GetCommandBuffers(static_cast<CameraEvent>(event));
    // Leaving before a pass begins keeps clearDepth unspent for the pass that comes next.
    if (buffers.empty()) return;
    Renderer& r = *mRenderer;
    r.BeginScenePass(viewProjection, Light::Current(), std::exchange(clearDepth, false));
    for (const auto& buffer : buffers) {
        for (const CommandBuffer::Draw& draw : buffer->Draws()) {
            MeshRenderer* mesh = draw.mRenderer.Get();
            // Draws whose renderer is gone or not drawable, that name a submesh other than 0, or
            // that have no material are passed over. The camera's culling mask is not consulted
            // for command lists.
            if (!mesh || !Drawable(*mesh) || draw.mSubmesh != 0 || !draw.mMaterial) continue;
            const Material& material = *draw.mMaterial;
            // A material without a shader counts as lit.
            const ShaderKind kind =
                material.GetShader() ? material.GetShader()->Kind() : ShaderKind::Lit;
            const bool own = kind == ShaderKind::Lit;
            r.DrawMesh(mesh->Shape(), mesh->transform().LocalToWorld(),
                       own ? mesh->GetColor() : material.mColor, own && mesh->Lit());
        }
    }
    r.EndScenePass();
}

void RenderSystem::DrawProjections(const Camera& camera, const Matrix4& viewProjection,
                                   const Projector* skip) {
    if (camera.CullingMask() == 0 || Projector::All().empty()) return;
    Renderer& r = *mRenderer;
    for (Projector* projector : Projector::All()) {
        ProjectedShadow shadow;
        uint32_t receivers = 0;
        if (projector == skip || !ShadowFor(camera, *projector, shadow, receivers)) continue;
        // Every remaining projector draws its receivers once more in its own pass, so the cost
        // grows with projectors times receivers.
        r.BeginProjectedPass(viewProjection, shadow);
        for (MeshRenderer* mesh : MeshRenderer::All()) {
            if (!Drawable(*mesh) || !OnLayer(receivers, mesh->gameObject().Layer())) continue;
            r.DrawMesh(mesh->Shape(), mesh->transform().LocalToWorld(), mesh->GetColor(), false);
        }
        r.EndProjectedPass();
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
        // Depth is measured along the view direction, not as distance: from an eye at the origin
        // looking along +z, a canvas at (3, 0, 4) has depth 4, not 5.
        float depth = Vector3::Dot(c->transform().Position() - eye, forward);
        // Behind the near plane the projection would mirror the canvas.
        if (depth > camera->NearClipPlane() && depth < camera->FarClipPlane())
            inView.emplace_back(depth, c);
    }
    if (inView.empty()) return;
    // Farthest first, so nearer canvases paint over those behind them; the stable sort keeps
    // canvases of equal depth in the order they were listed.
    std::stable_sort(inView.begin(), inView.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const Matrix4 toFrame = camera->WorldToFrameMatrix();
    Renderer& r = *mRenderer;
    r.BeginUiPass();
    auto resolve = [this](const std::string& path) { return SpriteTexture(path); };
    for (const auto& [depth, canvas] : inView) {
        // The list is shared by all canvases, so it must be emptied before each one or the
        // previous canvas would be submitted again.
        mList.Clear();
        UiTraversal::BuildDrawList(*canvas, toFrame, mList);
        mList.Submit(r, resolve);
    }
    r.EndUiPass();
}

void RenderSystem::DrawOverlayCanvases() {
    Renderer& r = *mRenderer;
    // Overlay canvases do not go through a camera, so they are drawn even when there is no main
    // camera.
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
    // One path is held at a time: a second request before the next frame replaces the first.
    mScreenshot = path;
    return true;
}

TextureId RenderSystem::SpriteTexture(const std::string& path) {
    if (!mRenderer || path.empty()) return 0;
    auto it = mTextures.find(path);
    // A stored 0 is returned as well, so a sprite that failed is neither loaded nor reported again
    // until the cache is cleared by a renderer change or Reset.
    if (it != mTextures.end()) return it->second;
    // An empty resolver falls back to the default one.
    const std::string file = mResolver ? mResolver(path) : ResolveSprite(path);
    TextureId texture = file.empty() ? 0 : mRenderer->LoadTexture(file);  // logs why not
    if (texture == 0)
        Log::Error("RenderSystem: sprite \"{0}\" could not be loaded; drawn as plain colour", path);
    mTextures[path] = texture;
    return texture;
}

void RenderSystem::Reset() {
    RenderTexture::ForgetAllTargets(nullptr);  // the renderer may be gone: it frees its own
    mRenderer = nullptr;
    mWindow = nullptr;
    // Lets the next Install add the hook again. The application has to drop its own hooks as well,
    // or each frame would then be rendered twice.
    mHookInstalled = false;
    mScreenshot.clear();
    mResolver = ResolveSprite;
    mTextures.clear();
    mList.Clear();
    mFramesDrawn = 0;
}

}  // namespace Platform
