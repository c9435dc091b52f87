/*
 * Keeps a camera and a projector on one object in step, so that the silhouettes the camera draws
 * into the shadow texture land on the ground where the casters stand. Start builds the texture,
 * projector, camera and drawing mode; after that Update compares the public wishes (UseShadow,
 * ProjectorSize, UseCommandBuf) and the screen size with what is applied and changes only what
 * differs. In command mode it finally refills the list of caster draws, unless the casters are the
 * same as at the last fill.
 */
#include "presentation/ProjectorShadow.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/CommandBuffer.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/scene3d/Shader.h"
#include "presentation/RenderVis.h"

namespace Tandem {
namespace {

// Shared by attaching and detaching, since a list is removed by naming the event it was attached
// at.
constexpr Platform::CameraEvent kCommandEvent = Platform::CameraEvent::BeforeImageEffectsOpaque;

// Whether `t` is `root` or lies under it.
bool IsUnder(const Platform::Transform* t, const Platform::Transform* root) {
    for (; t; t = t->Parent()) {
        if (t == root) return true;
    }
    return false;
}

}  // namespace

void ProjectorShadow::Start() {
    Platform::Log::Info("ProjectShadow Start");
    if (!replaceshader) {
        Platform::Log::Error("ProjectorShadow: no caster shader set; using {0}",
                             Platform::Shader::kShadowCaster);
        replaceshader = Platform::Shader::Find(Platform::Shader::kShadowCaster);
    }
    mProjectorSize = ProjectorSize;
    mUseCommandBuf = UseCommandBuf;
    // The order of these four calls matters: projector and camera both take mShadowRT, the camera
    // copies the projector's clip planes, and the command list is attached to the camera.
    CreateShadowTexture();
    SetUpProjector();
    SetUpCamera();
    SwitchCommandBuffer();
}

int ProjectorShadow::ShadowTexSizeFor(int width, int height) {
    constexpr float kTexelsPerPixel = 1024.f / 540.f;
    const float pixels = std::min(static_cast<float>(std::max(width, 1)),
                                  static_cast<float>(std::max(height, 1)) * 9.f / 16.f);
    // Rounds up to whole steps of 64. 720 x 1280 gives 720 pixels, 1365.3 texels, 21.33 steps, so
    // 22 * 64 = 1408. The small subtraction absorbs float error: at 540 x 960 the quotient is 16,
    // and a hair above it would otherwise round up to 17 steps, 1088 instead of 1024.
    const int side = static_cast<int>(std::ceil(pixels * kTexelsPerPixel / 64.f - 1e-3f)) * 64;
    return std::clamp(side, 512, 2048);
}

int ProjectorShadow::WantedTexSize() {
    if (mRenderTexSize == 0)
        return ShadowTexSizeFor(Platform::Screen::Width(), Platform::Screen::Height());
    if (mRenderTexSize < 16 || mRenderTexSize > 8192) {
        Platform::Log::Error(
            "ProjectorShadow: shadow texture size {0} is not 16..8192; sized to the screen",
            mRenderTexSize);
        // Storing the 0 ends the recursion at the first branch and keeps the error from being
        // logged again every frame.
        mRenderTexSize = 0;
        return WantedTexSize();
    }
    return mRenderTexSize;
}

void ProjectorShadow::CreateShadowTexture() {
    const int side = WantedTexSize();
    mShadowRT =
        std::make_shared<Platform::RenderTexture>(side, side, 0, Platform::TextureFormat::R8);
    mShadowRT->mName = kShadowTexName;
    mShadowRT->Create();  // at once when there is a renderer; else on first use
}

void ProjectorShadow::FollowScreenSize() {
    // The texture is square, so its width alone tells whether it still fits. A changed
    // mRenderTexSize is picked up here too, as WantedTexSize reads it each time.
    if (mShadowRT && mShadowRT->Width() == WantedTexSize()) return;
    CreateShadowTexture();
    if (Platform::Projector* projector = mProjector.Get()) {
        if (projector->GetMaterial())
            projector->GetMaterial()->SetTexture(Platform::Projector::kShadowTexture, mShadowRT);
    }
    // The camera must move to the new texture together with the projector's material; otherwise
    // one would draw into a texture the other no longer reads.
    if (Platform::Camera* camera = mShadowCam.Get()) camera->SetTargetTexture(mShadowRT);
}

void ProjectorShadow::SetUpProjector() {
    Platform::Projector* projector = gameObject().GetComponent<Platform::Projector>();
    if (!projector) {
        Platform::Log::Error("ProjectorShadow: {0} has no projector; one is added", Name());
        projector = gameObject().AddComponent<Platform::Projector>();
    }
    projector->SetOrthographic(true);
    projector->SetOrthographicSize(mProjectorSize);
    projector->SetIgnoreLayers(mLayerIgnoreReceiver);
    if (!projector->GetMaterial()) {
        Platform::Log::Error("ProjectorShadow: the projector has no material; using {0}",
                             Platform::Shader::kProjectorShadow);
        projector->SetMaterial(std::make_shared<Platform::Material>(
            Platform::Shader::Find(Platform::Shader::kProjectorShadow)));
    }
    projector->GetMaterial()->SetTexture(Platform::Projector::kShadowTexture, mShadowRT);
    mProjector = projector;
}

void ProjectorShadow::SetUpCamera() {
    auto* camera = gameObject().AddComponent<Platform::Camera>();
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(mProjectorSize);
    camera->SetDepth(-100.f);
    // With the same clip planes and the same orthographic size, camera and projector cover the
    // same box.
    if (Platform::Projector* projector = mProjector.Get())
        camera->SetClipPlanes(projector->NearClipPlane(), projector->FarClipPlane());
    camera->SetTargetTexture(mShadowRT);
    mShadowCam = camera;
}

void ProjectorShadow::SwitchCommandBuffer() {
    Platform::Camera* camera = mShadowCam.Get();
    if (!camera) return;
    if (!mUseCommandBuf) {
        // A list left attached would keep drawing the casters where they stood when it was
        // last filled: it goes with the mode.
        RemoveCommandBuffer();
        camera->SetCullingMask(mLayerCaster);
        camera->SetReplacementShader(replaceshader, "RenderType");
        return;
    }
    // With an empty mask the camera draws no layer by itself, so the texture receives just what
    // the attached list holds.
    camera->SetCullingMask(0);
    camera->ResetReplacementShader();
    RemoveCommandBuffer();
    mCommandBuf = std::make_shared<Platform::CommandBuffer>(kCommandBufName);
    camera->AddCommandBuffer(kCommandEvent, mCommandBuf);
    if (!mReplaceMat) {
        mReplaceMat = std::make_shared<Platform::Material>(replaceshader);
        mReplaceMat->mName = "ShadowCaster";
        mReplaceMat->mHideFlags = Platform::Material::HideFlags::HideAndDontSave;
    }
}

void ProjectorShadow::RemoveCommandBuffer() {
    if (!mCommandBuf) return;
    if (Platform::Camera* camera = mShadowCam.Get())
        camera->RemoveCommandBuffer(kCommandEvent, mCommandBuf);
    mCommandBuf->Release();
    mCommandBuf.reset();
}

void ProjectorShadow::SetEnabled(bool enabled) {
    if (Platform::Camera* camera = mShadowCam.Get()) camera->SetEnabled(enabled);
    if (Platform::Projector* projector = mProjector.Get()) projector->SetEnabled(enabled);
}

void ProjectorShadow::Update() {
    if (!UseShadow) {
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    FollowScreenSize();
    // Written as a negation so that NaN is caught as well; it would differ from itself in the
    // comparison below and be applied anew each frame. Writing the old size back makes the warning
    // appear once per bad value.
    if (!(ProjectorSize > 0.f)) {
        Platform::Log::Warning("ProjectorShadow: projector size {0} must be above 0; keeping {1}",
                               ProjectorSize, mProjectorSize);
        ProjectorSize = mProjectorSize;
    }
    if (ProjectorSize != mProjectorSize) {
        mProjectorSize = ProjectorSize;
        if (Platform::Projector* projector = mProjector.Get())
            projector->SetOrthographicSize(mProjectorSize);
        if (Platform::Camera* camera = mShadowCam.Get())
            camera->SetOrthographicSize(mProjectorSize);
    }
    if (UseCommandBuf != mUseCommandBuf) {
        mUseCommandBuf = UseCommandBuf;
        SwitchCommandBuffer();
    }
    // The casters' list is only ever drawn.
    if (mUseCommandBuf && Platform::Application::Get().DrawsFrames()) FillCommandBuffer();
}

void ProjectorShadow::FillCommandBuffer() {
    Platform::Transform* root = mRenderTarget.Get();
    if (!root || !mCommandBuf) return;
    // A steady fight draws the same casters frame after frame: the list is then kept as it is.
    if (CastersUnchanged(*root)) return;
    mCommandBuf->Clear();
    // CastersUnchanged has just gathered these markers from the enabled ones in this same call,
    // which is why the handles are used without a null check.
    for (const CasterKey& key : mScratchCasters) {
        RenderVis& marker = *key.mMarker.Get();
        marker.ForEachRenderer([this, &marker](Platform::MeshRenderer& renderer) {
            mCommandBuf->DrawRenderer(&renderer, mReplaceMat, marker.mSubmeshIndex);
        });
    }
    // Swapping instead of copying leaves the former vector's storage for the next frame's
    // gathering.
    mFilledCasters.swap(mScratchCasters);
    mFilledBuf = mCommandBuf.get();
    mFilledMat = mReplaceMat.get();
    mFilledDraws = mCommandBuf->Draws().size();
}

bool ProjectorShadow::CastersUnchanged(const Platform::Transform& root) {
    mScratchCasters.clear();
    // The enabled markers, not a walk of the whole tree: most objects under the root are no
    // casters (arena pieces, pooled effects).
    for (RenderVis* marker : RenderVis::All()) {
        // Walks up from each marker to the root, so the cost grows with the markers and their
        // depth, not with the size of the tree.
        if (marker->IsActiveAndEnabled() && IsUnder(&marker->transform(), &root)) {
            mScratchCasters.push_back(
                {marker, marker->transform().SubtreeEpoch(), marker->mSubmeshIndex});
        }
    }
    // The draw count backs up the pointer check: a new list could be allocated at the old one's
    // address, but it starts with 0 draws and so differs from a fill that had some. The casters
    // are compared in enabling order, so a marker switched off and on again moves to the end and
    // can cause a refill with the same set.
    return mFilledBuf == mCommandBuf.get() && mFilledMat == mReplaceMat.get() &&
           mFilledDraws == mCommandBuf->Draws().size() && mScratchCasters == mFilledCasters;
}

}  // namespace Tandem
