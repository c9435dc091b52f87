#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace Platform {
class UiImage;
}

namespace Tandem {

// An icon whose layout colour stands in for its picture. A picture is drawn untinted (white,
// keeping the flat colour's alpha), since the image colour multiplies the picture; an empty
// sprite, or a picture that is not among the resources, leaves the flat colour, so a missing
// file shows the layout's square instead of a white one.
//   IconImage::Show(icon, Platform::Sprite::FromPath(ref.IconPath()));
class IconImage : public Platform::Component {
public:
    // `sprite` on `image` (nothing for a null image); `flat` is the colour without a picture.
    static void Show(Platform::UiImage* image, const Platform::Sprite& sprite,
                     Platform::Color flat);
    // The same with the colour the image had when it first came here (its layout's colour).
    static void Show(Platform::UiImage* image, const Platform::Sprite& sprite);
    // True when the sprite is something to draw: a texture, or a path that resolves to a PNG
    // (a file path, or any path without an assets root as in logic tests, counts).
    static bool IsPicture(const Platform::Sprite& sprite);

    Platform::Color mFlatColor;  // the layout's colour, remembered on the first Show
};

}  // namespace Tandem
