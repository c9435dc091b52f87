#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class Canvas;
class Transform;
}  // namespace Platform

namespace Tandem {

// The root of the 2D interface, one per scene: the four layer canvases windows are parented
// to, drawn from back to front in the order normal, modal, tip, system.
class UIRootTwoD : public Platform::Component {
public:
    static constexpr const char* kTemplatePath = "UI/UIRoot";
    static constexpr Platform::Vector2 kReferenceResolution{540, 960};  // portrait layouts

    Platform::Handle<Platform::Canvas> normalCanvas;
    Platform::Handle<Platform::Canvas> modalCanvas;
    Platform::Handle<Platform::Canvas> tipCanvas;
    Platform::Handle<Platform::Canvas> systemCanvas;

    // The live root, or null.
    static UIRootTwoD* Instance();
    // The live root, else one instantiated from kTemplatePath, else the default tree (Create).
    static UIRootTwoD* GetOrCreate();
    // The default tree: "UIRoot" with the four screen canvases "NormalCanvas", "ModalCanvas",
    // "TipCanvas" and "SystemCanvas" (sorting orders 0 to 3, scaled from the reference
    // resolution, matching width and height equally).
    static UIRootTwoD* Create(Platform::Transform* parent = nullptr);

    // The transform of the layer canvas of window type 0..3; null for any other value.
    Platform::Transform* LayerTransform(int windowType) const;

    // A second root destroys itself at once.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Platform::Handle<UIRootTwoD> sInstance;
};

}  // namespace Tandem
