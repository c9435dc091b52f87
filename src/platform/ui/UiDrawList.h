#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace Platform {

class Graphic;
class Renderer;

// The drawing of one canvas as a list of shapes, built without GL (so tests can read what
// would be drawn) and then handed to a renderer inside a UI pass. Items refer to the graphics
// that made them only for the current frame: do not keep them.
class UiDrawList {
public:
    enum class Kind { Quad = 0, Text = 1, Clip = 2 };
    struct Item {
        Kind mKind = Kind::Quad;
        UiQuad mQuad;           // Kind::Quad
        std::string mSprite;    // Kind::Quad: resource path, when mQuad has no texture
        TextDraw mText;         // Kind::Text
        bool mClipped = false;  // Kind::Clip: clip what follows to mClip, or stop
        Rect mClip;
        const Graphic* mSource = nullptr;  // the graphic that made the shape; transient
    };
    using TextureResolver = std::function<TextureId(const std::string& path)>;

    void AddQuad(const UiQuad& quad, const std::string& sprite, const Graphic* source);
    void AddText(const TextDraw& text, const Graphic* source);
    // Clip rectangle for the shapes that follow (frame pixels); null: none. Repeats are dropped.
    void SetClip(const Rect* clip);
    void Clear();

    const std::vector<Item>& Items() const { return mItems; }
    // The shapes only (quads and texts), in drawing order.
    std::vector<const Item*> Shapes() const;
    // The first shape made by `source`, or null.
    const Item* FindBySource(const Graphic* source) const;

    // Draws the items; the caller has begun the UI pass. Sprite paths go through `resolve`.
    void Submit(Renderer& renderer, const TextureResolver& resolve) const;

private:
    std::vector<Item> mItems;
    bool mClipped = false;  // clip state after the last item
    Rect mClip;
};

}  // namespace Platform
