#include "presentation/IconImage.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/UiImage.h"

namespace Tandem {

bool IconImage::IsPicture(const Platform::Sprite& sprite) {
    if (sprite.mTexture != 0) return true;
    if (sprite.mPath.empty()) return false;
    // No assets root (logic tests, tools): the path is a file, nothing to look up. With a
    // root, only a picture inside it counts; a refused path is reported by Resolve.
    if (!Platform::Resources::HasRoot()) return true;
    return Platform::Resources::Resolve(sprite.mPath, ".png").has_value();
}

void IconImage::Show(Platform::UiImage* image, const Platform::Sprite& sprite,
                     Platform::Color flat) {
    if (!image) return;
    if (IsPicture(sprite)) {
        image->SetSprite(sprite);
        image->SetColor({1.f, 1.f, 1.f, flat.a});
    } else {
        image->SetSprite({});
        image->SetColor(flat);
    }
}

void IconImage::Show(Platform::UiImage* image, const Platform::Sprite& sprite) {
    if (!image) return;
    IconImage* memory = image->gameObject().GetComponent<IconImage>();
    if (!memory) {
        memory = image->gameObject().AddComponent<IconImage>();
        // Read only when the component is new: after a Show with a picture the image's colour is
        // white, so a later read would lose the layout's colour.
        memory->mFlatColor = image->GetColor();
    }
    Show(image, sprite, memory->mFlatColor);
}

}  // namespace Tandem
