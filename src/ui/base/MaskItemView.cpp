#include "ui/base/MaskItemView.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Tandem {

MaskItemView::MaskItemView(Platform::GameObject* itemGO) : ItemGO(itemGO) {}

void MaskItemView::SetData(Platform::Transform& window) {
    Platform::GameObject* go = ItemGO.Get();
    if (!go) return;
    go->SetLayer(window.gameObject().Layer());
    go->SetName("Mask");
    Platform::Transform& t = go->transform();
    t.SetParent(window.Parent(), false);
    // Last first, so that the window's index below is not shifted by the backdrop's old place.
    t.SetAsLastSibling();
    int index = window.GetSiblingIndex();
    t.SetSiblingIndex(index);
    window.SetSiblingIndex(index + 1);
    State = UIMaskState::Use;
    go->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (Platform::GameObject* go = ItemGO.Get()) go->SetActive(false);
}

}  // namespace Tandem
