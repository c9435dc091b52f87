#include "content/ui/UiStyle.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

namespace Pylon {

using Platform::Vector2;

Platform::GameObject* UiStyle::WindowRoot(const std::string& name, Platform::Transform* parent) {
    Platform::GameObject* go = Platform::UiFactory::CreateRect(name, parent);
    Fill(go);
    return go;
}

void UiStyle::Place(Platform::RectTransform* rect, Vector2 anchor, Vector2 pivot, Vector2 size,
                    Vector2 position) {
    if (rect) rect->SetLayout(anchor, anchor, pivot, size, position);
}

void UiStyle::Place(Platform::GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 size,
                    Vector2 position) {
    if (go) Place(go->GetComponent<Platform::RectTransform>(), anchor, pivot, size, position);
}

Platform::UiImage* UiStyle::Box(const std::string& name, Platform::Transform* parent,
                                Platform::Color color, Vector2 size, Vector2 position) {
    Platform::UiImage* img = Platform::UiFactory::CreateImage(name, parent, color);
    Place(&img->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return img;
}

Platform::Text* UiStyle::Label(const std::string& name, Platform::Transform* parent,
                               const std::string& text, float fontSize, Vector2 size,
                               Vector2 position) {
    Platform::Text* label = Platform::UiFactory::CreateText(name, parent, text, fontSize);
    label->SetColor(kText);
    Place(&label->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return label;
}

void UiStyle::Fill(Platform::GameObject* go) {
    if (auto* rect = go ? go->GetComponent<Platform::RectTransform>() : nullptr) rect->Stretch();
}

}  // namespace Pylon
