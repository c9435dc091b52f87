/*
 * Turns a currency type into the resource path of its picture and puts that picture on an image;
 * Show relies on SpritePath for the choice.
 */
#include "content/ui/CurrencyIcon.h"

#include "economy/DataMgr.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"

namespace Pylon {

std::string CurrencyIcon::SpritePath(Tandem::CurrencyType type) {
    // Any type other than Diamond, Cash included, takes the coin picture.
    const bool diamond = type == Tandem::CurrencyType::Diamond;
    if (Tandem::DataMgr::HasInstance()) {
        const Tandem::DataMgr* data = Tandem::DataMgr::Instance();
        return diamond ? data->Sprite_Diamond : data->Sprite_Coin;
    }
    return diamond ? Tandem::DataMgr::kDefaultSpriteDiamond : Tandem::DataMgr::kDefaultSpriteCoin;
}

Platform::UiImage* CurrencyIcon::Show(Platform::UiImage* image, Tandem::CurrencyType type) {
    Tandem::IconImage::Show(image, Platform::Sprite::FromPath(SpritePath(type)));
    return image;
}

}  // namespace Pylon
