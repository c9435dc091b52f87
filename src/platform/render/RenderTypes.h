#pragma once

#include <string>

#include "platform/Math.h"

namespace Platform {

// A texture made by the renderer; 0 means none (a plain colour).
using TextureId = unsigned int;
// A font loaded by the renderer; 0 is the default font.
using FontId = int;
// An offscreen drawing target made by the renderer; 0 means the frame itself.
using RenderTargetId = unsigned int;

// Pixel layout of a render target's colour texture.
enum class TextureFormat {
    R8 = 0,     // one 8-bit channel (masks, shadows); sampled as (r, 0, 0, 1)
    RGBA8 = 1,  // four 8-bit channels
};

// An axis-aligned rectangle in canvas pixels: origin at the bottom-left of the frame, y up.
struct Rect {
    float x = 0;  // left edge
    float y = 0;  // bottom edge
    float width = 0;
    float height = 0;
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

// How much of an image is drawn, as in a progress bar or a cool-down dial.
enum class FillMethod {
    None = 0,
    Horizontal = 1,  // from the left edge (or the right one when reversed)
    Radial360 = 2,   // clockwise from the top (counter-clockwise when reversed)
};

// One coloured or textured rectangle of the UI pass.
struct UiQuad {
    Rect mRect;                     // before mTransform
    Color mColor = Color::White();  // multiplies the texture; alpha includes group opacity
    TextureId mTexture = 0;         // 0: plain colour
    Rect mUv{0, 0, 1, 1};           // part of the texture; (0, 0) is the image's top-left
    FillMethod mFill = FillMethod::None;
    float mFillAmount = 1.f;    // 0..1, clamped
    bool mFillReverse = false;  // fill from the other side / the other way round
    Matrix4 mTransform;         // canvas-space transform (rotation, scale) of the corners
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };
enum class TextVAlign { Top = 0, Middle = 1, Bottom = 2 };

// One block of UTF-8 text of the UI pass; "\n" starts a new line. Wrapped text breaks its
// lines at the rectangle's width (at spaces, and around CJK glyphs); unwrapped text may run
// over its rectangle.
struct TextDraw {
    std::string mText;
    Rect mRect;            // the block is aligned inside this rectangle
    float mSize = 24.f;    // pixel size of the font (1..256)
    float mMinSize = 0.f;  // above 0: mSize is shrunk, not below this, until the
                           // block fits mRect (text enlarged by a setting)
    Color mColor = Color::White();
    TextAlign mAlign = TextAlign::Left;
    TextVAlign mVAlign = TextVAlign::Middle;
    FontId mFont = 0;
    bool mWrap = false;  // break lines at mRect.width
    Matrix4 mTransform;  // canvas-space transform of the glyph corners
};

// A texture projected onto the scene from a projector's view: receivers are darkened by
// mStrength x the texture's red channel where the projector's volume meets them, on the
// surfaces that face the projector.
struct ProjectedShadow {
    Matrix4 mViewProjection;    // the projector's projection * view
    Vector3 mForward{0, 0, 1};  // the way the projector looks
    TextureId mTexture = 0;     // sampled bilinear, clamped; 0 draws nothing
    float mStrength = 0.5f;     // 0 no darkening .. 1 black
};

// A pattern the scene shader paints over a mesh's colour in world space, so that large
// surfaces read as a material without textures: plain colour, grass (patchy blades and mown
// bands), paving (square stones with joints), or cracked rock with glowing embers.
enum class SurfacePattern { Plain = 0, Grass = 1, Paving = 2, Embers = 3 };

// The scene's one directional light, plus ambient light.
struct DirectionalLight {
    Vector3 mDirection =
        Quaternion::Euler(50, -30, 0) * Vector3::Forward();  // way the light travels
    Color mColor = Color::White();
    float mIntensity = 1.f;
    Color mAmbient{0.4f, 0.4f, 0.4f, 1.f};
};

}  // namespace Platform
