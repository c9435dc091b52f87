#pragma once

#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A block of UTF-8 text aligned inside its object's rectangle; "\n" starts a new line. Lines
// wrap at the rectangle's width (at spaces, and between CJK glyphs) unless wrapping is turned
// off; the block may still run over the rectangle's height. Placed under a world-space canvas
// it is the floating "3D" text of the scene.
class Text : public Graphic {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    float FontSize() const { return mFontSize; }
    void SetFontSize(float size);  // the renderer draws 1..256 pixels
    TextAlign Alignment() const { return mAlign; }
    void SetAlignment(TextAlign align) { mAlign = align; }
    TextVAlign VerticalAlignment() const { return mVAlign; }
    void SetVerticalAlignment(TextVAlign align) { mVAlign = align; }
    FontId Font() const { return mFont; }
    void SetFont(FontId font) { mFont = font; }
    bool Wrap() const { return mWrap; }
    void SetWrap(bool wrap) { mWrap = wrap; }

    void Populate(UiDrawList& list, const Matrix4& toFrame, float groupAlpha) const override;

    // The player's text size for every text (1 = as laid out; 1.25, 1.5 larger). An enlarged
    // text shrinks back, never below its own size, where it would not fit its rectangle, so
    // layouts keep holding. Values outside 0.5..3 are refused (the scale stays).
    static float GlobalScale();
    static void SetGlobalScale(float scale);

private:
    std::string mText;       // UTF-8
    float mFontSize = 24.f;  // pixels of the canvas
    TextAlign mAlign = TextAlign::Center;
    TextVAlign mVAlign = TextVAlign::Middle;
    FontId mFont = 0;   // 0: the renderer's default font
    bool mWrap = true;  // break lines at the rectangle's width
};

}  // namespace Platform
