#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace Platform {

// The scene pass: meshes queued between Begin and Flush are drawn instanced, one draw call
// per mesh, surface pattern and kind (opaque or see-through, mirrored or not, receiving the
// pass's shadow or not: only receivers run the shadow's sampling). A round shape is
// drawn with the level of detail its size on screen needs (MeshBuilder::LodFor), and each
// pattern has its own program, so that a plain surface pays for no pattern. Opaque meshes come
// first; see-through ones follow without depth writes, in the order they were queued per mesh
// and pattern. A scene pass begun with a shadow darkens the opaque receivers queued as such
// while it draws them. A projected pass (BeginProjected) draws the queued receivers again over
// what is there, multiplying the colour below by the projected shadow; it writes no depth.
// Shadows are sampled with a small filter (about 3 texels wide), so a small texture's edges are
// soft rather than stepped. Opaque ground planes are drawn last, nearest to the eye first, so
// that the pixels hidden by what stands on them, or by a plane above them, are not shaded.
class SceneBatch {
public:
    explicit SceneBatch(const GlFunctions& gl) : mGl(gl) {}
    ~SceneBatch();
    SceneBatch(const SceneBatch&) = delete;
    SceneBatch& operator=(const SceneBatch&) = delete;

    bool Init(std::string& error);
    // `viewportHeight`: pixels of the target the pass draws into, for the levels of detail.
    // `shadow` (may be null; its texture 0 draws none) darkens the receivers.
    // `shadowTexel`: the size of one texel of the shadow's texture in texture coordinates.
    void Begin(const Matrix4& viewProjection, const DirectionalLight& light, int viewportHeight,
               const ProjectedShadow* shadow = nullptr, Vector2 shadowTexel = {});
    void BeginProjected(const Matrix4& viewProjection, const ProjectedShadow& shadow,
                        int viewportHeight, Vector2 shadowTexel);
    void Add(MeshShape shape, const Matrix4& model, Color color, bool lit,
             SurfacePattern pattern = SurfacePattern::Plain, bool receivesShadow = false);
    // The level of detail Add picks for `shape` at `model` in the pass begun last.
    int LodFor(MeshShape shape, const Matrix4& model) const;
    // Draws everything queued; returns the number of draw calls made.
    int Flush();
    // Triangles drawn by the last Flush.
    long FlushedTriangles() const { return mFlushedTriangles; }

private:
    struct Instance {
        float mModel[16];  // column-major model matrix
        float mNormal[9];  // column-major normal matrix (inverse transpose of the 3x3 part)
        float mColor[4];
        float mLit;  // 1 lit, 0 flat colour
    };
    struct MeshBuffers {
        GLuint mVao = 0;
        GLuint mVertices = 0;
        GLuint mIndices = 0;
        GLsizei mIndexCount = 0;
    };
    static constexpr int kKinds = 8;     // receiving bit 4, see-through bit 2, mirrored bit 1
    static constexpr int kPatterns = 4;  // SurfacePattern values
    static constexpr int kMeshes = kMeshShapeCount * MeshBuilder::kMaxLods;  // shape x level

    bool Upload(MeshShape shape, int level);
    bool BuildPrograms(std::string& error);
    static size_t BucketOf(int mesh, int pattern, int kind);
    int DrawBucket(int mesh, int pattern, int kind);
    void UseLitProgram(int pattern, bool receiving);
    void SortPlanesNearFirst();
    int FlushLit();
    int FlushProjected();

    const GlFunctions& mGl;
    // The lit programs by pattern, without and with a shadow to receive.
    std::array<std::array<ShaderProgram, 2>, kPatterns> mPrograms;
    ShaderProgram mProjectedProgram;
    bool mProjected = false;  // the queued meshes receive mShadow
    bool mReceiving = false;  // a scene pass with a shadow for its receivers
    GLuint mInstanceBuffer = 0;
    std::array<MeshBuffers, kMeshes> mMeshes{};  // by shape * kMaxLods + level
    std::array<std::vector<Instance>, kMeshes * kPatterns * kKinds> mBuckets;
    Matrix4 mViewProjection;
    float mPixelsPerUnit = 0.f;  // on screen, per world unit at clip w = 1
    DirectionalLight mLight;
    ProjectedShadow mShadow;
    Vector2 mShadowTexel;
    Vector3 mEye;          // the eye of a perspective pass, for the order of the ground planes
    bool mHasEye = false;  // false for an orthographic pass
    long mFlushedTriangles = 0;
};

}  // namespace Platform
