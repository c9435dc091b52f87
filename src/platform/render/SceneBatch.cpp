#include "platform/render/SceneBatch.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace Platform {
namespace {

const char* kVertexShader = R"(#version 330 core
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
layout(location = 11) in float aPattern;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out float vLit;
out float vPattern;
out vec3 vWorld;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vColor = aColor;
    vLit = aLit;
    vPattern = aPattern;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The surface patterns work on the world xz position in units (one paving stone is 1.5
// units across); embers glow on top of the light.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vLit;
in float vPattern;
in vec3 vWorld;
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
    if (vPattern > 2.5) {
        float crack = Cracks(vWorld.xz);
        base = Paving(base, vWorld.xz) * (1.0 - 0.6 * crack);
        glow = vec3(1.0, 0.35, 0.08) * crack * (0.6 + 0.4 * Noise(vWorld.xz * 4.0));
    } else if (vPattern > 1.5) {
        base = Paving(base, vWorld.xz);
    } else if (vPattern > 0.5) {
        base = Grass(base, vWorld.xz);
    }
    oColor = vec4(min(base * light + glow, vec3(1.0)), vColor.a);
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

// Outside the projector's volume, and on faces turned away from it, nothing changes (the
// multiplying blend keeps the colour below for 1.0).
const char* kProjectedFragmentShader = R"(#version 330 core
in vec4 vProjected;
in vec3 vNormal;
uniform sampler2D uShadowTex;
uniform vec3 uProjectorForward;
uniform float uStrength;
out vec4 oColor;
void main() {
    vec3 p = vProjected.xyz / vProjected.w;
    if (any(greaterThan(abs(p), vec3(1.0))) || dot(vNormal, uProjectorForward) >= 0.0) discard;
    float shadow = texture(uShadowTex, p.xy * 0.5 + 0.5).r;
    oColor = vec4(vec3(1.0 - uStrength * shadow), 1.0);
}
)";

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

float Determinant3(const Matrix4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

SceneBatch::~SceneBatch() {
    for (MeshBuffers& mesh : mMeshes) {
        if (mesh.mVao != 0) mGl.DeleteVertexArrays(1, &mesh.mVao);
        if (mesh.mVertices != 0) mGl.DeleteBuffers(1, &mesh.mVertices);
        if (mesh.mIndices != 0) mGl.DeleteBuffers(1, &mesh.mIndices);
    }
    if (mInstanceBuffer != 0) mGl.DeleteBuffers(1, &mInstanceBuffer);
}

bool SceneBatch::Init(std::string& error) {
    if (!mProgram.Build(mGl, kVertexShader, kFragmentShader, error)) return false;
    if (!mProjectedProgram.Build(mGl, kProjectedVertexShader, kProjectedFragmentShader, error))
        return false;
    mGl.GenBuffers(1, &mInstanceBuffer);
    for (int s = 0; s < kMeshShapeCount; ++s) {
        if (!Upload(static_cast<MeshShape>(s))) {
            error = "cannot upload a built-in mesh";
            return false;
        }
    }
    return true;
}

bool SceneBatch::Upload(MeshShape shape) {
    MeshData data = MeshBuilder::Build(shape);
    MeshBuffers& mesh = mMeshes[static_cast<size_t>(shape)];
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
    mGl.EnableVertexAttribArray(11);
    mGl.VertexAttribPointer(11, 1, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(Instance, mPattern)));
    mGl.VertexAttribDivisor(11, 1);
    mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.mIndices);
    mGl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(data.mIndices.size() * sizeof(std::uint32_t)),
                   data.mIndices.data(), GL_STATIC_DRAW);
    mesh.mIndexCount = static_cast<GLsizei>(data.mIndices.size());
    mGl.BindVertexArray(0);
    return mesh.mIndexCount > 0;
}

void SceneBatch::Begin(const Matrix4& viewProjection, const DirectionalLight& light) {
    mViewProjection = viewProjection;
    mLight = light;
    mProjected = false;
    for (auto& bucket : mBuckets) bucket.clear();
}

void SceneBatch::BeginProjected(const Matrix4& viewProjection, const ProjectedShadow& shadow) {
    mViewProjection = viewProjection;
    mShadow = shadow;
    mProjected = true;
    for (auto& bucket : mBuckets) bucket.clear();
}

void SceneBatch::Add(MeshShape shape, const Matrix4& model, Color color, bool lit,
                     SurfacePattern pattern) {
    int kind = (color.a < 0.999f ? 2 : 0) | (Determinant3(model) < 0 ? 1 : 0);
    Instance instance{};
    std::memcpy(instance.mModel, model.m, sizeof(instance.mModel));
    NormalMatrix(model, instance.mNormal);
    instance.mColor[0] = color.r;
    instance.mColor[1] = color.g;
    instance.mColor[2] = color.b;
    instance.mColor[3] = color.a;
    instance.mLit = lit ? 1.f : 0.f;
    instance.mPattern = static_cast<float>(pattern);
    mBuckets[static_cast<size_t>(static_cast<int>(shape) * kKinds + kind)].push_back(instance);
}

int SceneBatch::DrawBucket(int shape, int kind) {
    std::vector<Instance>& bucket = mBuckets[static_cast<size_t>(shape * kKinds + kind)];
    if (bucket.empty()) return 0;
    const MeshBuffers& mesh = mMeshes[static_cast<size_t>(shape)];
    mGl.FrontFace((kind & 1) != 0 ? GL_CCW : GL_CW);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
    mGl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bucket.size() * sizeof(Instance)),
                   bucket.data(), GL_STREAM_DRAW);
    mGl.BindVertexArray(mesh.mVao);
    mGl.DrawElementsInstanced(GL_TRIANGLES, mesh.mIndexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(bucket.size()));
    mFlushedTriangles += static_cast<long>(mesh.mIndexCount / 3) * static_cast<long>(bucket.size());
    bucket.clear();
    return 1;
}

int SceneBatch::Flush() {
    mFlushedTriangles = 0;
    return mProjected ? FlushProjected() : FlushLit();
}

int SceneBatch::FlushProjected() {
    if (mShadow.mTexture == 0) {
        for (auto& bucket : mBuckets) bucket.clear();
        return 0;
    }
    mProjectedProgram.Use();
    mGl.UniformMatrix4fv(mProjectedProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                         mViewProjection.m);
    mGl.UniformMatrix4fv(mProjectedProgram.Uniform("uProjector"), 1, GL_FALSE,
                         mShadow.mViewProjection.m);
    const Vector3 forward = mShadow.mForward.Normalized();
    mGl.Uniform3f(mProjectedProgram.Uniform("uProjectorForward"), forward.x, forward.y, forward.z);
    mGl.Uniform1f(mProjectedProgram.Uniform("uStrength"), Clamp01(mShadow.mStrength));
    mGl.Uniform1i(mProjectedProgram.Uniform("uShadowTex"), 0);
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
    for (int shape = 0; shape < kMeshShapeCount; ++shape) {
        calls += DrawBucket(shape, 0) + DrawBucket(shape, 1);
        // See-through receivers take no shadow.
        mBuckets[static_cast<size_t>(shape * kKinds + 2)].clear();
        mBuckets[static_cast<size_t>(shape * kKinds + 3)].clear();
    }
    mGl.Disable(GL_POLYGON_OFFSET_FILL);
    mGl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mGl.DepthMask(GL_TRUE);
    mGl.FrontFace(GL_CW);
    mGl.BindVertexArray(0);
    return calls;
}

int SceneBatch::FlushLit() {
    mProgram.Use();
    mGl.UniformMatrix4fv(mProgram.Uniform("uViewProjection"), 1, GL_FALSE, mViewProjection.m);
    Vector3 toLight = (-mLight.mDirection).Normalized();
    mGl.Uniform3f(mProgram.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    float k = mLight.mIntensity;
    mGl.Uniform3f(mProgram.Uniform("uLightColor"), mLight.mColor.r * k, mLight.mColor.g * k,
                  mLight.mColor.b * k);
    mGl.Uniform3f(mProgram.Uniform("uAmbient"), mLight.mAmbient.r, mLight.mAmbient.g,
                  mLight.mAmbient.b);

    mGl.Enable(GL_DEPTH_TEST);
    mGl.DepthFunc(GL_LEQUAL);
    mGl.Enable(GL_CULL_FACE);
    mGl.CullFace(GL_BACK);
    mGl.Enable(GL_BLEND);
    mGl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    mGl.DepthMask(GL_TRUE);
    for (int shape = 0; shape < kMeshShapeCount; ++shape) {
        calls += DrawBucket(shape, 0) + DrawBucket(shape, 1);
    }
    mGl.DepthMask(GL_FALSE);
    for (int shape = 0; shape < kMeshShapeCount; ++shape) {
        calls += DrawBucket(shape, 2) + DrawBucket(shape, 3);
    }
    mGl.DepthMask(GL_TRUE);
    mGl.FrontFace(GL_CW);
    mGl.BindVertexArray(0);
    return calls;
}

}  // namespace Platform
