/*
 * Records quads, texts and clip changes in drawing order and later replays them on a renderer. A
 * shape is clipped by the last clip item before it, so SetClip has to be called ahead of the
 * shapes it should affect. The clip state after the last item is kept beside the list, to drop
 * repeats and to tell Submit whether a clip is still on at the end.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/render/Renderer.h"

namespace Platform {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void UiDrawList::AddQuad(const UiQuad& quad, const std::string& sprite, const Graphic* source) {
    Item item;
    item.mKind = Kind::Quad;
    item.mQuad = quad;
    item.mSprite = sprite;
    item.mSource = source;
    mItems.push_back(std::move(item));
}

void UiDrawList::AddText(const TextDraw& text, const Graphic* source) {
    Item item;
    item.mKind = Kind::Text;
    item.mText = text;
    item.mSource = source;
    mItems.push_back(std::move(item));
}

void UiDrawList::SetClip(const Rect* clip) {
    const bool clipped = clip != nullptr;
    // The rectangles matter only when both states are clipped; two unclipped states count as
    // equal.
    if (clipped == mClipped && (!clipped || SameRect(*clip, mClip))) return;
    Item item;
    item.mKind = Kind::Clip;
    item.mClipped = clipped;
    if (clip) item.mClip = *clip;
    mClipped = clipped;
    mClip = item.mClip;
    mItems.push_back(std::move(item));
}

void UiDrawList::Clear() {
    mItems.clear();
    // Without this reset, the first SetClip of the next build could match the old state and be
    // dropped, leaving its shapes unclipped.
    mClipped = false;
    mClip = {};
}

std::vector<const UiDrawList::Item*> UiDrawList::Shapes() const {
    std::vector<const Item*> shapes;
    for (const Item& item : mItems) {
        // The pointers lead into mItems, so adding an item or clearing the list invalidates them.
        if (item.mKind != Kind::Clip) shapes.push_back(&item);
    }
    return shapes;
}

const UiDrawList::Item* UiDrawList::FindBySource(const Graphic* source) const {
    for (const Item& item : mItems) {
        if (item.mKind != Kind::Clip && item.mSource == source) return &item;
    }
    return nullptr;
}

void UiDrawList::Submit(Renderer& renderer, const TextureResolver& resolve) const {
    for (const Item& item : mItems) {
        switch (item.mKind) {
            case Kind::Quad: {
                if (item.mQuad.mTexture != 0 || item.mSprite.empty() || !resolve) {
                    renderer.DrawQuad(item.mQuad);
                    break;
                }
                // The list is const, so the resolved texture goes into a copy and the path is
                // resolved again on each Submit.
                UiQuad quad = item.mQuad;
                quad.mTexture = resolve(item.mSprite);
                renderer.DrawQuad(quad);
                break;
            }
            case Kind::Text:
                renderer.DrawText(item.mText);
                break;
            case Kind::Clip:
                renderer.SetClip(item.mClipped ? &item.mClip : nullptr);
                break;
        }
    }
    if (mClipped) renderer.SetClip(nullptr);
}

}  // namespace Platform
