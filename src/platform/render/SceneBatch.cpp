#include "platform/render/SceneBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

namespace Platform {
namespace {

// The lit programs are built once per surface pattern (PATTERN 0..3) and with or without a
// shadow to receive (SHADOW 0 or 1): the software rasteriser runs every branch of a shader for
// every pixel, so the patterns a surface does not use must not be in its program.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in float aLit;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out float vLit;
out vec3 vWorld;
#if SHADOW
uniform mat4 uProjector;
out vec4 vProjected;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vColor = aColor;
    vLit = aLit;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
#if SHADOW
    vProjected = uProjector * world;
#endif
    gl_Position = uViewProjection * world;
}
)";

// How much of the projected shadow falls on a point: 0 outside the projector's volume and on
// faces turned away from it, else the texture's value filtered over about 3 x 3 texels: two
// bilinear taps 0.6 texel off the point on either side of a diagonal, which round off the
// steps of edges along both axes (each tap costs the software rasteriser a few ms a frame).
const char* kShadowSampling = R"(
uniform sampler2D uShadowTex;
uniform vec2 uShadowTexel;
uniform vec3 uProjectorForward;
uniform float uStrength;
float ShadowAt(vec4 projected, vec3 normal) {
    vec3 p = projected.xyz / projected.w;
    if (any(greaterThan(abs(p), vec3(1.0))) || dot(normal, uProjectorForward) >= 0.0) return 0.0;
    vec2 uv = p.xy * 0.5 + 0.5;
    vec2 d = 0.6 * uShadowTexel;
    return 0.5 * (texture(uShadowTex, uv - d).r + texture(uShadowTex, uv + d).r);
}
)";

// The surface patterns work on the world xz position in units (one paving stone is 1.5
// units across); embers glow on top of the light.
const char* kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
in float vLit;
in vec3 vWorld;
#if SHADOW
in vec4 vProjected;
#endif
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 oColor;
float Hash(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x),
               mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
vec3 Grass(vec3 base, vec2 p) {
    float patches = Noise(p * 0.35) * 0.55 + Noise(p * 1.7) * 0.3 + Noise(p * 9.0) * 0.15;
    float band = mod(floor(p.y * 0.5), 2.0) * 0.06;
    return base * (0.82 + 0.32 * patches + band);
}
vec3 Paving(vec3 base, vec2 p) {
    vec2 q = p / 1.5;
    q.x += mod(floor(q.y), 2.0) * 0.5;
    vec2 cell = floor(q);
    vec2 f = fract(q);
    float edge = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));
    float joint = smoothstep(0.025, 0.07, edge);
    float tint = 0.86 + 0.22 * Hash(cell) + 0.08 * Noise(p * 3.0);
    return mix(base * 0.5, base * tint, joint);
}
float Cracks(vec2 p) {
    float n = Noise(p * 0.8) * 0.65 + Noise(p * 2.3) * 0.35;
    return 1.0 - smoothstep(0.0, 0.05, abs(n - 0.5));
}
void main() {
    float len = length(vNormal);
    vec3 n = len > 0.0 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    vec3 lit = uAmbient + uLightColor * max(dot(n, uToLight), 0.0);
    vec3 light = mix(vec3(1.0), lit, vLit);
    vec3 base = vColor.rgb;
    vec3 glow = vec3(0.0);
#if PATTERN == 3
    float crack = Cracks(vWorld.xz);
    base = Paving(base, vWorld.xz) * (1.0 - 0.6 * crack);
    glow = vec3(1.0, 0.35, 0.08) * crack * (0.6 + 0.4 * Noise(vWorld.xz * 4.0));
#elif PATTERN == 2
    base = Paving(base, vWorld.xz);
#elif PATTERN == 1
    base = Grass(base, vWorld.xz);
#endif
    vec3 color = min(base * light + glow, vec3(1.0));
#if SHADOW
    color *= 1.0 - uStrength * ShadowAt(vProjected, vNormal);
#endif
    oColor = vec4(color, vColor.a);
}
)";

// Receivers of a projected shadow: the same positions as the lit pass, plus the point in the
// projector's clip space and the world normal.
const char* kProjectedVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
uniform mat4 uViewProjection;
uniform mat4 uProjector;
out vec4 vProjected;
out vec3 vNormal;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vProjected = uProjector * world;
    gl_Position = uViewProjection * world;
}
)";

// Where no shadow falls nothing changes (the multiplying blend keeps the colour below for 1.0).
const char* kProjectedFragmentShader = R"(
in vec4 vProjected;
in vec3 vNormal;
out vec4 oColor;
void main() {
    float shadow = ShadowAt(vProjected, vNormal);
    if (shadow <= 0.0) discard;
    oColor = vec4(vec3(1.0 - uStrength * shadow), 1.0);
}
)";

std::string Variant(int pattern, bool shadow) {
    return "#version 330 core\n#define PATTERN " + std::to_string(pattern) + "\n#define SHADOW " +
           (shadow ? "1" : "0") + "\n";
}

// Inverse transpose of the model's 3x3 part, so that normals stay perpendicular under
// non-uniform scale; a degenerate matrix keeps the plain 3x3 part.
void NormalMatrix(const Matrix4& m, float out[9]) {
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(0, 2);
    float d = m.At(1, 0), e = m.At(1, 1), f = m.At(1, 2);
    float g = m.At(2, 0), h = m.At(2, 1), i = m.At(2, 2);
    float cof[9] = {e * i - f * h,    -(d * i - f * g), d * h - e * g,
                    -(b * i - c * h), a * i - c * g,    -(a * h - b * g),
                    b * f - c * e,    -(a * f - c * d), a * e - b * d};
    float det = a * cof[0] + b * cof[1] + c * cof[2];
    if (std::fabs(det) < 1e-12f) {
        float plain[9] = {a, d, g, b, e, h, c, f, i};
        std::memcpy(out, plain, sizeof(plain));
        return;
    }
    // cof[r*3+c] is the cofactor of element (r, c); the inverse transpose is cof / det, and
    // stored column-major its column c holds cof[0*3+c], cof[1*3+c], cof[2*3+c].
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) out[col * 3 + row] = cof[row * 3 + col] / det;
    }
}

// The sign is what matters to Add: a negative value means the model mirrors the mesh, which
// reverses the winding of its triangles.
float Determinant3(const Matrix4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Needs the GL context to be current still. Zero names are skipped, as nothing was generated for
// them.
SceneBatch::~SceneBatch() {
    for (MeshBuffers& mesh : mMeshes) {
        if (mesh.mVao != 0) mGl.DeleteVertexArrays(1, &mesh.mVao);
        if (mesh.mVertices != 0) mGl.DeleteBuffers(1, &mesh.mVertices);
        if (mesh.mIndices != 0) mGl.DeleteBuffers(1, &mesh.mIndices);
    }
    if (mInstanceBuffer != 0) mGl.DeleteBuffers(1, &mInstanceBuffer);
}

bool SceneBatch::BuildPrograms(std::string& error) {
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
        for (int shadow = 0; shadow < 2; ++shadow) {
            const std::string defines = Variant(pattern, shadow != 0);
            const std::string fragment =
                defines + (shadow != 0 ? kShadowSampling : "") + kFragmentShader;
            if (!mPrograms[static_cast<size_t>(pattern)][static_cast<size_t>(shadow)].Build(
                    mGl, defines + kVertexShader, fragment, error))
                return false;
        }
    }
    return mProjectedProgram.Build(
        mGl, kProjectedVertexShader,
        std::string("#version 330 core\n") + kShadowSampling + kProjectedFragmentShader, error);
}

bool SceneBatch::Init(std::string& error) {
    if (!BuildPrograms(error)) return false;
    mGl.GenBuffers(1, &mInstanceBuffer);
    for (int s = 0; s < kMeshShapeCount; ++s) {
        const MeshShape shape = static_cast<MeshShape>(s);
        for (int level = 0; level < MeshBuilder::LodCount(shape); ++level) {
            if (!Upload(shape, level)) {
                error = "cannot upload a built-in mesh";
                return false;
            }
        }
    }
    return true;
}

bool SceneBatch::Upload(MeshShape shape, int level) {
    MeshData data = MeshBuilder::BuildLod(shape, level);
    MeshBuffers& mesh =
        mMeshes[static_cast<size_t>(static_cast<int>(shape) * MeshBuilder::kMaxLods + level)];
    mGl.GenVertexArrays(1, &mesh.mVao);
    mGl.GenBuffers(1, &mesh.mVertices);
    mGl.GenBuffers(1, &mesh.mIndices);
    mGl.BindVertexArray(mesh.mVao);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mesh.mVertices);
    mGl.BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(data.mVertices.size() * sizeof(MeshVertex)),
                   data.mVertices.data(), GL_STATIC_DRAW);
    mGl.EnableVertexAttribArray(0);
    mGl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            Offset(offsetof(MeshVertex, mPosition)));
    mGl.EnableVertexAttribArray(1);
    mGl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            Offset(offsetof(MeshVertex, mNormal)));
    mGl.BindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
    const GLsizei stride = sizeof(Instance);
    for (GLuint i = 0; i < 4; ++i) {
        mGl.EnableVertexAttribArray(2 + i);
        mGl.VertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, stride,
                                Offset(offsetof(Instance, mModel) + i * 16));
        mGl.VertexAttribDivisor(2 + i, 1);
    }
    for (GLuint i = 0; i < 3; ++i) {
        mGl.EnableVertexAttribArray(6 + i);
        mGl.VertexAttribPointer(6 + i, 3, GL_FLOAT, GL_FALSE, stride,
                                Offset(offsetof(Instance, mNormal) + i * 12));
        mGl.VertexAttribDivisor(6 + i, 1);
    }
    mGl.EnableVertexAttribArray(9);
    mGl.VertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Instance, mColor)));
    mGl.VertexAttribDivisor(9, 1);
    mGl.EnableVertexAttribArray(10);
    mGl.VertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Instance, mLit)));
    mGl.VertexAttribDivisor(10, 1);
    mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.mIndices);
    mGl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(data.mIndices.size() * sizeof(std::uint32_t)),
                   data.mIndices.data(), GL_STATIC_DRAW);
    mesh.mIndexCount = static_cast<GLsizei>(data.mIndices.size());
    mGl.BindVertexArray(0);
    return mesh.mIndexCount > 0;
}

namespace {
// Pixels per world unit at clip w = 1 of a pass drawing through `viewProjection` into a target
// `height` pixels high: the length of the matrix's second row (the vertical focal scale, the
// view being a rotation) over half the height.
float PixelsPerUnit(const Matrix4& viewProjection, int height) {
    const float x = viewProjection.At(1, 0), y = viewProjection.At(1, 1),
                z = viewProjection.At(1, 2);
    return std::sqrt(x * x + y * y + z * z) * 0.5f * static_cast<float>(height);
}
}  // namespace

void SceneBatch::Begin(const Matrix4& viewProjection, const DirectionalLight& light,
                       int viewportHeight, const ProjectedShadow* shadow, Vector2 shadowTexel) {
    mViewProjection = viewProjection;
    mPixelsPerUnit = PixelsPerUnit(viewProjection, viewportHeight);
    // The eye is the point that every perspective ray leaves from: the one the inverse maps
    // clip (0, 0, 1, 0) to; an orthographic pass has none (its w stays 0).
    const Matrix4 inverse = viewProjection.Inverse();
    const float w = inverse.At(3, 2);
    mHasEye = std::fabs(w) > 1e-6f;
    if (mHasEye) mEye = {inverse.At(0, 2) / w, inverse.At(1, 2) / w, inverse.At(2, 2) / w};
    mLight = light;
    mProjected = false;
    mReceiving = shadow != nullptr && shadow->mTexture != 0;
    if (mReceiving) mShadow = *shadow;
    mShadowTexel = shadowTexel;
    for (auto& bucket : mBuckets) bucket.clear();
}

void SceneBatch::BeginProjected(const Matrix4& viewProjection, const ProjectedShadow& shadow,
                                int viewportHeight, Vector2 shadowTexel) {
    mViewProjection = viewProjection;
    mPixelsPerUnit = PixelsPerUnit(viewProjection, viewportHeight);
    mHasEye = false;
    mShadowTexel = shadowTexel;
    mShadow = shadow;
    mProjected = true;
    mReceiving = false;
    for (auto& bucket : mBuckets) bucket.clear();
}

// The radius that decides a round shape's level: its largest radius, from the model's axis
// lengths (a cylinder's and a cone's height does not round their outline).
int SceneBatch::LodFor(MeshShape shape, const Matrix4& model) const {
    if (MeshBuilder::LodCount(shape) <= 1) return 0;
    auto axis = [&model](int c) {
        return std::sqrt(model.At(0, c) * model.At(0, c) + model.At(1, c) * model.At(1, c) +
                         model.At(2, c) * model.At(2, c));
    };
    float radius = 0.5f * std::max(axis(0), axis(2));
    if (shape != MeshShape::Cylinder && shape != MeshShape::Cone)
        radius = std::max(radius, 0.5f * axis(1));
    const float w = mViewProjection.At(3, 0) * model.At(0, 3) +
                    mViewProjection.At(3, 1) * model.At(1, 3) +
                    mViewProjection.At(3, 2) * model.At(2, 3) + mViewProjection.At(3, 3);
    // Within its own size of the eye (or behind it) a shape gets every face it has.
    if (!(w > radius)) return 0;
    return MeshBuilder::LodFor(shape, radius * mPixelsPerUnit / w);
}

size_t SceneBatch::BucketOf(int mesh, int pattern, int kind) {
    return static_cast<size_t>((mesh * kPatterns + pattern) * kKinds + kind);
}

void SceneBatch::Add(MeshShape shape, const Matrix4& model, Color color, bool lit,
                     SurfacePattern pattern, bool receivesShadow) {
    const bool seeThrough = color.a < 0.999f;
    // See-through receivers take no shadow.
    const bool receives = receivesShadow && mReceiving && !seeThrough;
    int kind = (receives ? 4 : 0) | (seeThrough ? 2 : 0) | (Determinant3(model) < 0 ? 1 : 0);
    Instance instance{};
    std::memcpy(instance.mModel, model.m, sizeof(instance.mModel));
    NormalMatrix(model, instance.mNormal);
    instance.mColor[0] = color.r;
    instance.mColor[1] = color.g;
    instance.mColor[2] = color.b;
    instance.mColor[3] = color.a;
    instance.mLit = lit ? 1.f : 0.f;
    const int mesh = static_cast<int>(shape) * MeshBuilder::kMaxLods + LodFor(shape, model);
    const int p = std::clamp(static_cast<int>(pattern), 0, kPatterns - 1);
    mBuckets[BucketOf(mesh, p, kind)].push_back(instance);
}

int SceneBatch::DrawBucket(int mesh, int pattern, int kind) {
    std::vector<Instance>& bucket = mBuckets[BucketOf(mesh, pattern, kind)];
    if (bucket.empty()) return 0;
    const MeshBuffers& buffers = mMeshes[static_cast<size_t>(mesh)];
    mGl.FrontFace((kind & 1) != 0 ? GL_CCW : GL_CW);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
    mGl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bucket.size() * sizeof(Instance)),
                   bucket.data(), GL_STREAM_DRAW);
    mGl.BindVertexArray(buffers.mVao);
    mGl.DrawElementsInstanced(GL_TRIANGLES, buffers.mIndexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(bucket.size()));
    mFlushedTriangles +=
        static_cast<long>(buffers.mIndexCount / 3) * static_cast<long>(bucket.size());
    bucket.clear();
    return 1;
}

int SceneBatch::Flush() {
    mFlushedTriangles = 0;
    return mProjected ? FlushProjected() : FlushLit();
}

namespace {
void SetShadowUniforms(const GlFunctions& gl, const ShaderProgram& program,
                       const ProjectedShadow& shadow, Vector2 texel) {
    gl.Uniform2f(program.Uniform("uShadowTexel"), texel.x, texel.y);
    gl.UniformMatrix4fv(program.Uniform("uProjector"), 1, GL_FALSE, shadow.mViewProjection.m);
    const Vector3 forward = shadow.mForward.Normalized();
    gl.Uniform3f(program.Uniform("uProjectorForward"), forward.x, forward.y, forward.z);
    gl.Uniform1f(program.Uniform("uStrength"), Clamp01(shadow.mStrength));
    gl.Uniform1i(program.Uniform("uShadowTex"), 0);
}
}  // namespace

int SceneBatch::FlushProjected() {
    if (mShadow.mTexture == 0) {
        for (auto& bucket : mBuckets) bucket.clear();
        return 0;
    }
    mProjectedProgram.Use();
    mGl.UniformMatrix4fv(mProjectedProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                         mViewProjection.m);
    SetShadowUniforms(mGl, mProjectedProgram, mShadow, mShadowTexel);
    mGl.ActiveTexture(GL_TEXTURE0);
    mGl.BindTexture(GL_TEXTURE_2D, mShadow.mTexture);

    mGl.Enable(GL_DEPTH_TEST);
    mGl.DepthFunc(GL_LEQUAL);
    mGl.DepthMask(GL_FALSE);
    mGl.Enable(GL_CULL_FACE);
    mGl.CullFace(GL_BACK);
    // Pulled slightly towards the eye so that the second drawing of a surface passes the depth
    // test against the first; the colour below is multiplied by the output.
    mGl.Enable(GL_POLYGON_OFFSET_FILL);
    mGl.PolygonOffset(-1.f, -1.f);
    mGl.Enable(GL_BLEND);
    mGl.BlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    int calls = 0;
    for (int mesh = 0; mesh < kMeshes; ++mesh) {
        for (int pattern = 0; pattern < kPatterns; ++pattern) {
            calls += DrawBucket(mesh, pattern, 0) + DrawBucket(mesh, pattern, 1);
            // See-through receivers take no shadow.
            for (int kind = 2; kind < kKinds; ++kind)
                mBuckets[BucketOf(mesh, pattern, kind)].clear();
        }
    }
    mGl.Disable(GL_POLYGON_OFFSET_FILL);
    mGl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mGl.DepthMask(GL_TRUE);
    mGl.FrontFace(GL_CW);
    mGl.BindVertexArray(0);
    return calls;
}

// Puts the program of `pattern`, with or without the shadow, in use with this pass's uniforms.
void SceneBatch::UseLitProgram(int pattern, bool receiving) {
    const ShaderProgram& program = mPrograms[static_cast<size_t>(pattern)][receiving ? 1 : 0];
    program.Use();
    mGl.UniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, mViewProjection.m);
    Vector3 toLight = (-mLight.mDirection).Normalized();
    mGl.Uniform3f(program.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    float k = mLight.mIntensity;
    mGl.Uniform3f(program.Uniform("uLightColor"), mLight.mColor.r * k, mLight.mColor.g * k,
                  mLight.mColor.b * k);
    mGl.Uniform3f(program.Uniform("uAmbient"), mLight.mAmbient.r, mLight.mAmbient.g,
                  mLight.mAmbient.b);
    if (receiving) SetShadowUniforms(mGl, program, mShadow, mShadowTexel);
}

namespace {
// Meshes up to the plane's, which FlushLit draws last: the shapes after it come first.
constexpr int kPlaneMeshes = (static_cast<int>(MeshShape::Plane) + 1) * MeshBuilder::kMaxLods;
}  // namespace

// Opaque planes facing the eye, by the eye's height above them: a plane nearer the eye hides
// the ones below it. Planes at the same height keep the order they were queued in.
void SceneBatch::SortPlanesNearFirst() {
    if (!mHasEye) return;
    auto height = [this](const Instance& i) {
        const Vector3 normal = Vector3{i.mNormal[3], i.mNormal[4], i.mNormal[5]}.Normalized();
        const Vector3 centre{i.mModel[12], i.mModel[13], i.mModel[14]};
        const float h = Vector3::Dot(normal, mEye - centre);
        return h >= 0.f ? h : std::numeric_limits<float>::max();  // turned away: culled
    };
    const int first = static_cast<int>(MeshShape::Plane) * MeshBuilder::kMaxLods;
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
        for (const int kind : {0, 1, 4, 5}) {
            std::vector<Instance>& bucket = mBuckets[BucketOf(first, pattern, kind)];
            if (bucket.size() < 2) continue;
            std::stable_sort(
                bucket.begin(), bucket.end(),
                [&](const Instance& a, const Instance& b) { return height(a) < height(b); });
        }
    }
}

int SceneBatch::FlushLit() {
    SortPlanesNearFirst();
    if (mReceiving) {
        mGl.ActiveTexture(GL_TEXTURE0);
        mGl.BindTexture(GL_TEXTURE_2D, mShadow.mTexture);
    }
    mGl.Enable(GL_DEPTH_TEST);
    mGl.DepthFunc(GL_LEQUAL);
    mGl.Enable(GL_CULL_FACE);
    mGl.CullFace(GL_BACK);
    // Opaque colours replace what is below: blending them (alpha 1) would give the same pixels
    // at the cost of reading the frame back.
    mGl.Disable(GL_BLEND);
    mGl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    int current = -1;  // the program in use: pattern * 2 + receiving
    // Kinds `kind` and `kind + 1` (mirrored); those from 4 up receive the shadow.
    auto draw = [&](int mesh, int pattern, int kind) {
        if (mBuckets[BucketOf(mesh, pattern, kind)].empty() &&
            mBuckets[BucketOf(mesh, pattern, kind + 1)].empty())
            return;
        const bool receiving = kind >= 4;
        const int program = pattern * 2 + (receiving ? 1 : 0);
        if (program != current) UseLitProgram(pattern, receiving);
        current = program;
        calls += DrawBucket(mesh, pattern, kind) + DrawBucket(mesh, pattern, kind + 1);
    };
    // The ground planes go last among the opaque meshes: what stands on them hides part of
    // them, and hidden pixels are then not shaded.
    mGl.DepthMask(GL_TRUE);
    for (int i = 0; i < kMeshes; ++i) {
        const int mesh = (i + kPlaneMeshes) % kMeshes;
        for (int pattern = 0; pattern < kPatterns; ++pattern) {
            draw(mesh, pattern, 0);
            draw(mesh, pattern, 4);
        }
    }
    mGl.Enable(GL_BLEND);
    mGl.DepthMask(GL_FALSE);
    for (int mesh = 0; mesh < kMeshes; ++mesh) {
        for (int pattern = 0; pattern < kPatterns; ++pattern) draw(mesh, pattern, 2);
    }
    mGl.DepthMask(GL_TRUE);
    mGl.FrontFace(GL_CW);
    mGl.BindVertexArray(0);
    return calls;
}

}  // namespace Platform
