/*
 * Turns text into glyph data for drawing: UTF-8 is decoded, lines are measured and wrapped, and
 * glyphs are rasterised with SDL_ttf into shared atlas textures on first use. GetGlyph is the hub:
 * it tries the glyph cache, then gets a font face from Face, and Render crops the bitmap, asks
 * Place for room and uploads the texels. LineWidth takes the same path, so measuring text also
 * fills the atlas and makes GL calls. Init has to succeed first, because it starts SDL_ttf and
 * creates the first page. DecodeUtf8 and Wrap are static and touch none of this state.
 */
#include "platform/render/FontAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"

namespace Platform {
namespace {

constexpr int kPadding = 1;     // empty texels between glyphs, against filtering bleed
constexpr int kWhiteBlock = 3;  // the white block at each page's origin
constexpr char32_t kReplacement = 0xFFFD;

// Gives each part its own bit range: the code point the low 24 bits (Unicode needs 21), the size
// the next 16, the font the rest. Font 1, size 16 and U+0041 give 0x10010000041. A size of 65536
// or more would spill into the font bits; ClampSize stops at 256.
std::uint64_t GlyphKey(FontId font, int size, char32_t codepoint) {
    return (static_cast<std::uint64_t>(font) << 40) | (static_cast<std::uint64_t>(size) << 24) |
           static_cast<std::uint64_t>(codepoint);
}

}  // namespace

// Faces are closed before TTF_Quit, since SDL_ttf must still be running for that. The page
// textures are deleted through mGl, so the function table must outlive the atlas and its GL
// context must be current here.
FontAtlas::~FontAtlas() {
    for (auto& [key, face] : mFaces) {
        // Face stores null for a size that failed to open.
        if (face != nullptr) TTF_CloseFont(face);
    }
    for (Page& page : mPages) mGl.DeleteTextures(1, &page.mTexture);
    if (mTtfStarted) TTF_Quit();
}

bool FontAtlas::Init(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    // Set before AddPage, so that the destructor still shuts SDL_ttf down when creating the page
    // fails.
    mTtfStarted = true;
    if (!AddPage()) {
        error = "cannot create the glyph atlas";
        return false;
    }
    return true;
}

// Opening the file once at size 16 proves that it is readable. The id is the index of the path in
// mFontPaths, and other sizes are opened from that path later, so the file has to stay in place.
// Loading the same path twice gives two ids.
FontId FontAtlas::LoadFont(const std::string& path, std::string& error) {
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (probe == nullptr) {
        error = "cannot open font " + path + ": " + TTF_GetError();
        return -1;
    }
    FontId id = static_cast<FontId>(mFontPaths.size());
    mFontPaths.push_back(path);
    // The probe is kept as the cached face for size 16, which also hands its closing to the
    // destructor.
    mFaces[{id, 16}] = probe;
    return id;
}

// Rounds to the nearest pixel, then limits the result: 12.5 gives 13, 0.2 gives 1 and 300 gives
// 256.
int FontAtlas::ClampSize(float size) {
    int px = static_cast<int>(size + 0.5f);
    return std::clamp(px, 1, 256);
}

TTF_Font* FontAtlas::Face(FontId font, int size) {
    if (!HasFont(font)) return nullptr;
    auto key = std::make_pair(font, size);
    auto it = mFaces.find(key);
    if (it != mFaces.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(mFontPaths[static_cast<size_t>(font)].c_str(), size);
    if (face == nullptr)
        Log::Error("FontAtlas: cannot open {0} at size {1}", mFontPaths[static_cast<size_t>(font)],
                   size);
    // A failed open is cached as null too, so the file is not tried again and the error is logged
    // once per font and size.
    mFaces[key] = face;
    return face;
}

bool FontAtlas::AddPage() {
    if (static_cast<int>(mPages.size()) >= kMaxPages) return false;
    Page page;
    mGl.GenTextures(1, &page.mTexture);
    mGl.BindTexture(GL_TEXTURE_2D, page.mTexture);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    for (int y = 0; y < kWhiteBlock; ++y) {
        for (int x = 0; x < kWhiteBlock; ++x) {
            // Four bytes of 255 make one opaque white texel; the rest of the page stays
            // transparent. The block is three texels wide so that WhiteUv, at 1.5 texels, hits the
            // centre of the middle one and linear filtering finds only white around it.
            std::fill_n(pixels.begin() + (static_cast<std::ptrdiff_t>(y) * kPageSize + x) * 4, 4,
                        std::uint8_t{255});
        }
    }
    mGl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    mGl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The first shelf starts right of the white block, at x = 3 + 1 = 4, with the block's height
    // as its own, so the next shelf clears the block as well.
    page.mShelfX = kWhiteBlock + kPadding;
    page.mShelfY = 0;
    page.mShelfHeight = kWhiteBlock;
    mPages.push_back(page);
    return true;
}

bool FontAtlas::IsPage(GLuint texture) const {
    return std::any_of(mPages.begin(), mPages.end(),
                       [&](const Page& p) { return p.mTexture == texture; });
}

// Shelf packing on the newest page; opens a new page when it is full.
bool FontAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
    // Refuses what could not fit even an empty page, before any shelf is changed. Without a page
    // (Init not run or failed) there is nothing to place on.
    if (width + kPadding > kPageSize || height + kPadding > kPageSize || mPages.empty())
        return false;
    Page* current = &mPages.back();
    // No room left in the row: start a new shelf below the tallest glyph of this one. With a shelf
    // at y = 0 and height 20, the next begins at y = 21.
    if (current->mShelfX + width + kPadding > kPageSize) {
        current->mShelfY += current->mShelfHeight + kPadding;
        current->mShelfX = 0;
        current->mShelfHeight = 0;
    }
    if (current->mShelfY + height + kPadding > kPageSize) {
        if (!AddPage()) return false;
        // AddPage may reallocate mPages, so the old pointer must not be used after it. Older pages
        // are not revisited, and space left on them stays empty.
        current = &mPages.back();
        // On the new page the shelf beside the white block is skipped, so the glyph lands at x =
        // 0, y = 3 + 1 = 4.
        current->mShelfY += current->mShelfHeight + kPadding;
        current->mShelfX = 0;
        current->mShelfHeight = 0;
    }
    x = current->mShelfX;
    y = current->mShelfY;
    current->mShelfX += width + kPadding;
    current->mShelfHeight = std::max(current->mShelfHeight, height);
    // The pointer goes into mPages and holds only until the next AddPage; Render uses it before
    // placing anything else.
    page = current;
    return true;
}

// Each early return hands back a glyph with texture 0 but, if the metrics were read, with its
// advance. GetGlyph caches that result too, so such a glyph still moves the pen and is not
// rendered again.
FontAtlas::Glyph FontAtlas::Render(TTF_Font* face, char32_t codepoint) {
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
        glyph.mAdvance = advance;
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return glyph;
    // A known 32-bit format puts alpha in the top byte of each native-endian pixel value, which
    // alphaAt relies on. Rows are stepped by pitch because a surface may pad them.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) return glyph;
    // Crop to the inked texels.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) +
                          static_cast<std::ptrdiff_t>(y) * argb->pitch;
        std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
        return static_cast<std::uint8_t>(value >> 24);
    };
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // No texel had any alpha, as for a space: nothing to upload, and only the advance matters.
    if (x1 < 0) {
        SDL_FreeSurface(argb);
        return glyph;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    Page* page = nullptr;
    int px = 0, py = 0;
    if (!Place(w, h, page, px, py)) {
        SDL_FreeSurface(argb);
        // The flag limits the warning to one for the lifetime of the atlas.
        if (!mFullReported)
            Log::Warning("FontAtlas: glyph atlas is full; further glyphs are not drawn");
        mFullReported = true;
        return glyph;
    }
    // Colour is white everywhere and the glyph's coverage goes into alpha alone, matching the
    // white block.
    std::vector<std::uint8_t> texels(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            texels[(static_cast<size_t>(y) * w + x) * 4 + 3] = alphaAt(x0 + x, y0 + y);
    }
    SDL_FreeSurface(argb);
    mGl.BindTexture(GL_TEXTURE_2D, page->mTexture);
    mGl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    mGl.TexSubImage2D(GL_TEXTURE_2D, 0, px, py, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const float inv = 1.f / kPageSize;
    glyph.mTexture = page->mTexture;
    // Texel edges divided by the page size: a glyph 10 wide at px = 4 spans u from 4/1024 to
    // 14/1024.
    glyph.mUv0 = {static_cast<float>(px) * inv, static_cast<float>(py) * inv};
    glyph.mUv1 = {static_cast<float>(px + w) * inv, static_cast<float>(py + h) * inv};
    // A negative minx moves the bitmap's left edge before the pen, and x0 adds the columns cropped
    // away: minx = -2 and x0 = 1 give -1. A positive minx is not added, since that gap is already
    // among the cropped columns.
    glyph.mLeft = std::min(0, minx) + x0;
    glyph.mTop = y0;
    glyph.mWidth = w;
    glyph.mHeight = h;
    return glyph;
}

const FontAtlas::Glyph* FontAtlas::GetGlyph(FontId font, int size, char32_t codepoint) {
    std::uint64_t key = GlyphKey(font, size, codepoint);
    auto it = mGlyphs.find(key);
    if (it != mGlyphs.end()) return &it->second;
    TTF_Font* face = Face(font, size);
    if (face == nullptr) return nullptr;
    // Entries of an unordered_map stay at their address when it grows, so returned pointers remain
    // valid while the atlas lives.
    return &mGlyphs.emplace(key, Render(face, codepoint)).first->second;
}

int FontAtlas::Kerning(FontId font, int size, char32_t previous, char32_t codepoint) {
    TTF_Font* face = Face(font, size);
    // A previous code point of 0 means the start of a line, where there is no pair to kern.
    if (face == nullptr || previous == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(face, previous, codepoint);
}

int FontAtlas::LineSkip(FontId font, int size) {
    TTF_Font* face = Face(font, size);
    return face != nullptr ? TTF_FontLineSkip(face) : size;
}

// Sums the advances and the kerning of neighbouring glyphs. An unavailable glyph is skipped and
// does not become the left half of a kerning pair.
int FontAtlas::LineWidth(const std::u32string& line, FontId font, int size) {
    int width = 0;
    char32_t previous = 0;
    for (char32_t cp : line) {
        const Glyph* glyph = GetGlyph(font, size, cp);
        if (glyph == nullptr) continue;
        width += Kerning(font, size, previous, cp) + glyph->mAdvance;
        previous = cp;
    }
    return width;
}

// Empty text still counts as one line, so its height is one LineSkip and its width 0.
Vector2 FontAtlas::Measure(std::string_view text, FontId font, int size, float maxWidth) {
    const std::vector<std::u32string> lines = WrapLines(DecodeUtf8(text), font, size, maxWidth);
    int widest = 0;
    for (const std::u32string& line : lines) widest = std::max(widest, LineWidth(line, font, size));
    return {static_cast<float>(widest),
            static_cast<float>(static_cast<int>(lines.size()) * LineSkip(font, size))};
}

std::vector<std::u32string> FontAtlas::WrapLines(const std::u32string& text, FontId font, int size,
                                                 float maxWidth) {
    return Wrap(text, maxWidth, [this, font, size](const std::u32string& line) {
        return static_cast<float>(LineWidth(line, font, size));
    });
}

bool FontAtlas::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
           (cp >= 0x20000 && cp <= 0x2FFFF);  // ideographs beyond the basic plane
}

namespace {

// One piece a line may break before: the spaces before it and the word itself (a run of
// non-space glyphs, or a single CJK glyph).
struct Piece {
    std::u32string mSpaces;
    std::u32string mWord;
};

std::vector<Piece> Pieces(const std::u32string& line) {
    std::vector<Piece> pieces;
    Piece current;
    auto flush = [&] {
        if (!current.mWord.empty()) pieces.push_back(std::move(current));
        current = Piece();
    };
    for (char32_t cp : line) {
        if (cp == U' ') {
            if (!current.mWord.empty()) flush();
            current.mSpaces.push_back(cp);
        } else if (FontAtlas::IsCjk(cp)) {
            if (!current.mWord.empty()) {
                pieces.push_back(std::move(current));
                // A moved-from Piece has unspecified contents, so it is replaced before the CJK
                // glyph starts its own piece.
                current = Piece();
            }
            current.mWord.push_back(cp);
            flush();
        } else {
            current.mWord.push_back(cp);
        }
    }
    flush();
    if (!current.mSpaces.empty()) pieces.push_back(std::move(current));  // trailing spaces
    return pieces;
}

// Greedy filling of one line (no "\n") into `out`.
void WrapLine(const std::u32string& line, float maxWidth, const FontAtlas::LineMeasure& measure,
              std::vector<std::u32string>& out) {
    std::u32string current;
    bool fresh = true;  // nothing on the current line yet
    for (const Piece& piece : Pieces(line)) {
        if (piece.mWord.empty()) continue;  // spaces at the end of the line
        // The whole candidate is measured again instead of adding widths, because kerning across
        // the join can change the total.
        const std::u32string candidate = current + piece.mSpaces + piece.mWord;
        if (measure(candidate) <= maxWidth) {
            current = candidate;
            fresh = false;
            continue;
        }
        // With one unit per glyph and a width of 5, "aa bbb cc" becomes "aa", "bbb", "cc": "aa
        // bbb" needs 6, so "aa" is emitted and the space dropped. The fresh test avoids an empty
        // line when the very first word is too wide.
        if (!fresh) out.push_back(std::move(current));
        current.clear();
        fresh = true;
        if (measure(piece.mWord) <= maxWidth) {
            current = piece.mWord;
            fresh = false;
            continue;
        }
        // Too wide alone: between glyphs, as many per line as fit (at least one).
        for (char32_t cp : piece.mWord) {
            // The check for an empty line lets one glyph through even if it exceeds the width, so
            // no empty lines appear. Seven glyphs at width 3 split into 3, 3 and 1, and the last
            // one stays open for the next piece.
            if (!current.empty() && measure(current + cp) > maxWidth) {
                out.push_back(std::move(current));
                current.clear();
            }
            current.push_back(cp);
        }
        fresh = current.empty();
    }
    out.push_back(std::move(current));
}

}  // namespace

std::vector<std::u32string> FontAtlas::Wrap(const std::u32string& text, float maxWidth,
                                            const LineMeasure& measure) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    // The "<=" yields a last empty line after a final line break: "a" followed by a break gives
    // two lines, and empty text gives one.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string line = text.substr(start, end - start);
        if (maxWidth > 0.f && measure(line) > maxWidth) {
            WrapLine(line, maxWidth, measure, lines);
        } else {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

std::u32string FontAtlas::DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (byte < 0x80) {
            cp = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            cp = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            cp = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            cp = byte & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text. A sequence cut off by the end
        // consumes only its lead byte, and the bytes after it are then decoded on their own.
        bool valid = i + static_cast<size_t>(extra) < text.size();
        size_t consumed = 1;
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9. A
            // bad byte is not consumed, so E2 82 41 yields U+FFFD followed by "A".
            cp = (cp << 6) | (next & 0x3F);
            ++consumed;
        }
        // Smallest value that needs each length, indexed by the number of extra bytes. C0 80
        // decodes to 0, below 0x80, and is rejected as overlong.
        static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (valid && (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            valid = false;
        out.push_back(valid ? cp : kReplacement);
        i += consumed;
    }
    return out;
}

}  // namespace Platform
