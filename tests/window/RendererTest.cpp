/*
 * Draws small frames through a real OpenGL context, reads the pixels back and compares chosen
 * points with colours worked out by hand. Most tests share a fixture that opens the context,
 * records the log and fails the test on a logged OpenGL error, while the parameterised test opens
 * its own context so that it can choose desktop or ES. A frame runs from BeginFrame through a
 * scene or UI pass to EndFrame, and pixels and last-frame counters are read after that. Scene
 * tests place meshes before a fixed camera, UI tests hand a drawing callback to a one-pass helper,
 * and the remaining checks cover text measuring, draw-call counts, triangle counts and rejected
 * requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "window/GlTestContext.h"

using namespace Platform;
using PylonTest::Describe;
using PylonTest::Near;

namespace {

// The sample points below are literal pixels worked out for this size, with the centre at (270,
// 480) and an aspect of 0.5625. Changing either number means recomputing those points.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
const Color kBackground{0.1f, 0.1f, 0.2f, 1.f};

// A camera 5 units in front of the origin, looking along +z at it.
Matrix4 TestCamera() {
    // With a 60 degree vertical field of view, one unit at distance d covers 480 / tan(30) / d, or
    // about 831 / d pixels. That is 166 pixels at the origin, 5 units away, and it is the basis of
    // the scene sample points.
    return Matrix4::Perspective(60.f, static_cast<float>(kWidth) / kHeight, 0.1f, 100.f) *
           Matrix4::View({0, 0, -5}, Quaternion::Identity());
}

// Reads canvas coordinates (origin bottom-left) from a top-row-first image.
Color AtCanvas(const Image& image, int x, int y) {
    // Flips the row only: canvas y 0 is image row 959 and canvas y 900 is row 59. Passing a y that
    // already counts from the top would read the mirrored point.
    return image.At(x, image.Height() - 1 - y);
}

using InkBox = PylonTest::Ink;

// What differs from `background` in the drawn frame.
InkBox FindInk(const Image& image, Color background) {
    // A tolerance of two 8-bit steps keeps rounding in the cleared background from counting as
    // ink.
    return PylonTest::FindInk(image, background, 2.f / 255.f);
}

// Gives each test a fresh context and a log capture. The capture is declared after the context, so
// it is destroyed first.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT returns from SetUp at once and the test body is skipped, but TearDown
        // still runs. The capture is then still null, which is why TearDown tests it first.
        ASSERT_TRUE(mGl.Open()) << mGl.mError;
        // Starts after the context is open, so messages logged while opening it are not counted.
        mCapture = std::make_unique<ScopedCapture>();
    }
    void TearDown() override {
        if (mCapture) {
            EXPECT_EQ((*mCapture)->Count("OpenGL error"), 0);
        }
    }
    Renderer& R() { return mGl.mRenderer; }

    // One frame of a single UI pass with `draw`, read back.
    template <class F>
    Image UiFrame(F draw, Color clear = Color::Black()) {
        // The callback runs inside an open UI pass and must not end it, because the helper closes
        // both the pass and the frame before reading. Black is the default clear colour, so
        // callers can look for ink against black.
        R().BeginFrame(kWidth, kHeight, clear);
        R().BeginUiPass();
        draw(R());
        R().EndUiPass();
        R().EndFrame();
        return R().ReadPixels();
    }

    PylonTest::GlTestContext mGl;
    std::unique_ptr<ScopedCapture> mCapture;
};

// Builds an untextured, unfilled quad with the other fields at their defaults. A rectangle is x,
// y, width, height from the bottom-left: {20, 860, 100, 80} covers x 20 to 120 and y 860 to 940.
UiQuad Plain(Rect rect, Color color) {
    UiQuad quad;
    quad.mRect = rect;
    quad.mColor = color;
    return quad;
}

}  // namespace

// The end-to-end check, on a desktop core context and on an ES 3.0 context (the shaders
// must compile on both): a lit box in the scene pass, a red quad in the UI pass, a PNG on
// disk with the pixels where they belong.
class RendererContextTest : public ::testing::TestWithParam<bool> {};

// Uses no fixture because the kind of context depends on the parameter, and so it makes its own
// log check at the end.
TEST_P(RendererContextTest, LitBoxAndRedQuadReachTheScreenshot) {
    const bool gles = GetParam();
    PylonTest::GlTestContext gl;
    ASSERT_TRUE(gl.Open(gles)) << gl.mError;
    // Confirms that the requested kind of context was really obtained; otherwise both parameter
    // values could test the same shaders.
    ASSERT_EQ(gl.mRenderer.IsGles(), gles);
    ScopedCapture log;
    Renderer& r = gl.mRenderer;

    r.BeginFrame(kWidth, kHeight, kBackground);
    DirectionalLight light;
    light.mDirection = {0, 0, 1};  // travels away from the camera: the box's front is fully lit
    r.BeginScenePass(TestCamera(), light);
    r.DrawMesh(MeshShape::Box, Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {2, 2, 2}),
               {0.5f, 0.3f, 0.2f, 1.f});
    r.EndScenePass();
    r.BeginUiPass();
    r.DrawQuad(Plain({20, 860, 100, 80}, {1, 0, 0, 1}));
    r.EndUiPass();
    r.EndFrame();
    // One draw for the box and one for the quad.
    EXPECT_EQ(r.DrawCallsLastFrame(), 2);

    // The two variants write different files, so neither can read or overwrite the other's
    // picture.
    std::string path = PylonTest::TempPath(gles ? "frame-es.png" : "frame-core.png");
    ASSERT_TRUE(r.SaveScreenshot(path));
    gl.mWindow->SwapBuffers();
    Image shot;
    std::string error;
    ASSERT_TRUE(Image::LoadPng(path, shot, error)) << error;
    ASSERT_EQ(shot.Width(), kWidth);
    ASSERT_EQ(shot.Height(), kHeight);

    // The quad sits near the top-left corner of the picture (PNG rows run top down).
    EXPECT_TRUE(Near(shot.At(70, 959 - 900), {1, 0, 0, 1})) << Describe(shot.At(70, 59));
    // Row 900 is canvas y 59, where the quad would land if the picture were saved upside down.
    // Finding background there rules out a vertical flip.
    EXPECT_TRUE(Near(shot.At(70, 900), kBackground)) << Describe(shot.At(70, 900));
    // The box fills the centre: colour x (ambient 0.4 + light 1.0).
    EXPECT_TRUE(Near(shot.At(270, 480), {0.7f, 0.42f, 0.28f, 1})) << Describe(shot.At(270, 480));
    // Its front face spans about +-208 pixels around the centre; outside is background.
    EXPECT_TRUE(Near(shot.At(270, 480 - 190), {0.7f, 0.42f, 0.28f, 1}));
    // The front face is at distance 4, so its half width of 1 unit covers 831 / 4 = 208 pixels. A
    // point 190 pixels from the centre is on the box, while one 230 pixels away is off it, both
    // upwards here and leftwards at x 40.
    EXPECT_TRUE(Near(shot.At(270, 480 - 230), kBackground)) << Describe(shot.At(270, 250));
    EXPECT_TRUE(Near(shot.At(40, 480), kBackground));
    EXPECT_EQ(shot.At(0, 0).a, 1.f);
    EXPECT_EQ(log->Count("OpenGL error"), 0);
}

// The generator turns the flag into a readable test name suffix, Core33 for false and Gles3 for
// true.
INSTANTIATE_TEST_SUITE_P(CoreAndEs, RendererContextTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Gles3" : "Core33"; });

// The front face of a box in front of the camera under lights from several directions:
// Lambert term plus ambient, or the flat colour when unlit.
TEST_F(RendererTest, DirectionalLightAndAmbientShadeTheFrontFace) {
    struct Case {
        const char* name;
        Vector3 direction;  // way the light travels
        bool lit;
        float factor;  // expected multiple of the base colour
    };
    // The visible face has the normal (0, 0, -1), so the light term is the z part of the travel
    // direction, clamped at zero, plus 0.4 ambient. Sixty degrees gives 0.5 + 0.4 = 0.9, and light
    // from behind gives -1, clamped to 0, leaving 0.4. The unlit case skips ambient as well, hence
    // exactly 1.
    const Case cases[] = {
        {"head-on", {0, 0, 1}, true, 1.4f},
        {"grazing", {1, 0, 0}, true, 0.4f},
        {"from behind", {0, 0, -1}, true, 0.4f},
        {"sixty degrees", {0.8660254f, 0, 0.5f}, true, 0.9f},
        {"unlit", {1, 0, 0}, false, 1.f},
    };
    // The brightest channel reaches 0.5 x 1.4 = 0.7, so no expected value is clipped at 1 and a
    // wrong factor stays visible. The three different channels also expose a swapped order.
    const Color base{0.5f, 0.25f, 0.125f, 1.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R().BeginFrame(kWidth, kHeight, kBackground);
        DirectionalLight light;
        light.mDirection = c.direction;
        R().BeginScenePass(TestCamera(), light);
        R().DrawMesh(MeshShape::Box, Matrix4::TRS({}, Quaternion::Identity(), {2, 2, 2}), base,
                     c.lit);
        // The scene pass is left open on purpose of brevity in several tests; the expected pixels
        // depend on EndFrame finishing it.
        R().EndFrame();
        Color pixel = AtCanvas(R().ReadPixels(), 270, 480);
        EXPECT_TRUE(Near(pixel, {base.r * c.factor, base.g * c.factor, base.b * c.factor, 1}))
            << Describe(pixel);
    }
}

// Nearer meshes hide farther ones whatever the drawing order, and a mirrored (negatively
// scaled) mesh keeps its outside faces.
TEST_F(RendererTest, DepthTestAndMirroredMeshes) {
    R().BeginFrame(kWidth, kHeight, kBackground);
    R().BeginScenePass(TestCamera());
    // The near box is drawn first, so without a depth test the far one would paint over it. Its
    // face is at distance 2.5 and reaches 0.5 x 831 / 2.5 = 166 pixels from the centre, while the
    // far face at 3.5 reaches 356. The centre is therefore green and a point 200 pixels up is
    // blue.
    R().DrawMesh(MeshShape::Box, Matrix4::TRS({0, 0, -2}, Quaternion::Identity(), {1, 1, 1}),
                 {0, 1, 0, 1}, false);
    R().DrawMesh(MeshShape::Box, Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {3, 3, 3}),
                 {0, 0, 1, 1}, false);
    R().EndFrame();
    Image image = R().ReadPixels();
    EXPECT_TRUE(Near(AtCanvas(image, 270, 480), {0, 1, 0, 1}))
        << Describe(AtCanvas(image, 270, 480));
    EXPECT_TRUE(Near(AtCanvas(image, 270, 480 + 200), {0, 0, 1, 1}));

    DirectionalLight light;
    light.mDirection = {0, 0, 1};
    const Color base{0.5f, 0.5f, 0.5f, 1.f};
    // A negative scale on one axis reverses the triangle winding, so culling that ignored it would
    // drop the outside faces and show the far side from within. The lighting tells the two apart:
    // the front face gives 0.5 x 1.4 = 0.7, while the far face, turned away from the light, would
    // give only 0.5 x 0.4 = 0.2.
    for (float sx : {2.f, -2.f}) {
        SCOPED_TRACE(sx);
        R().BeginFrame(kWidth, kHeight, kBackground);
        R().BeginScenePass(TestCamera(), light);
        R().DrawMesh(MeshShape::Box, Matrix4::TRS({}, Quaternion::Identity(), {sx, 2, 2}), base);
        R().EndFrame();
        EXPECT_TRUE(Near(AtCanvas(R().ReadPixels(), 270, 480), {0.7f, 0.7f, 0.7f, 1}));
    }
}

// World +x shows on the right, +y at the top, and a camera turned about y looks where its
// rotation says: the view matrix keeps the world's left-handed axes unmirrored.
TEST_F(RendererTest, WorldAxesMapToTheScreenUnmirrored) {
    struct Case {
        const char* name;
        Vector3 eye;
        Quaternion rotation;
        Vector3 box;
        int x, y;  // canvas point that must show the box
    };
    // Each box face is at distance 4.5, where a unit covers about 185 pixels. An offset of 0.8 is
    // 148 pixels, giving x 270 + 148 = 418, or 122 on the left. The boxes offset by 1.5 start 1
    // unit from the axis, so a point 220 pixels above or below the centre is on them. Turned 90
    // degrees about y, the camera looks along +x and has +z on its left.
    const Case cases[] = {
        {"right", {0, 0, -5}, Quaternion::Identity(), {0.8f, 0, 0}, 418, 480},
        {"up", {0, 0, -5}, Quaternion::Identity(), {0, 1.5f, 0}, 270, 700},
        {"camera turned right, box on its left",
         {0, 0, 0},
         Quaternion::Euler(0, 90, 0),
         {5, 0, 0.8f},
         122,
         480},
        {"camera turned right, box below",
         {0, 0, 0},
         Quaternion::Euler(0, 90, 0),
         {5, -1.5f, 0},
         270,
         260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R().BeginFrame(kWidth, kHeight, kBackground);
        R().BeginScenePass(Matrix4::Perspective(60.f, 0.5625f, 0.1f, 100.f) *
                           Matrix4::View(c.eye, c.rotation));
        R().DrawMesh(MeshShape::Box, Matrix4::TRS(c.box, Quaternion::Identity(), {1, 1, 1}),
                     {1, 1, 0, 1}, false);
        R().EndFrame();
        Image image = R().ReadPixels();
        EXPECT_TRUE(Near(AtCanvas(image, c.x, c.y), {1, 1, 0, 1}))
            << Describe(AtCanvas(image, c.x, c.y));
        // This is the sample point reflected through the centre of the frame. A view flipped along
        // the tested axis would put the box there, so it has to be background.
        EXPECT_TRUE(Near(AtCanvas(image, kWidth - 1 - c.x, kHeight - 1 - c.y), kBackground));
    }
}

// Each shape is drawn untransformed, so the test also pins its size: 120 pixels to the right of
// the centre must already be clear. The unit box, for example, reaches only 0.5 x 831 / 4.5 = 92
// pixels.
TEST_F(RendererTest, EveryShapeDrawsAroundItsOrigin) {
    const MeshShape shapes[] = {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule,
                                MeshShape::Cylinder, MeshShape::Quad};
    for (MeshShape shape : shapes) {
        // The enum is cast because a scoped enum has no stream output; the trace shows its number.
        SCOPED_TRACE(static_cast<int>(shape));
        R().BeginFrame(kWidth, kHeight, kBackground);
        R().BeginScenePass(TestCamera());
        R().DrawMesh(shape, Matrix4::Identity(), {1, 1, 0, 1}, false);
        R().EndFrame();
        Image image = R().ReadPixels();
        EXPECT_TRUE(Near(AtCanvas(image, 270, 480), {1, 1, 0, 1}));
        EXPECT_TRUE(Near(AtCanvas(image, 270 + 120, 480), kBackground));
    }
    // The plane lies flat; seen from above it covers the centre.
    R().BeginFrame(kWidth, kHeight, kBackground);
    // The front camera would see the flat plane edge-on, so this one stands 5 units above the
    // origin and is pitched 90 degrees to look straight down.
    Matrix4 top = Matrix4::Perspective(60.f, 0.5625f, 0.1f, 100.f) *
                  Matrix4::View({0, 5, 0}, Quaternion::Euler(90, 0, 0));
    R().BeginScenePass(top);
    R().DrawMesh(MeshShape::Plane, Matrix4::Identity(), {1, 0, 1, 1}, false);
    R().EndFrame();
    EXPECT_TRUE(Near(AtCanvas(R().ReadPixels(), 270, 480), {1, 0, 1, 1}));
}

// Horizontal and radial fills of a white square on black; samples name canvas points.
TEST_F(RendererTest, FillAmountCutsHorizontallyAndRadially) {
    struct Sample {
        int x, y;
        bool filled;
    };
    // One fill setting with the points that must be white or black under it.
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        bool reverse;
        std::vector<Sample> samples;
    };
    // Square (100, 300)-(300, 500); quadrant centres: TL (150, 450), TR (250, 450),
    // BL (150, 350), BR (250, 350).
    const Case cases[] = {
        {"full", FillMethod::None, 0.f, false, {{150, 450, true}, {250, 350, true}}},
        {"half from left",
         FillMethod::Horizontal,
         0.5f,
         false,
         {{150, 400, true}, {250, 400, false}}},
        {"half from right",
         FillMethod::Horizontal,
         0.5f,
         true,
         {{150, 400, false}, {250, 400, true}}},
        {"quarter clockwise",
         FillMethod::Radial360,
         0.25f,
         false,
         {{250, 450, true}, {150, 450, false}, {250, 350, false}, {150, 350, false}}},
        {"three quarters",
         FillMethod::Radial360,
         0.75f,
         false,
         {{250, 450, true}, {250, 350, true}, {150, 350, true}, {150, 450, false}}},
        {"quarter counter-clockwise",
         FillMethod::Radial360,
         0.25f,
         true,
         {{150, 450, true}, {250, 450, false}, {150, 350, false}}},
        {"empty", FillMethod::Radial360, 0.f, false, {{250, 450, false}, {150, 350, false}}},
    };
    // Radial fills start at the top. A clockwise quarter covers the top-right quadrant, three
    // quarters go on through bottom-right and bottom-left, and a reversed quarter covers the
    // top-left. The first case pairs no fill method with amount 0 and still expects a full square,
    // so the amount must be ignored there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = UiFrame([&](Renderer& r) {
            UiQuad quad = Plain({100, 300, 200, 200}, Color::White());
            quad.mFill = c.method;
            quad.mFillAmount = c.amount;
            quad.mFillReverse = c.reverse;
            r.DrawQuad(quad);
        });
        for (const Sample& s : c.samples) {
            Color pixel = AtCanvas(image, s.x, s.y);
            EXPECT_TRUE(Near(pixel, s.filled ? Color::White() : Color::Black()))
                << s.x << "," << s.y << " " << Describe(pixel);
        }
        // This point is left of the square and has to stay black for every method and amount.
        EXPECT_TRUE(Near(AtCanvas(image, 50, 400), Color::Black()));
    }
}

// A 2x2 picture drawn on a 200x200 rectangle keeps its orientation (top-left stays
// top-left); a UV sub-rectangle picks one texel; colour tints; alpha blends.
TEST_F(RendererTest, TexturedQuadsKeepOrientationAndTint) {
    Image picture(2, 2);
    const std::uint8_t texels[4][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    // Texels go in row by row from the top, four bytes each: i = 3 lands in row 1 at byte offset
    // 4. The top row is red and green, the bottom row blue and white.
    for (int i = 0; i < 4; ++i) std::copy_n(texels[i], 4, picture.Row(i / 2) + (i % 2) * 4);
    TextureId texture = R().CreateTexture(picture);
    // Texture id 0 means that creation failed.
    ASSERT_NE(texture, 0u);

    Image image = UiFrame([&](Renderer& r) {
        UiQuad quad = Plain({100, 300, 200, 200}, Color::White());
        quad.mTexture = texture;
        r.DrawQuad(quad);
        UiQuad green = quad;
        green.mRect = {320, 300, 100, 100};
        // The UV rectangle is x, y, width, height with y measured from the top of the picture, so
        // this one selects the right half of the top row, the green texel.
        green.mUv = {0.5f, 0.f, 0.5f, 0.5f};
        r.DrawQuad(green);
        UiQuad tinted = quad;
        tinted.mRect = {320, 600, 100, 100};
        tinted.mColor = {0.5f, 0.5f, 0.5f, 1.f};
        r.DrawQuad(tinted);
        // Half-opaque white over black gives mid grey, 0.5 per channel. Its check allows three
        // 8-bit steps, as blending adds rounding of its own.
        r.DrawQuad(Plain({100, 600, 100, 100}, {1, 1, 1, 0.5f}));
    });
    // The samples sit at texel centres, where nearest and linear filtering give the same colour.
    // On the big quad the centre of the top-left texel is a quarter of the way in, at (150, 450).
    EXPECT_TRUE(Near(AtCanvas(image, 150, 450), {1, 0, 0, 1}))
        << Describe(AtCanvas(image, 150, 450));
    EXPECT_TRUE(Near(AtCanvas(image, 250, 450), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(AtCanvas(image, 150, 350), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(AtCanvas(image, 250, 350), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(AtCanvas(image, 370, 350), {0, 1, 0, 1}))
        << Describe(AtCanvas(image, 370, 350));
    EXPECT_TRUE(Near(AtCanvas(image, 345, 675), {0.5f, 0, 0, 1}))
        << Describe(AtCanvas(image, 345, 675));
    EXPECT_TRUE(Near(AtCanvas(image, 345, 625), {0, 0, 0.5f, 1}))
        << Describe(AtCanvas(image, 345, 625));
    EXPECT_TRUE(Near(AtCanvas(image, 150, 650), {0.5f, 0.5f, 0.5f, 1}, 3.f / 255.f));

    R().DestroyTexture(texture);
    // Cyan is chosen so that stale texture data cannot pass: the old top-left texel was red, and
    // red multiplied by cyan is black.
    Image after = UiFrame([&](Renderer& r) {
        UiQuad quad = Plain({100, 300, 200, 200}, {0, 1, 1, 1});
        quad.mTexture = texture;  // destroyed: drawn as plain colour
        r.DrawQuad(quad);
    });
    EXPECT_TRUE(Near(AtCanvas(after, 150, 450), {0, 1, 1, 1}));
}

TEST_F(RendererTest, ClipRectLimitsLaterShapesAndTransformsMoveCorners) {
    Image image = UiFrame([&](Renderer& r) {
        // The clip covers x 100 to 200, the left half of the first quad, so (150, 400) is drawn
        // and (250, 400) is cut. Passing null lifts the clip, and the green quad then shows
        // outside that area.
        Rect clip{100, 300, 100, 200};
        r.SetClip(&clip);
        r.DrawQuad(Plain({100, 300, 200, 200}, Color::White()));
        r.SetClip(nullptr);
        r.DrawQuad(Plain({100, 600, 200, 100}, {0, 1, 0, 1}));
        // The rectangle is centred on its own origin, so the rotation turns it in place before the
        // translation moves it to (400, 400). It ends up covering x 390 to 410 and y 350 to 450;
        // without the turn, the two sample results would be swapped.
        UiQuad turned = Plain({-50, -10, 100, 20}, {1, 0, 0, 1});
        turned.mTransform = Matrix4::TRS({400, 400, 0}, Quaternion::Euler(0, 0, 90), {1, 1, 1});
        r.DrawQuad(turned);
    });
    EXPECT_TRUE(Near(AtCanvas(image, 150, 400), Color::White()));
    EXPECT_TRUE(Near(AtCanvas(image, 250, 400), Color::Black()));
    EXPECT_TRUE(Near(AtCanvas(image, 250, 650), {0, 1, 0, 1}));
    // Turned a quarter: 20 wide and 100 tall around (400, 400).
    EXPECT_TRUE(Near(AtCanvas(image, 400, 440), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(AtCanvas(image, 440, 400), Color::Black()));
}

// Text ink stays inside its rectangle and follows the alignment; Chinese glyphs come from
// the default font; colour applies.
TEST_F(RendererTest, TextRendersInsideItsRectangleWithAlignment) {
    const Rect box{20, 400, 500, 120};
    struct Case {
        const char* name;
        TextAlign align;
        TextVAlign valign;
    };
    const Case cases[] = {
        {"left middle", TextAlign::Left, TextVAlign::Middle},
        {"center top", TextAlign::Center, TextVAlign::Top},
        {"right bottom", TextAlign::Right, TextVAlign::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = UiFrame([&](Renderer& r) {
            TextDraw text;
            text.mText = "Pylon 金币 123";
            text.mRect = box;
            text.mSize = 32;
            text.mColor = {1, 0, 0, 1};
            text.mAlign = c.align;
            text.mVAlign = c.valign;
            r.DrawText(text);
        });
        InkBox ink = FindInk(image, Color::Black());
        // Guards the checks that follow, since an empty result would make the edge comparisons
        // meaningless.
        ASSERT_GT(ink.count, 200);
        EXPECT_GE(ink.left, 20);
        EXPECT_LE(ink.right, 520);
        EXPECT_GE(ink.bottom, 400);
        EXPECT_LE(ink.top, 520);
        int leftGap = ink.left - 20, rightGap = 520 - ink.right;
        int bottomGap = ink.bottom - 400, topGap = 520 - ink.top;
        // Gaps between the ink and the rectangle: the aligned side's is small; centred
        // blocks have equal gaps (glyph bearings and line spacing allow a few pixels).
        int horizontal = c.align == TextAlign::Left    ? leftGap
                         : c.align == TextAlign::Right ? rightGap
                                                       : std::abs(leftGap - rightGap);
        int vertical = c.valign == TextVAlign::Top      ? topGap
                       : c.valign == TextVAlign::Bottom ? bottomGap
                                                        : std::abs(topGap - bottomGap);
        EXPECT_LE(horizontal, 4) << leftGap << " " << rightGap;
        EXPECT_LE(vertical, 12) << topGap << " " << bottomGap;
        // Only the centred case is really tested here, as the others compare the constant 100 with
        // 20. Both side gaps must exceed 20 pixels, so equal gaps cannot come from text that
        // simply fills the rectangle.
        EXPECT_GT(c.align == TextAlign::Center ? std::min(leftGap, rightGap) : 100, 20);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = ink.left; x <= ink.right; ++x) {
                Color p = image.At(x, y);
                // Looks only at pixels that are mostly red, skipping the faint antialiased edges.
                // Green or blue in them would mean the text colour was not applied.
                if (p.r > 0.5f) {
                    ASSERT_LT(p.g, 0.05f);
                    ASSERT_LT(p.b, 0.05f);
                }
            }
        }
    }

    // Two different Chinese glyphs give different ink (not the same missing-glyph box).
    auto glyph = [&](const char* utf8) {
        return UiFrame([&](Renderer& r) {
            TextDraw text;
            text.mText = utf8;
            text.mRect = {100, 400, 200, 100};
            text.mSize = 48;
            r.DrawText(text);
        });
    };
    Image jin = glyph("金"), bi = glyph("币");
    EXPECT_GT(FindInk(jin, Color::Black()).count, 100);
    // Compares whole frames, so two characters that both fell back to one placeholder shape would
    // be equal and fail.
    EXPECT_NE(jin.Pixels(), bi.Pixels());
}

TEST_F(RendererTest, MultiLineTextStacksLinesAndMeasureAgrees) {
    // Width is that of the widest line and height is the line count times a fixed line height. The
    // second line holds two words and a space, so it is more than twice as wide as one word, while
    // two lines are exactly twice as high.
    Vector2 one = R().MeasureText("Pylon", 30);
    Vector2 two = R().MeasureText("Pylon\nPylon Pylon", 30);
    EXPECT_GT(one.x, 40.f);
    EXPECT_GT(two.x, one.x * 2);
    EXPECT_FLOAT_EQ(two.y, one.y * 2);
    EXPECT_EQ(R().MeasureText("", 30).x, 0.f);

    Image image = UiFrame([&](Renderer& r) {
        TextDraw text;
        text.mText = "Pylon\nPylon";
        text.mRect = {20, 300, 500, 300};
        text.mSize = 30;
        r.DrawText(text);
    });
    InkBox ink = FindInk(image, Color::Black());
    EXPECT_GT(ink.top - ink.bottom, static_cast<int>(one.y));  // two lines tall
    // Both edges are inclusive, hence the + 1. Two extra pixels allow for antialiasing and for the
    // truncated width.
    EXPECT_LE(ink.right - ink.left + 1, static_cast<int>(one.x) + 2);
}

// A long line in a narrow rectangle: wrapped, every line's ink stays inside the rectangle's
// width, and the block is as tall as the measure of the wrapped text says.
// Text enlarged by the player's text size shrinks back to the largest size that fits its
// rectangle without breaking a word, and never below its own size.
TEST_F(RendererTest, EnlargedTextShrinksToFitItsRectangle) {
    // Fitting is active only when a minimum size is set: it looks for the largest size from
    // mMinSize up to mSize at which the text fits. The sample is a single word, so wrapping cannot
    // help and its width decides.
    TextDraw text;
    text.mText = "MISSIONS";
    text.mRect = {0, 0, 140, 70};
    text.mWrap = true;
    text.mSize = 24;
    EXPECT_EQ(R().FitTextSize(text), 24) << "no floor set: drawn at its size";
    text.mSize = 36;
    text.mMinSize = 24;
    const int fitted = R().FitTextSize(text);
    EXPECT_GE(fitted, 24);
    EXPECT_LT(fitted, 36) << "36 px of MISSIONS are wider than 140";
    EXPECT_LE(R().MeasureText(text.mText, static_cast<float>(fitted)).x, text.mRect.width);
    // One size larger must overflow, which proves that the result is the largest that fits and not
    // just one that fits.
    EXPECT_GT(R().MeasureText(text.mText, static_cast<float>(fitted + 1)).x, text.mRect.width)
        << "the largest size that fits";
    EXPECT_EQ(R().FitTextSize(text), fitted) << "the same answer again";

    text.mRect = {0, 0, 400, 100};
    EXPECT_EQ(R().FitTextSize(text), 36) << "room enough: fully enlarged";
    // Even the minimum size is too large here. The minimum is returned all the same, so a caller
    // must expect text that overflows its rectangle.
    text.mRect = {0, 0, 20, 10};
    EXPECT_EQ(R().FitTextSize(text), 24) << "nothing fits: its own size";
}

TEST_F(RendererTest, WrappedTextStaysInsideItsRectangle) {
    const std::string sentence = "Not enough coins to summon a hero right now";
    const Rect rect{100, 200, 200, 500};
    // The last argument is the width to wrap at; the call below leaves it out and measures a
    // single line.
    Vector2 wrapped = R().MeasureText(sentence, 26, 0, rect.width);
    Vector2 single = R().MeasureText(sentence, 26);
    EXPECT_GT(single.x, rect.width);
    EXPECT_LE(wrapped.x, rect.width);
    EXPECT_GE(wrapped.y, single.y * 3) << "at least three lines";

    auto draw = [&](bool wrap, const std::string& content) {
        return UiFrame([&](Renderer& r) {
            TextDraw text;
            text.mText = content;
            text.mRect = rect;
            text.mSize = 26;
            text.mWrap = wrap;
            r.DrawText(text);
        });
    };
    InkBox ink = FindInk(draw(true, sentence), Color::Black());
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.right, 300);
    // Ink taller than two line heights needs a third line, so this checks that the drawing wraps
    // as the measuring does.
    EXPECT_GT(ink.top - ink.bottom + 1, static_cast<int>(single.y * 2));
    // Without wrapping, the rectangle only positions the text and does not cut it, so the ink
    // becomes wider than the 200 pixel rectangle.
    InkBox overflow = FindInk(draw(false, sentence), Color::Black());
    EXPECT_GT(overflow.right - overflow.left, 200) << "unwrapped it runs over";

    // This sentence has no spaces, so it can stay within the width only if lines may break between
    // characters.
    InkBox chinese = FindInk(draw(true, "金币不足，请观看视频获得更多金币"), Color::Black());
    EXPECT_GE(chinese.left, 100);
    EXPECT_LE(chinese.right, 300);
    EXPECT_GT(chinese.top - chinese.bottom, 40) << "more than one line without spaces";
}

// One UI run per texture change; one instanced draw per mesh shape; counted per frame.
TEST_F(RendererTest, DrawCallsAreBatchedAndCountedPerFrame) {
    // The pixel content does not matter; the texture exists only to differ from the one used by
    // plain quads.
    Image picture(1, 1);
    TextureId texture = R().CreateTexture(picture);

    struct Case {
        const char* name;
        std::function<void(Renderer&)> frame;
        int expected;
    };
    // Forty differently coloured rectangles in 8 columns and 5 rows, then ten lines of text. One
    // draw call is expected for all of it, so neither a colour change nor the step from rectangles
    // to glyphs may split the batch.
    auto hud = [](Renderer& r) {
        for (int i = 0; i < 40; ++i) {
            r.DrawQuad(
                Plain({static_cast<float>(i % 8) * 60, static_cast<float>(i / 8) * 60, 50, 50},
                      {0.2f, 0.4f, static_cast<float>(i) / 40.f, 1}));
        }
        for (int i = 0; i < 10; ++i) {
            TextDraw text;
            text.mText = "金币 " + std::to_string(i * 1234);
            text.mRect = {10, 400 + static_cast<float>(i) * 40, 300, 40};
            r.DrawText(text);
        }
    };
    // Spreads the meshes over 11 columns and cycles through five shapes, so equal shapes are never
    // submitted next to each other. Getting five draws for 66 meshes therefore needs grouping by
    // shape. The half-transparent sphere must add a draw of its own instead of joining the opaque
    // spheres.
    auto meshes = [](Renderer& r, int count, bool withGlass) {
        r.BeginScenePass(TestCamera());
        const MeshShape shapes[] = {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule,
                                    MeshShape::Cylinder, MeshShape::Plane};
        for (int i = 0; i < count; ++i) {
            Matrix4 model =
                Matrix4::TRS({static_cast<float>(i % 11) - 5, static_cast<float>(i / 11) - 3, 2},
                             Quaternion::Identity(), {0.4f, 0.4f, 0.4f});
            r.DrawMesh(shapes[i % 5], model, {0.8f, 0.6f, 0.2f, 1});
        }
        if (withGlass) r.DrawMesh(MeshShape::Sphere, Matrix4::Identity(), {1, 1, 1, 0.5f});
        r.EndScenePass();
    };
    const Case cases[] = {
        {"empty frame", [](Renderer&) {}, 0},
        {"hud of 40 rects and 10 texts",
         [&](Renderer& r) {
             r.BeginUiPass();
             hud(r);
             r.EndUiPass();
         },
         1},
        {"two canvases",
         [&](Renderer& r) {
             r.BeginUiPass();
             hud(r);
             // A second BeginUiPass without an end in between starts a new pass, and the first
             // one's quads still have to be drawn, which gives two calls.
             r.BeginUiPass();
             hud(r);
             r.EndUiPass();
         },
         2},
        {"texture runs",
         [&](Renderer& r) {
             r.BeginUiPass();
             // Textured and plain quads alternate three times. Drawing order must be kept, so the
             // quads cannot be regrouped by texture and each one becomes its own run: 3 x 2 = 6.
             for (int i = 0; i < 3; ++i) {
                 UiQuad image = Plain({0, 0, 10, 10}, Color::White());
                 image.mTexture = texture;
                 r.DrawQuad(image);
                 r.DrawQuad(Plain({20, 0, 10, 10}, Color::White()));
             }
             r.EndUiPass();
         },
         6},
        {"clip change",
         [&](Renderer& r) {
             r.BeginUiPass();
             r.DrawQuad(Plain({0, 0, 10, 10}, Color::White()));
             Rect clip{0, 0, 5, 5};
             r.SetClip(&clip);
             r.DrawQuad(Plain({0, 0, 10, 10}, Color::White()));
             r.EndUiPass();
         },
         2},
        {"66 meshes of 5 shapes", [&](Renderer& r) { meshes(r, 66, false); }, 5},
        {"plus a see-through sphere", [&](Renderer& r) { meshes(r, 66, true); }, 6},
        {"fight frame",
         [&](Renderer& r) {
             meshes(r, 66, false);
             r.BeginUiPass();
             hud(r);
         },
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R().BeginFrame(kWidth, kHeight);
        c.frame(R());
        // Only an upper bound holds before EndFrame, because a pass that is still open, as in the
        // last case, may have draws not yet issued.
        EXPECT_EQ(R().DrawCallsThisFrame() <= c.expected, true);
        R().EndFrame();
        EXPECT_EQ(R().DrawCallsLastFrame(), c.expected);
        // Opening the next frame resets the running counter but must keep the finished frame's
        // total.
        R().BeginFrame(kWidth, kHeight);
        EXPECT_EQ(R().DrawCallsThisFrame(), 0);
        EXPECT_EQ(R().DrawCallsLastFrame(), c.expected);
        R().EndFrame();
    }
}

// A round shape is drawn with the level of detail its size on screen needs: the camera sees
// 831 / d pixels per unit at distance d in the 960-pixel frame, and a target of a tenth of the
// height sees a tenth of that.
TEST_F(RendererTest, RoundShapesTakeTheFacesTheirSizeOnScreenNeeds) {
    // The chosen level is not exposed, so the tests compare triangle counts with those of a mesh
    // built directly at the expected level.
    auto triangles = [](MeshShape shape, int level) {
        return static_cast<long>(MeshBuilder::BuildLod(shape, level).mIndices.size() / 3);
    };
    // A tenth of the frame in each direction, so the aspect and the camera stay valid while sizes
    // on screen shrink tenfold.
    const RenderTargetId small = R().CreateRenderTarget(54, 96, TextureFormat::RGBA8, true);
    ASSERT_NE(small, 0u);
    struct Case {
        const char* name;
        MeshShape shape;
        float scale;  // at the origin, 5 units from the eye
        bool inSmallTarget;
        int level;
    };
    // A sphere has a radius of 0.5 at scale 1, so its size on screen is 0.5 x scale x 166 pixels:
    // scale 0.3 gives 25, or 2.5 in the small target. The bead and the box are expected at level 0
    // even when tiny, and the ball drops to level 1.
    const Case cases[] = {
        {"large sphere", MeshShape::Sphere, 2.f, false, 0},            // 166 px radius
        {"middling sphere", MeshShape::Sphere, 0.3f, false, 1},        // 25 px
        {"small sphere", MeshShape::Sphere, 0.15f, false, 2},          // 12.5 px
        {"tiny sphere", MeshShape::Sphere, 0.05f, false, 3},           // 4 px
        {"middling, small target", MeshShape::Sphere, 0.3f, true, 3},  // 2.5 px
        {"large capsule", MeshShape::Capsule, 2.f, false, 0},
        {"tiny capsule", MeshShape::Capsule, 0.05f, false, 3},
        {"tiny bead", MeshShape::Bead, 0.04f, false, 0},
        {"tiny ball", MeshShape::Ball, 0.05f, false, 1},
        {"large ball stays a ball", MeshShape::Ball, 2.f, false, 0},
        {"box", MeshShape::Box, 0.05f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R().BeginFrame(kWidth, kHeight, kBackground);
        // The target is opened inside the frame but around the scene pass, and closed again in
        // reverse order.
        if (c.inSmallTarget) R().BeginTarget(small, kBackground);
        R().BeginScenePass(TestCamera());
        R().DrawMesh(c.shape, Matrix4::TRS({}, Quaternion::Identity(), Vector3::One() * c.scale),
                     {1, 1, 1, 1});
        R().EndScenePass();
        if (c.inSmallTarget) R().EndTarget();
        R().EndFrame();
        EXPECT_EQ(R().TrianglesLastFrame(), triangles(c.shape, c.level));
    }
    // Makes sure that the coarsest sphere really is much cheaper, as equal counts would let the
    // comparisons above pass at the wrong level.
    EXPECT_LT(triangles(MeshShape::Sphere, 3), triangles(MeshShape::Sphere, 0) / 5);
    R().DestroyRenderTarget(small);
}

TEST_F(RendererTest, BadRequestsAreReportedAndIgnored) {
    ScopedCapture log;
    EXPECT_FALSE(R().SaveScreenshot("/nonexistent/dir/shot.png"));
    EXPECT_EQ(log->Count("screenshot /nonexistent/dir/shot.png failed", LogLevel::Error), 1);

    // A failed font load returns -1, unlike textures, where 0 stands for failure.
    EXPECT_EQ(R().LoadFont("/nonexistent/font.ttf"), -1);
    EXPECT_EQ(log->Count("cannot open font /nonexistent/font.ttf", LogLevel::Error), 1);
    EXPECT_EQ(R().LoadTexture("/nonexistent/picture.png"), 0u);
    EXPECT_EQ(R().CreateTexture(Image()), 0u);

    Image image = UiFrame([&](Renderer& r) {
        TextDraw text;
        text.mText = "no such font";
        text.mRect = {0, 0, 540, 960};
        // No font has this index. The text must be skipped with a single warning and leave no ink,
        // not fall back to another font.
        text.mFont = 7;
        r.DrawText(text);
    });
    EXPECT_EQ(FindInk(image, Color::Black()).count, 0);
    EXPECT_EQ(log->Count("no font 7", LogLevel::Warning), 1);

    // Drawing outside a pass does nothing.
    R().BeginFrame(kWidth, kHeight);
    // Two calls of different kinds are misplaced here, yet exactly one warning is expected. The
    // frame must keep its default clear colour, which has to be black for the ink count to be
    // zero.
    R().DrawQuad(Plain({0, 0, 540, 960}, Color::White()));
    R().DrawMesh(MeshShape::Box, Matrix4::Identity(), Color::White());
    R().EndFrame();
    EXPECT_EQ(R().DrawCallsLastFrame(), 0);
    EXPECT_EQ(FindInk(R().ReadPixels(), Color::Black()).count, 0);
    EXPECT_EQ(log->Count("outside its pass", LogLevel::Warning), 1);
}

TEST_F(RendererTest, PngTexturesLoadFromDisk) {
    // A uniform picture makes the result independent of filtering and orientation. The three
    // channels differ, so a swap of red and blue on the way through the file and the texture would
    // show.
    Image picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = picture.Row(y) + x * 4;
            p[0] = 0;
            p[1] = 128;
            p[2] = 255;
            p[3] = 255;
        }
    }
    std::string path = PylonTest::TempPath("sprite.png");
    std::string error;
    ASSERT_TRUE(Image::SavePng(path, picture, error)) << error;
    TextureId texture = R().LoadTexture(path);
    ASSERT_NE(texture, 0u);
    Image image = UiFrame([&](Renderer& r) {
        UiQuad quad = Plain({10, 10, 40, 40}, Color::White());
        quad.mTexture = texture;
        r.DrawQuad(quad);
    });
    EXPECT_TRUE(Near(AtCanvas(image, 30, 30), Color::Rgb(0, 128, 255)));
}
