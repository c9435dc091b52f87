#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ZrSceneSingleton.h"
#include "platform/Object.h"

namespace Platform {
class Camera;
class CommandBuffer;
class Material;
class Projector;
class RenderTexture;
class Shader;
class Transform;
}  // namespace Platform

namespace Tandem {

class RenderVis;

// The battle's ground shadow. An extra orthographic camera on this object draws the casters'
// silhouettes into a one-channel texture ("ShadowRT"); the projector on the same object lays
// that texture onto the ground. Casters come either from a command list of every renderer
// under the RenderVis markers below mRenderTarget (command mode, the default) or from the
// caster layers drawn with the caster shader (replacement mode).
//   shadow->UseShadow = false;       // next frame: camera and projector off, texture kept
//   shadow->ProjectorSize = 30;      // next frame: both cover more ground
//   shadow->UseCommandBuf = false;   // next frame: replacement mode, the list disposed
// The texture follows the screen's size (ShadowTexSizeFor) unless mRenderTexSize fixes it; a
// new screen size brings a new texture in the next frame.
// Without a renderer (a headless run) the same bookkeeping happens and nothing is drawn.
class ProjectorShadow : public ZrSceneSingleton<ProjectorShadow> {
public:
    static constexpr const char* kShadowTexName = "ShadowRT";
    static constexpr const char* kCommandBufName = "ShadowCasters";

    bool UseShadow = true;              // read every frame
    float mProjectorSize = 23.f;        // the size applied to projector and camera
    float ProjectorSize = 23.f;         // the size asked for; applied in the next frame
    int mRenderTexSize = 0;             // the shadow texture's side; 0: ShadowTexSizeFor the screen
    uint32_t mLayerCaster = 0;          // layers drawn as casters in replacement mode
    uint32_t mLayerIgnoreReceiver = 0;  // layers the projector leaves alone
    bool mUseCommandBuf = true;         // the mode applied: command list or replacement shader
    bool UseCommandBuf = true;          // the mode asked for; applied in the next frame
    // Root under which the casters' markers are found (command mode).
    Platform::Handle<Platform::Transform> mRenderTarget;

    Platform::Handle<Platform::Projector> mProjector;
    Platform::Handle<Platform::Camera> mShadowCam;
    std::shared_ptr<Platform::RenderTexture> mShadowRT;
    std::shared_ptr<Platform::CommandBuffer> mCommandBuf;  // command mode only
    const Platform::Shader* replaceshader = nullptr;       // the caster shader (setting)
    std::shared_ptr<Platform::Material> mReplaceMat;       // made once from replaceshader

    void Start() override;
    void Update() override;

    // Applies mUseCommandBuf: the camera draws the caster layers with the caster shader, or
    // nothing but a new command list (the previous one removed and released).
    void SwitchCommandBuffer();

    // The shadow texture's side for a screen of `width` x `height` pixels: a multiple of 64
    // from 512 to 2048, 1024 at 540 x 960. The game's camera keeps the arena's width on screens
    // taller than 9:16 and its height on wider ones, so the ground's pixels per unit follow the
    // smaller of the width and 9/16 of the height; the texture gets about one texel for two of
    // those pixels across the projector's square (its filter hides the steps).
    static int ShadowTexSizeFor(int width, int height);

private:
    void CreateShadowTexture();
    // The side the texture should have now.
    int WantedTexSize();
    // A texture of the wanted side when the screen asks for another one.
    void FollowScreenSize();
    void SetUpProjector();
    void SetUpCamera();
    void SetEnabled(bool enabled);
    void RemoveCommandBuffer();
    void FillCommandBuffer();
    // Lists this frame's casters into mScratchCasters; true when they are those the command
    // list was last filled from (same markers, subtree epochs and sub-meshes).
    bool CastersUnchanged(const Platform::Transform& root);

    // One caster as the list was filled from it: its renderers are the same while its subtree
    // epoch stays.
    struct CasterKey {
        Platform::Handle<RenderVis> mMarker;
        uint64_t mSubtreeEpoch = 0;
        int mSubmesh = 0;
        bool operator==(const CasterKey&) const = default;
    };
    std::vector<CasterKey> mFilledCasters;                // what the list holds
    std::vector<CasterKey> mScratchCasters;               // this frame's, kept to allocate nothing
    const Platform::CommandBuffer* mFilledBuf = nullptr;  // the list filled, and with what
    const Platform::Material* mFilledMat = nullptr;
    size_t mFilledDraws = 0;
};

}  // namespace Tandem
