#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/RenderTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform {

// SDL_ttf fonts and the glyphs drawn so far, packed into 1024 x 1024 RGBA atlas pages
// (white, with coverage in alpha). Every page keeps a small white block so that plain
// rectangles batch with the text around them.
class FontAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

    struct Glyph {
        GLuint mTexture = 0;  // atlas page; 0 for glyphs without ink (space)
        Vector2 mUv0;         // top-left texture coordinate
        Vector2 mUv1;         // bottom-right texture coordinate
        int mLeft = 0;        // bitmap's left edge from the pen position
        int mTop = 0;         // bitmap's top edge below the line's top
        int mWidth = 0;       // bitmap size in pixels
        int mHeight = 0;
        int mAdvance = 0;  // pen movement after the glyph
    };

    explicit FontAtlas(const GlFunctions& gl) : mGl(gl) {}
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool Init(std::string& error);
    // Registers a font file (TTF, OTF, TTC first face); -1 with a reason if it cannot be read.
    FontId LoadFont(const std::string& path, std::string& error);
    bool HasFont(FontId font) const {
        return font >= 0 && font < static_cast<int>(mFontPaths.size());
    }

    // The glyph of `codepoint` at pixel size `size`, rendered on first use; nullptr if the
    // font is unknown or the glyph cannot be rendered.
    const Glyph* GetGlyph(FontId font, int size, char32_t codepoint);
    int Kerning(FontId font, int size, char32_t previous, char32_t codepoint);
    int LineSkip(FontId font, int size);
    // Advance width of one line (no line breaks), kerning included.
    int LineWidth(const std::u32string& line, FontId font, int size);
    // Width of the widest line and height of all lines, in pixels; with `maxWidth` above 0
    // the lines are first wrapped at that width (WrapLines).
    Vector2 Measure(std::string_view text, FontId font, int size, float maxWidth = 0.f);
    // The lines of `text` drawn `maxWidth` pixels wide at most (0 or less: no wrapping).
    std::vector<std::u32string> WrapLines(const std::u32string& text, FontId font, int size,
                                          float maxWidth);

    // Width of a line in pixels, for Wrap.
    using LineMeasure = std::function<float(const std::u32string& line)>;
    // Splits `text` at "\n", then breaks each line where it would grow wider than `maxWidth`:
    // at spaces (the spaces at a break are dropped), and before or after a CJK glyph, which
    // needs no space. A word that alone is wider than the line is broken between glyphs.
    // `maxWidth` of 0 or less only splits at "\n".
    static std::vector<std::u32string> Wrap(const std::u32string& text, float maxWidth,
                                            const LineMeasure& measure);
    // Ideographs, kana, Hangul and full-width forms: a line may break on either side of them.
    static bool IsCjk(char32_t codepoint);

    GLuint WhiteTexture() const { return mPages.empty() ? 0 : mPages.front().mTexture; }
    Vector2 WhiteUv() const { return {1.5f / kPageSize, 1.5f / kPageSize}; }
    bool IsPage(GLuint texture) const;
    int PageCount() const { return static_cast<int>(mPages.size()); }

    // UTF-8 to code points; malformed bytes, overlong forms and surrogates become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
    static int ClampSize(float size);

private:
    struct Page {
        GLuint mTexture = 0;
        int mShelfX = 0;
        int mShelfY = 0;
        int mShelfHeight = 0;
    };
    TTF_Font* Face(FontId font, int size);
    bool AddPage();
    bool Place(int width, int height, Page*& page, int& x, int& y);
    Glyph Render(TTF_Font* face, char32_t codepoint);

    const GlFunctions& mGl;
    bool mTtfStarted = false;
    std::vector<std::string> mFontPaths;                 // by FontId
    std::map<std::pair<FontId, int>, TTF_Font*> mFaces;  // opened per size; nullptr if it failed
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;    // by font, size, code point
    std::vector<Page> mPages;
    bool mFullReported = false;
};

}  // namespace Platform
