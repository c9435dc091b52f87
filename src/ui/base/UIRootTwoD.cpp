/*
 * Finds or builds the interface root and keeps the live one in sInstance. GetOrCreate is the way
 * in for callers that need a root; Awake registers it and OnDestroy takes it out again. Window
 * types 0 to 3 in LayerTransform match the sorting orders that Create gives the four canvases.
 */
#include "ui/base/UIRootTwoD.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace Tandem {

UIRootTwoD* UIRootTwoD::Instance() {
    return sInstance.Get();
}

UIRootTwoD* UIRootTwoD::GetOrCreate() {
    if (UIRootTwoD* live = Instance()) return live;
    if (Platform::Templates::Has(kTemplatePath)) {
        Platform::GameObject* go = Platform::Templates::Instantiate(kTemplatePath);
        if (UIRootTwoD* root = go ? go->GetComponentInChildren<UIRootTwoD>(true) : nullptr) {
            return root;
        }
        // A template without the component is reported, and the default tree below takes its
        // place.
        Platform::Log::Error("UIRoot template {0} has no UIRootTwoD", kTemplatePath);
    }
    return Create();
}

UIRootTwoD* UIRootTwoD::Create(Platform::Transform* parent) {
    Platform::GameObject* go = Platform::UiFactory::CreateRect("UIRoot", parent);
    auto make = [go](const char* name, int order) {
        Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas(name, order, &go->transform());
        canvas->SetReferenceResolution(kReferenceResolution);
        // Every shape from a tall phone to a wide desktop window shows the whole reference
        // screen: the canvas grows in the longer direction instead of cutting the layout.
        canvas->SetScaleMode(Platform::CanvasScaleMode::Expand);
        return canvas;
    };
    Platform::Canvas* normal = make("NormalCanvas", 0);
    Platform::Canvas* modal = make("ModalCanvas", 1);
    Platform::Canvas* tip = make("TipCanvas", 2);
    Platform::Canvas* system = make("SystemCanvas", 3);
    auto* root = go->AddComponent<UIRootTwoD>();
    // Filled in only after AddComponent, so Awake must not rely on these handles.
    root->normalCanvas = normal;
    root->modalCanvas = modal;
    root->tipCanvas = tip;
    root->systemCanvas = system;
    return root;
}

Platform::Transform* UIRootTwoD::LayerTransform(int windowType) const {
    Platform::Canvas* canvas = nullptr;
    switch (windowType) {
        case 0:
            canvas = normalCanvas.Get();
            break;
        case 1:
            canvas = modalCanvas.Get();
            break;
        case 2:
            canvas = tipCanvas.Get();
            break;
        case 3:
            canvas = systemCanvas.Get();
            break;
        default:
            return nullptr;
    }
    // Null also when the type is valid but its canvas handle is empty, so callers have to check in
    // both cases.
    return canvas ? &canvas->transform() : nullptr;
}

void UIRootTwoD::Awake() {
    // The first root stays. A later one removes its whole object and leaves sInstance alone; the
    // comparison with `this` lets the registered root pass.
    if (UIRootTwoD* live = sInstance.Get(); live && live != this) {
        Platform::Object::Destroy(&gameObject());
        Platform::Log::Info(" UIRoot2D Already Awaked !!! ");
        return;
    }
    sInstance = this;
}

void UIRootTwoD::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the root that is still live.
    if (sInstance.Get() == this) sInstance.Reset();
}

}  // namespace Tandem
