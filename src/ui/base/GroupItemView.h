#pragma once

#include <string>

#include "core/Subscription.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Tandem {

class ShopItemInfo;
class ZrButton;

// One item of a shop group: its texts, icon and buy button. The button is bound for as long
// as the view lives; subclasses decide what the item shows and what a purchase adds.
class GroupItemView {
public:
    // Finds the controls under `item` and binds its buy button.
    explicit GroupItemView(Platform::GameObject& item);
    virtual ~GroupItemView();
    GroupItemView(const GroupItemView&) = delete;
    GroupItemView& operator=(const GroupItemView&) = delete;

    // Keeps `item`, shows the view and fills it.
    void SetData(const ShopItemInfo& item);
    void Clear();

    virtual void Refresh() {}
    // Buys the item when the diamonds cover it ("Shop Item Unlocked"); otherwise the toast
    // "Not much diamonds".
    virtual void OnClick();

    Platform::Handle<Platform::GameObject> ItemGO;  // the item's object
    Platform::Handle<Platform::Transform> Trans;    // its transform (coins fly from it)
    Platform::Handle<Platform::Text> txtTitle;      // "BG/txtCount"
    Platform::Handle<Platform::UiImage> imgIcon;    // "BG/bg/icon (1)"
    Platform::Handle<Platform::Text> txtMul;        // "BG/bg/txtMul"
    Platform::Handle<ZrButton> button;              // "BG/btnBuy"
    Platform::Handle<Platform::Text> txtCost;       // "BG/btnBuy/txtCount"
    const ShopItemInfo* info = nullptr;             // the item shown; none while hidden

protected:
    static void SetText(const Platform::Handle<Platform::Text>& text, const std::string& value);

private:
    Subscription mClick;  // OnClick on the buy button
};

}  // namespace Tandem
