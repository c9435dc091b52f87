#pragma once

#include <string>

#include "core/GameEvents.h"

namespace Platform {
class UiImage;
}

namespace Pylon {

// The coin and diamond badges of the window layouts show the data manager's currency
// pictures (Sprite_Coin, Sprite_Diamond); the layout's flat colour stays for a missing one.
//   CurrencyIcon::Show(UiStyle::Box("ImgCoin", t, UiStyle::kCoin, {28, 28}), Cash);
class CurrencyIcon {
public:
    CurrencyIcon() = delete;

    // Puts the currency's picture on `image` and returns it (null stays null).
    static Platform::UiImage* Show(Platform::UiImage* image, Tandem::CurrencyType type);
    // The picture's resource path: the data manager's setting, or its default before the
    // data manager exists.
    static std::string SpritePath(Tandem::CurrencyType type);
};

}  // namespace Pylon
