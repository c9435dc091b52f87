#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/render/Image.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

struct GlFunctions;
class SceneBatch;
class UiBatch;
class FontAtlas;

// The low-level renderer over the current OpenGL 3.3 core or ES 3.0 context.
//
// A frame is BeginFrame, any number of scene passes and UI passes in drawing order, then
// EndFrame (then Window::SwapBuffers). Between BeginTarget and EndTarget the passes draw into
// an offscreen target instead of the frame; its colour texture can then be drawn by UI quads
// or projected by a projected-shadow pass, which darkens the receivers queued in it. A scene pass
// draws the built-in meshes through one camera; a UI pass is one layer canvas in frame pixels,
// origin bottom-left, y up, drawn over what came before in the order of the calls. Drawing calls
// outside their pass are ignored with a warning. Everything here runs on the thread that owns the
// context, and the renderer is destroyed before the window whose context it uses.
class Renderer {
public:
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Loads GL, builds shaders and meshes, opens the default font (a missing font is a
    // warning: text is then not drawn). False with a logged reason if GL is unusable.
    bool Init(std::string* error = nullptr);
    bool IsReady() const { return mReady; }
    bool IsGles() const;
    std::string GlVersion() const;

    void BeginFrame(int width, int height, Color clear = Color::Black());
    void EndFrame();
    int DrawCallsThisFrame() const { return mDrawCalls; }
    int DrawCallsLastFrame() const { return mLastDrawCalls; }
    // Triangles sent to GL by scene and projected passes (UI quads not counted).
    long TrianglesThisFrame() const { return mTriangles; }
    long TrianglesLastFrame() const { return mLastTriangles; }
    int FrameWidth() const { return mWidth; }
    int FrameHeight() const { return mHeight; }

    // Scene pass through `viewProjection` (projection * view, column-major). With `shadow`
    // (a texture of this renderer), the meshes drawn as receivers are darkened by it as they
    // are drawn, as a projected pass over them would.
    void BeginScenePass(const Matrix4& viewProjection, const DirectionalLight& light = {},
                        bool clearDepth = true, const ProjectedShadow* shadow = nullptr);
    void DrawMesh(MeshShape shape, const Matrix4& model, Color color, bool lit = true,
                  SurfacePattern pattern = SurfacePattern::Plain, bool receivesShadow = false);
    void EndScenePass();

    // Receivers of a projected shadow, queued with DrawMesh like a scene pass and drawn over
    // it through the same `viewProjection`.
    void BeginProjectedPass(const Matrix4& viewProjection, const ProjectedShadow& shadow);
    void EndProjectedPass();

    // Offscreen targets: a colour texture of `format` (bilinear, clamped, no mipmaps) and,
    // when `depth`, a depth buffer. 0 (and a logged error) when GL refuses it or the size is
    // not 1..8192.
    RenderTargetId CreateRenderTarget(int width, int height, TextureFormat format, bool depth);
    void DestroyRenderTarget(RenderTargetId target);
    bool HasRenderTarget(RenderTargetId target) const { return mTargets.count(target) != 0; }
    // The target's colour texture, usable as a UI quad's texture (its rows run bottom-up, so
    // a picture the right way up takes the UV rect {0, 1, 1, -1}); 0 for an unknown target.
    TextureId RenderTargetTexture(RenderTargetId target) const;
    // Later passes draw into `target` (viewport = its size) until EndTarget. It starts cleared
    // to `clear` when `clearColor`, else keeps its colour; its depth is always cleared.
    void BeginTarget(RenderTargetId target, Color clear, bool clearColor = true);
    void EndTarget();
    // The target's pixels, top row first; an R8 target reads as (r, 0, 0, 1).
    Image ReadTargetPixels(RenderTargetId target);

    void BeginUiPass();
    // Clips the following shapes of this pass to `rect`; nullptr stops clipping.
    void SetClip(const Rect* rect);
    void DrawQuad(const UiQuad& quad);
    void DrawText(const TextDraw& text);
    void EndUiPass();

    // Textures for UI quads; 0 (and a logged error) when the picture cannot be used.
    TextureId CreateTexture(const Image& image);
    TextureId LoadTexture(const std::string& pngPath);
    void DestroyTexture(TextureId texture);

    // Fonts for text; -1 (and a logged error) when the file cannot be read.
    FontId LoadFont(const std::string& path);
    // Size of the text block in pixels: widest line by lines x line height; with `maxWidth`
    // above 0, of the block wrapped at that width.
    Vector2 MeasureText(std::string_view text, float size, FontId font = 0, float maxWidth = 0.f);
    // The pixel size `text` is drawn at: mSize, or with mMinSize set the largest size between
    // the two at which the block fits its rectangle (mMinSize when none does).
    int FitTextSize(const TextDraw& text);

    // Blocks until GL has finished every command issued so far (benchmarks, read-backs).
    void Finish();

    // The frame drawn so far (call before SwapBuffers), top row first, opaque.
    Image ReadPixels() const;
    // Writes ReadPixels() as PNG; false with a logged error if it cannot be written.
    bool SaveScreenshot(const std::string& path);

private:
    enum class Pass { None, Scene, Projected, Ui };
    struct Target {
        unsigned int mFramebuffer = 0;
        unsigned int mTexture = 0;
        unsigned int mDepth = 0;  // renderbuffer, or 0
        int mWidth = 0;
        int mHeight = 0;
    };
    void DeleteTarget(const Target& target);
    void BindFrame();
    int ViewportHeight() const;
    // `shadow` with its texture checked (0 when not this renderer's) and its texel's size.
    ProjectedShadow Checked(const ProjectedShadow& shadow, Vector2& texel) const;
    bool InPass(Pass pass, const char* what);
    void EndPass();
    void AddQuadCorners(const Vector2 positions[4], const Vector2 uvs[4], const UiQuad& quad,
                        unsigned int texture);
    void AddRadial(const UiQuad& quad, unsigned int texture, bool white);
    void DrawTextLine(const std::u32string& line, float pen, float lineTop, FontId font, int size,
                      const UiQuad& style);
    unsigned int WhiteTexture() const;

    std::unique_ptr<GlFunctions> mGl;
    std::unique_ptr<SceneBatch> mScene;
    std::unique_ptr<UiBatch> mUi;
    std::unique_ptr<FontAtlas> mFonts;
    // Textures made by CreateTexture and render targets, with their sizes in pixels.
    std::map<unsigned int, std::pair<int, int>> mTextures;
    std::map<RenderTargetId, Target> mTargets;  // by framebuffer name
    RenderTargetId mBoundTarget = 0;            // where passes draw now; 0 the frame
    bool mReady = false;
    Pass mPass = Pass::None;
    int mWidth = 0;  // frame size in pixels
    int mHeight = 0;
    int mDrawCalls = 0;       // in the frame being drawn
    int mLastDrawCalls = 0;   // in the last finished frame
    long mTriangles = 0;      // scene triangles in the frame being drawn
    long mLastTriangles = 0;  // in the last finished frame
    bool mWarnedOutsidePass = false;
    bool mWarnedNoFont = false;
    std::unordered_map<std::string, int> mFitCache;  // FitTextSize's answers by their question
};

}  // namespace Platform
