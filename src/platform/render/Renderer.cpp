/*
 * Draws frames through OpenGL: BeginFrame, then passes for the scene, projected shadows and the
 * UI, then EndFrame. One pass is open at a time, and starting another, switching the target or
 * ending the frame closes it, which flushes its batch and adds to the frame's counts. Meshes go to
 * the scene batch, while rectangles and text become triangle fans in the UI batch. Textures and
 * render targets are recorded by id, and those records decide which ids are valid and what is
 * deleted at the end. Until Init succeeds, calls that need GL do nothing or return an empty
 * result.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Log.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/SceneBatch.h"
#include "platform/render/UiBatch.h"

namespace Platform {
namespace {

// Canvas points lie at z = 0, and the z of the result is dropped.
Vector2 Apply(const Matrix4& m, float x, float y) {
    Vector3 p = m.MultiplyPoint({x, y, 0});
    return {p.x, p.y};
}

// Point where the ray from the centre of the unit square [-1, 1]^2 at `degrees` (clockwise
// from up, or counter-clockwise when mirrored) leaves the square.
Vector2 SquareEdge(float degrees, bool mirrored) {
    // Dividing by the larger component puts the point on an edge: 30 degrees has direction (0.5,
    // 0.866) and gives (0.577, 1), or (-0.577, 1) mirrored. Sine and cosine are never both 0, so
    // the division holds for any finite angle.
    float rad = degrees * kDeg2Rad;
    float dx = std::sin(rad) * (mirrored ? -1.f : 1.f);
    float dy = std::cos(rad);
    float scale = 1.f / std::max(std::fabs(dx), std::fabs(dy));
    return {dx * scale, dy * scale};
}

}  // namespace

Renderer::Renderer() = default;

// The GL context must still be current here, since objects are deleted through it.
Renderer::~Renderer() {
    // GL objects go before the function table they are deleted through.
    mScene.reset();
    mUi.reset();
    mFonts.reset();
    if (mGl && mReady) {
        // A target's texture is also listed in mTextures: it goes with its target, once.
        for (const auto& [id, target] : mTargets) {
            mTextures.erase(target.mTexture);
            DeleteTarget(target);
        }
        // What remains are the textures made by CreateTexture.
        for (const auto& [texture, size] : mTextures) mGl->DeleteTextures(1, &texture);
    }
}

// Needs a current GL context. The function table is loaded first because the batches and the font
// atlas are built on a reference to it. On failure the reason is logged, and also stored when
// error is not null.
bool Renderer::Init(std::string* error) {
    std::string reason;
    mGl = std::make_unique<GlFunctions>();
    mReady = false;
    if (!mGl->Load(reason)) {
        Log::Error("Renderer: {0}", reason);
        if (error != nullptr) *error = reason;
        return false;
    }
    mScene = std::make_unique<SceneBatch>(*mGl);
    mUi = std::make_unique<UiBatch>(*mGl);
    mFonts = std::make_unique<FontAtlas>(*mGl);
    if (!mScene->Init(reason) || !mUi->Init(reason) || !mFonts->Init(reason)) {
        Log::Error("Renderer: {0}", reason);
        if (error != nullptr) *error = reason;
        return false;
    }
    // Set before GlVersion is called below, which returns an empty string while this is false.
    mReady = true;
    std::string fontError;
    // A default font that fails to load is only a warning: meshes and rectangles can be drawn
    // without it, and DrawText checks for its font.
    if (mFonts->LoadFont(kDefaultFontPath, fontError) < 0) Log::Warning("Renderer: {0}", fontError);
    Log::Info("Renderer: {0}", GlVersion());
    return true;
}

bool Renderer::IsGles() const {
    return mGl && mGl->mIsEs;
}

std::string Renderer::GlVersion() const {
    if (!mReady) return "";
    const char* version = reinterpret_cast<const char*>(mGl->GetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(mGl->GetString(GL_RENDERER));
    // GetString may return null, from which a std::string must not be built.
    return std::string(version != nullptr ? version : "?") + " | " +
           (renderer != nullptr ? renderer : "?");
}

void Renderer::BeginFrame(int width, int height, Color clear) {
    // At least 1 x 1, so that a minimised window of size 0 still gives a usable viewport.
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    mDrawCalls = 0;
    mTriangles = 0;
    mPass = Pass::None;
    if (!mReady) return;
    BindFrame();
    // GL's depth clear obeys the depth mask, so with writes left off by earlier drawing the old
    // depth would stay.
    mGl->DepthMask(GL_TRUE);
    mGl->ClearColor(clear.r, clear.g, clear.b, clear.a);
    mGl->Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::EndFrame() {
    // Closing the pass comes first, so that its last flush is included in the counts published
    // below.
    EndPass();
    mLastDrawCalls = mDrawCalls;
    mLastTriangles = mTriangles;
    if (!mReady) return;
    // GL can hold several error flags at once, each read clearing one. The limit of 8 keeps a
    // context that reports errors endlessly from hanging the frame.
    for (int i = 0; i < 8; ++i) {
        GLenum code = mGl->GetError();
        if (code == GL_NO_ERROR) break;
        Log::Error("Renderer: OpenGL error 0x{0:x}", code);
    }
}

// At most one of these acts, since each sets mPass to None before it flushes.
void Renderer::EndPass() {
    if (mPass == Pass::Scene) EndScenePass();
    if (mPass == Pass::Projected) EndProjectedPass();
    if (mPass == Pass::Ui) EndUiPass();
}

// Tells whether a drawing call may go ahead. One flag serves all callers, so only the first misuse
// is logged, whichever call it came from; before Init the refusal is silent.
bool Renderer::InPass(Pass pass, const char* what) {
    if (!mReady) return false;
    if (mPass == pass) return true;
    if (!mWarnedOutsidePass) Log::Warning("Renderer: {0} outside its pass is ignored", what);
    mWarnedOutsidePass = true;
    return false;
}

void Renderer::BeginScenePass(const Matrix4& viewProjection, const DirectionalLight& light,
                              bool clearDepth, const ProjectedShadow* shadow) {
    // Flushes the previous pass before any depth is cleared, as its meshes still need the old
    // depth.
    EndPass();
    if (!mReady) return;
    mPass = Pass::Scene;
    // Clears depth but keeps colour, so that this view is drawn over the earlier picture whatever
    // its distances. Without it, the new meshes share the depth already there.
    if (clearDepth) {
        mGl->DepthMask(GL_TRUE);
        mGl->Clear(GL_DEPTH_BUFFER_BIT);
    }
    // Keeps its default value when there is no shadow or its texture is unknown.
    Vector2 texel;
    const ProjectedShadow checked = shadow ? Checked(*shadow, texel) : ProjectedShadow{};
    mScene->Begin(viewProjection, light, ViewportHeight(), shadow ? &checked : nullptr, texel);
}

// The mesh is handed to the batch; draw calls and triangles are counted when the pass ends.
void Renderer::DrawMesh(MeshShape shape, const Matrix4& model, Color color, bool lit,
                        SurfacePattern pattern, bool receivesShadow) {
    // Meshes are queued alike in a scene pass and in a projected pass (as receivers).
    if (mPass != Pass::Projected && !InPass(Pass::Scene, "DrawMesh")) return;
    mScene->Add(shape, model, color, lit, pattern, receivesShadow);
}

// Neither colour nor depth is cleared here, so the projection is laid over what the bound target
// already holds.
void Renderer::BeginProjectedPass(const Matrix4& viewProjection, const ProjectedShadow& shadow) {
    EndPass();
    if (!mReady) return;
    mPass = Pass::Projected;
    Vector2 texel;
    const ProjectedShadow checked = Checked(shadow, texel);
    mScene->BeginProjected(viewProjection, checked, ViewportHeight(), texel);
}

// Returns a copy whose texture is set to 0 if the id is unknown or already destroyed, so no stale
// GL name reaches the batch. For a known one, texel becomes the size of one texture pixel in uv
// units: 1/1024 for a width of 1024.
ProjectedShadow Renderer::Checked(const ProjectedShadow& shadow, Vector2& texel) const {
    ProjectedShadow checked = shadow;
    auto it = mTextures.find(shadow.mTexture);
    if (it == mTextures.end()) {
        checked.mTexture = 0;  // nothing to project
        return checked;
    }
    texel = {1.f / static_cast<float>(std::max(it->second.first, 1)),
             1.f / static_cast<float>(std::max(it->second.second, 1))};
    return checked;
}

// Pixels high of what the passes draw into now: the bound target, or the frame.
int Renderer::ViewportHeight() const {
    // mBoundTarget is 0 while the frame is bound, and GL never hands out framebuffer name 0, so
    // the lookup then fails and the frame's height is used.
    auto it = mTargets.find(mBoundTarget);
    return it != mTargets.end() ? it->second.mHeight : mHeight;
}

void Renderer::EndProjectedPass() {
    if (mPass != Pass::Projected) return;
    mPass = Pass::None;
    // Flush must run before the triangle total is read for this pass.
    mDrawCalls += mScene->Flush();
    mTriangles += mScene->FlushedTriangles();
}

// Framebuffer, viewport and mBoundTarget change together, because targets set a viewport of their
// own size. Callers check mReady first, as mGl may be null.
void Renderer::BindFrame() {
    mGl->BindFramebuffer(GL_FRAMEBUFFER, 0);
    mGl->Viewport(0, 0, mWidth, mHeight);
    mBoundTarget = 0;
}

// The id returned is the GL framebuffer name, which is also the key in mTargets. The colour
// texture is entered in mTextures as well, so it can be used in quads and shadows like any other
// texture.
RenderTargetId Renderer::CreateRenderTarget(int width, int height, TextureFormat format,
                                            bool depth) {
    if (!mReady) return 0;
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        Log::Error("Renderer: render target size {0}x{1} is not 1..8192", width, height);
        return 0;
    }
    Target t;
    t.mWidth = width;
    t.mHeight = height;
    mGl->GenTextures(1, &t.mTexture);
    mGl->BindTexture(GL_TEXTURE_2D, t.mTexture);
    const bool r8 = format == TextureFormat::R8;
    // The null data reserves storage without filling it: the contents are undefined until the
    // target is cleared or drawn.
    mGl->TexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, width, height, 0,
                    r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mGl->GenFramebuffers(1, &t.mFramebuffer);
    mGl->BindFramebuffer(GL_FRAMEBUFFER, t.mFramebuffer);
    mGl->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.mTexture, 0);
    if (depth) {
        mGl->GenRenderbuffers(1, &t.mDepth);
        mGl->BindRenderbuffer(GL_RENDERBUFFER, t.mDepth);
        mGl->RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        mGl->FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                     t.mDepth);
        mGl->BindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    // Must be asked while the new framebuffer is still bound, as it reports on the bound one.
    const GLenum status = mGl->CheckFramebufferStatus(GL_FRAMEBUFFER);
    // Back to whatever was bound, so that a target made mid-frame does not steal the passes.
    const Target* bound = mTargets.count(mBoundTarget) ? &mTargets.at(mBoundTarget) : nullptr;
    mGl->BindFramebuffer(GL_FRAMEBUFFER, bound ? bound->mFramebuffer : 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: render target {0}x{1} is incomplete (0x{2:x})", width, height,
                   status);
        // Nothing has been entered in the maps yet, so deleting the GL objects undoes everything.
        DeleteTarget(t);
        return 0;
    }
    mTargets[t.mFramebuffer] = t;
    mTextures[t.mTexture] = {width, height};
    return t.mFramebuffer;
}

// Deletes the GL objects only; the caller removes the entries in mTargets and mTextures. Names of
// 0 are skipped, which covers targets without depth.
void Renderer::DeleteTarget(const Target& target) {
    if (target.mDepth != 0) mGl->DeleteRenderbuffers(1, &target.mDepth);
    if (target.mFramebuffer != 0) mGl->DeleteFramebuffers(1, &target.mFramebuffer);
    if (target.mTexture != 0) mGl->DeleteTextures(1, &target.mTexture);
}

void Renderer::DestroyRenderTarget(RenderTargetId target) {
    if (!mReady) return;
    auto it = mTargets.find(target);
    if (it == mTargets.end()) return;
    // Flushes the open pass while its framebuffer still exists, then returns to the frame.
    if (mBoundTarget == target) EndTarget();
    mTextures.erase(it->second.mTexture);
    DeleteTarget(it->second);
    // Erased last, because the two lines above still read the entry.
    mTargets.erase(it);
}

TextureId Renderer::RenderTargetTexture(RenderTargetId target) const {
    auto it = mTargets.find(target);
    return it == mTargets.end() ? 0 : it->second.mTexture;
}

void Renderer::BeginTarget(RenderTargetId target, Color clear, bool clearColor) {
    // Meshes and quads of the open pass belong to the old target, so they are flushed before the
    // binding changes.
    EndPass();
    if (!mReady) return;
    auto it = mTargets.find(target);
    if (it == mTargets.end()) {
        Log::Warning("Renderer: no render target {0}; drawing into the frame", target);
        // The frame is not cleared in this case, so what was drawn to it earlier stays.
        BindFrame();
        return;
    }
    mGl->BindFramebuffer(GL_FRAMEBUFFER, it->second.mFramebuffer);
    mGl->Viewport(0, 0, it->second.mWidth, it->second.mHeight);
    mBoundTarget = target;
    mGl->DepthMask(GL_TRUE);
    // Depth is cleared whatever clearColor says; with it false, new drawing is added to the colour
    // the target already has.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (clearColor) {
        mGl->ClearColor(clear.r, clear.g, clear.b, clear.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    mGl->Clear(bits);
}

// Goes back to the frame itself, not to a target that was bound earlier: targets do not nest.
void Renderer::EndTarget() {
    EndPass();
    if (!mReady) return;
    BindFrame();
}

Image Renderer::ReadTargetPixels(RenderTargetId target) {
    auto it = mTargets.find(target);
    if (!mReady || it == mTargets.end()) return {};
    // Flushes what is still queued, so that it shows in the pixels read.
    EndPass();
    const RenderTargetId previous = mBoundTarget;
    mGl->BindFramebuffer(GL_FRAMEBUFFER, it->second.mFramebuffer);
    const int w = it->second.mWidth, h = it->second.mHeight;
    std::vector<std::uint8_t> raw(static_cast<size_t>(w) * h * 4);
    mGl->PixelStorei(GL_PACK_ALIGNMENT, 1);
    mGl->ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const Target* back = mTargets.count(previous) ? &mTargets.at(previous) : nullptr;
    // Only the framebuffer needs restoring, since the viewport was not touched.
    mGl->BindFramebuffer(GL_FRAMEBUFFER, back ? back->mFramebuffer : 0);
    Image image(w, h);
    // GL's first row is the bottom one, so rows are copied in reverse: with h = 4, image row 0
    // comes from raw row 3. Alpha is kept as drawn.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.Row(y), raw.data() + static_cast<size_t>(h - 1 - y) * w * 4,
                    static_cast<size_t>(w) * 4);
    return image;
}

void Renderer::EndScenePass() {
    if (mPass != Pass::Scene) return;
    mPass = Pass::None;
    mDrawCalls += mScene->Flush();
    mTriangles += mScene->FlushedTriangles();
}

void Renderer::BeginUiPass() {
    EndPass();
    if (!mReady) return;
    mPass = Pass::Ui;
    // The canvas has the size given to BeginFrame.
    mUi->Begin(mWidth, mHeight);
}

void Renderer::SetClip(const Rect* rect) {
    if (!InPass(Pass::Ui, "SetClip")) return;
    mUi->SetClip(rect);
}

void Renderer::EndUiPass() {
    if (mPass != Pass::Ui) return;
    mPass = Pass::None;
    // Only draw calls are added; the triangle count covers the scene and projected passes.
    mDrawCalls += mUi->Flush();
}

// Plain colour uses the white block of an atlas page, preferably the page of the current
// run so that text and rectangles share one draw call.
unsigned int Renderer::WhiteTexture() const {
    // The current run may use an ordinary image, which has no white block to point at. Callers
    // pair the result with one WhiteUv, so that block must lie at the same place on every page.
    GLuint current = mUi->CurrentTexture();
    return mFonts->IsPage(current) ? current : mFonts->WhiteTexture();
}

// Corners must go round the outline in order, as they are joined as a fan. Of the quad, only the
// transform and colour are read.
void Renderer::AddQuadCorners(const Vector2 positions[4], const Vector2 uvs[4], const UiQuad& quad,
                              unsigned int texture) {
    Vector2 moved[4];
    for (int i = 0; i < 4; ++i) moved[i] = Apply(quad.mTransform, positions[i].x, positions[i].y);
    mUi->AddFan(moved, uvs, 4, quad.mColor, texture);
}

void Renderer::AddRadial(const UiQuad& quad, unsigned int texture, bool white) {
    static constexpr float kCorners[4] = {45.f, 135.f, 225.f, 315.f};
    const Rect& r = quad.mRect;
    float end = Clamp01(quad.mFillAmount) * 360.f;
    std::vector<Vector2> square{{0, 0}, SquareEdge(0, quad.mFillReverse)};
    for (float corner : kCorners) {
        // A corner exactly at the end angle is left out here, as the end point added below already
        // covers it.
        if (corner < end) square.push_back(SquareEdge(corner, quad.mFillReverse));
    }
    square.push_back(SquareEdge(end, quad.mFillReverse));
    std::vector<Vector2> positions, uvs;
    for (Vector2 s : square) {
        // Maps -1..1 to the rectangle's edges. The v below uses 1 - s.y because texture v runs
        // down while the canvas runs up.
        float x = r.x + (s.x + 1.f) * 0.5f * r.width;
        float y = r.y + (s.y + 1.f) * 0.5f * r.height;
        positions.push_back(Apply(quad.mTransform, x, y));
        Vector2 uv{quad.mUv.x + (s.x + 1.f) * 0.5f * quad.mUv.width,
                   quad.mUv.y + (1.f - s.y) * 0.5f * quad.mUv.height};
        uvs.push_back(white ? mFonts->WhiteUv() : uv);
    }
    mUi->AddFan(positions.data(), uvs.data(), static_cast<int>(positions.size()), quad.mColor,
                texture);
}

void Renderer::DrawQuad(const UiQuad& quad) {
    if (!InPass(Pass::Ui, "DrawQuad")) return;
    float amount = quad.mFill == FillMethod::None ? 1.f : Clamp01(quad.mFillAmount);
    if (amount <= 0.f || quad.mColor.a <= 0.f) return;
    // An id that is unknown or already destroyed is drawn as plain colour too.
    bool white = quad.mTexture == 0 || mTextures.count(quad.mTexture) == 0;
    unsigned int texture = white ? WhiteTexture() : quad.mTexture;
    if (quad.mFill == FillMethod::Radial360 && amount < 1.f) {
        AddRadial(quad, texture, white);
        return;
    }
    Rect r = quad.mRect;
    Rect uv = quad.mUv;
    // The uv is cut by the same share, so the image is cropped rather than squeezed. Reversed with
    // amount 0.25 and width 200, x moves by 150, the width becomes 50 and the last quarter of the
    // uv is shown.
    if (quad.mFill == FillMethod::Horizontal && amount < 1.f) {
        if (quad.mFillReverse) {
            r.x += r.width * (1.f - amount);
            uv.x += uv.width * (1.f - amount);
        }
        r.width *= amount;
        uv.width *= amount;
    }
    // Corners bottom-left, bottom-right, top-right, top-left; texture v runs downwards.
    Vector2 positions[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Vector2 uvs[4] = {{uv.x, uv.y + uv.height},
                      {uv.x + uv.width, uv.y + uv.height},
                      {uv.x + uv.width, uv.y},
                      {uv.x, uv.y}};
    if (white) std::fill(std::begin(uvs), std::end(uvs), mFonts->WhiteUv());
    AddQuadCorners(positions, uvs, quad, texture);
}

void Renderer::DrawText(const TextDraw& text) {
    if (!InPass(Pass::Ui, "DrawText")) return;
    if (!mFonts->HasFont(text.mFont)) {
        if (!mWarnedNoFont) Log::Warning("Renderer: no font {0}; text is not drawn", text.mFont);
        mWarnedNoFont = true;
        return;
    }
    if (text.mText.empty() || text.mColor.a <= 0.f) return;
    // The font size must be settled first, since line breaks, line height and widths all depend on
    // it.
    const int size = FitTextSize(text);
    const FontId font = text.mFont;
    const std::vector<std::u32string> lines = mFonts->WrapLines(
        FontAtlas::DecodeUtf8(text.mText), font, size, text.mWrap ? text.mRect.width : 0.f);
    const int lineSkip = mFonts->LineSkip(font, size);
    const float blockHeight = static_cast<float>(lineSkip) * static_cast<float>(lines.size());
    const Rect& r = text.mRect;
    float top = r.y + r.height;
    // Example: a rectangle from y = 100 with height 60 and a block 40 high gives top = 150,
    // leaving 10 free above and below. A block that is too tall spills over equally on both sides.
    if (text.mVAlign == TextVAlign::Middle) top = r.y + (r.height + blockHeight) * 0.5f;
    if (text.mVAlign == TextVAlign::Bottom) top = r.y + blockHeight;
    // Whole pixels keep glyph bitmaps aligned to the screen's pixels when the transform does not
    // scale or rotate.
    top = std::round(top);
    // Carries just the colour and transform to AddQuadCorners; its rectangle is not used.
    UiQuad glyphQuad;
    glyphQuad.mColor = text.mColor;
    glyphQuad.mTransform = text.mTransform;
    for (size_t i = 0; i < lines.size(); ++i) {
        float width = static_cast<float>(mFonts->LineWidth(lines[i], font, size));
        float pen = r.x;
        if (text.mAlign == TextAlign::Center) pen = r.x + (r.width - width) * 0.5f;
        if (text.mAlign == TextAlign::Right) pen = r.x + r.width - width;
        const float lineTop = top - static_cast<float>(lineSkip) * static_cast<float>(i);
        DrawTextLine(lines[i], std::round(pen), lineTop, font, size, glyphQuad);
    }
}

// One line from the pen position at its left end; `lineTop` is the top of the line box.
void Renderer::DrawTextLine(const std::u32string& line, float pen, float lineTop, FontId font,
                            int size, const UiQuad& style) {
    char32_t previous = 0;
    for (char32_t cp : line) {
        const FontAtlas::Glyph* glyph = mFonts->GetGlyph(font, size, cp);
        // A missing glyph leaves both the pen and previous alone, so kerning is taken between the
        // glyphs around it.
        if (glyph == nullptr) continue;
        pen += static_cast<float>(mFonts->Kerning(font, size, previous, cp));
        previous = cp;
        // A glyph without a picture, as for a space, still moves the pen by its advance.
        if (glyph->mTexture != 0) {
            float x0 = pen + static_cast<float>(glyph->mLeft);
            // mTop is measured downwards from the top of the line box, and y1 is the glyph's upper
            // edge.
            float y1 = lineTop - static_cast<float>(glyph->mTop);
            float x1 = x0 + static_cast<float>(glyph->mWidth);
            float y0 = y1 - static_cast<float>(glyph->mHeight);
            Vector2 positions[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            Vector2 uvs[4] = {{glyph->mUv0.x, glyph->mUv1.y},
                              {glyph->mUv1.x, glyph->mUv1.y},
                              {glyph->mUv1.x, glyph->mUv0.y},
                              {glyph->mUv0.x, glyph->mUv0.y}};
            AddQuadCorners(positions, uvs, style, glyph->mTexture);
        }
        pen += static_cast<float>(glyph->mAdvance);
    }
}

// Finds the largest whole size from mSize downwards at which the block fits. With sizes 24 and 18
// it tests 24 to 19 and otherwise returns 18 untested, so text at the minimum may still overflow.
int Renderer::FitTextSize(const TextDraw& text) {
    const int size = FontAtlas::ClampSize(text.mSize);
    // Written as a negated comparison so that a minimum that is not a number also means no
    // shrinking.
    if (!(text.mMinSize > 0.f) || !mReady || !mFonts->HasFont(text.mFont)) return size;
    const int floor = std::min(size, FontAtlas::ClampSize(text.mMinSize));
    if (floor == size) return size;
    const Rect& r = text.mRect;
    // The key holds what the result depends on: text, both sizes, font, rectangle size and
    // wrapping. Width and height are cut to whole pixels, so rectangles that differ by a fraction
    // share one answer. Anything new that affects the fit must be added here.
    std::string key = text.mText;
    key += '\x1f';
    key += std::to_string(size) + ' ' + std::to_string(floor) + ' ' + std::to_string(text.mFont) +
           ' ' + std::to_string(static_cast<int>(r.width)) + ' ' +
           std::to_string(static_cast<int>(r.height)) + (text.mWrap ? " w" : "");
    if (auto it = mFitCache.find(key); it != mFitCache.end()) return it->second;
    // A size fits when the block fits and, wrapped, no word had to be broken between glyphs.
    std::vector<std::u32string> words;
    if (text.mWrap) {
        std::u32string word;
        for (char32_t cp : FontAtlas::DecodeUtf8(text.mText)) {
            if (cp == U' ' || cp == U'\n') {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word += cp;
            }
        }
        if (!word.empty()) words.push_back(word);
    }
    // Allows half a pixel of excess for rounding. The word list is empty for unwrapped text, so
    // that check then passes at once.
    auto fits = [&](int s) {
        const float wrapAt = text.mWrap ? r.width : 0.f;
        const Vector2 block = mFonts->Measure(text.mText, text.mFont, s, wrapAt);
        if (block.x > r.width + 0.5f || block.y > r.height + 0.5f) return false;
        for (const std::u32string& w : words) {
            if (static_cast<float>(mFonts->LineWidth(w, text.mFont, s)) > r.width + 0.5f)
                return false;
        }
        return true;
    };
    int fitted = floor;
    for (int s = size; s > floor; --s) {
        if (fits(s)) {
            fitted = s;
            break;
        }
    }
    // Dropping all entries costs only new measuring, as each can be worked out again.
    if (mFitCache.size() > 4096) mFitCache.clear();  // texts that change every frame
    mFitCache.emplace(std::move(key), fitted);
    return fitted;
}

// Measures at the given size, clamped but not shrunk to fit; for text with mMinSize, take the size
// from FitTextSize first.
Vector2 Renderer::MeasureText(std::string_view text, float size, FontId font, float maxWidth) {
    if (!mReady || !mFonts->HasFont(font)) return {};
    return mFonts->Measure(text, font, FontAtlas::ClampSize(size), maxWidth);
}

TextureId Renderer::CreateTexture(const Image& image) {
    if (!mReady) return 0;
    if (image.Empty()) {
        Log::Error("Renderer: cannot make a texture from an empty image");
        return 0;
    }
    GLuint texture = 0;
    mGl->GenTextures(1, &texture);
    mGl->BindTexture(GL_TEXTURE_2D, texture);
    mGl->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The image's top row is uploaded first and so lies at v = 0, which is what the uv convention
    // of UiQuad expects.
    mGl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.Pixels().data());
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mTextures[texture] = {image.Width(), image.Height()};
    return texture;
}

TextureId Renderer::LoadTexture(const std::string& pngPath) {
    Image image;
    std::string error;
    if (!Image::LoadPng(pngPath, image, error)) {
        Log::Error("Renderer: {0}", error);
        return 0;
    }
    return CreateTexture(image);
}

void Renderer::DestroyTexture(TextureId texture) {
    // Erasing doubles as the check: 0, unknown ids and a second call all find no entry. Later
    // quads with this id turn into plain colour.
    if (!mReady || mTextures.erase(texture) == 0) return;
    mGl->DeleteTextures(1, &texture);
}

FontId Renderer::LoadFont(const std::string& path) {
    if (!mReady) return -1;
    std::string error;
    FontId id = mFonts->LoadFont(path, error);
    if (id < 0) Log::Error("Renderer: {0}", error);
    return id;
}

// Waits until GL has carried out the commands already issued; it does not close an open pass.
void Renderer::Finish() {
    if (mReady) mGl->Finish();
}

// Reads the bound framebuffer at the size of the current viewport. It does not end the open pass,
// so call it after EndFrame and before the buffers are swapped, when the back buffer's contents
// become undefined.
Image Renderer::ReadPixels() const {
    if (!mReady) return {};
    GLint viewport[4] = {0, 0, 0, 0};
    mGl->GetIntegerv(GL_VIEWPORT, viewport);
    int w = viewport[2], h = viewport[3];
    if (w <= 0 || h <= 0) return {};
    std::vector<std::uint8_t> raw(static_cast<size_t>(w) * h * 4);
    mGl->PixelStorei(GL_PACK_ALIGNMENT, 1);
    mGl->ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows start at the bottom; images start at the top.
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        std::memcpy(image.Row(y), raw.data() + static_cast<size_t>(h - 1 - y) * w * 4,
                    static_cast<size_t>(w) * 4);
        // Blending can leave any alpha in the frame, which would make the saved picture partly
        // see-through.
        for (int x = 0; x < w; ++x) image.Row(y)[x * 4 + 3] = 255;
    }
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Image image = ReadPixels();
    // Stays as the reason when the image is empty, since SavePng is then not called.
    std::string error = "nothing drawn";
    if (image.Empty() || !Image::SavePng(path, image, error)) {
        Log::Error("Renderer: screenshot {0} failed: {1}", path, error);
        return false;
    }
    Log::Info("Renderer: screenshot {0}", path);
    return true;
}

}  // namespace Platform
