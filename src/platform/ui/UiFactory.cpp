/*
 * Builds UI objects in layers: CreateRect makes the object with its layer and RectTransform, and
 * the other makers add their components to it. Buttons and scroll views start from CreateImage, so
 * they have a graphic from the outset. Apart from CreateRect, the makers return the main
 * component, and its object is reached through gameObject().
 */
#include "platform/ui/UiFactory.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Platform {

GameObject* UiFactory::CreateRect(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kUiLayer);
    // Keeps the object to one RectTransform if it already has one at this point.
    if (!go->GetComponent<RectTransform>()) go->AddComponent<RectTransform>();
    return go;
}

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = CreateRect(name, parent);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

UiImage* UiFactory::CreateImage(const std::string& name, Transform* parent, Color color) {
    auto* image = CreateRect(name, parent)->AddComponent<UiImage>();
    image->SetColor(color);
    return image;
}

Text* UiFactory::CreateText(const std::string& name, Transform* parent, std::string text,
                            float fontSize) {
    auto* label = CreateRect(name, parent)->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetRaycastTarget(false);
    return label;
}

Button* UiFactory::CreateButton(const std::string& name, Transform* parent, Color color) {
    UiImage* image = CreateImage(name, parent, color);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
}

ScrollRect* UiFactory::CreateScrollView(const std::string& name, Transform* parent) {
    // UiTraversal::Walk still visits this transparent image, while BuildDrawList leaves it out
    // because its alpha is 0.
    UiImage* viewport = CreateImage(name, parent, Color::Clear());
    GameObject& go = viewport->gameObject();
    go.AddComponent<RectMask>();
    auto* scroll = go.AddComponent<ScrollRect>();
    // Being a child of the masked object, the content is clipped to the viewport's rectangle.
    GameObject* content = CreateRect("Content", &go.transform());
    auto* contentRect = content->GetComponent<RectTransform>();
    // Stretches along the viewport's top edge with its pivot at the top left; the height stays
    // zero until the caller sizes the content.
    contentRect->SetLayout({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    scroll->SetContent(contentRect);
    return scroll;
}

}  // namespace Platform
