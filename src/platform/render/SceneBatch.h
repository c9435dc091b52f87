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
// per shape and kind (opaque or see-through, mirrored or not). Opaque meshes come first;
// see-through ones follow without depth writes, in the order they were queued per shape.
// A projected pass (BeginProjected) draws the queued receivers again over what is there,
// multiplying the colour below by the projected shadow; it writes no depth.
class SceneBatch {
public:
    explicit SceneBatch(const GlFunctions& gl) : mGl(gl) {}
    ~SceneBatch();
    SceneBatch(const SceneBatch&) = delete;
    SceneBatch& operator=(const SceneBatch&) = delete;

    bool Init(std::string& error);
    void Begin(const Matrix4& viewProjection, const DirectionalLight& light);
    void BeginProjected(const Matrix4& viewProjection, const ProjectedShadow& shadow);
    void Add(MeshShape shape, const Matrix4& model, Color color, bool lit,
             SurfacePattern pattern = SurfacePattern::Plain);
    // Draws everything queued; returns the number of draw calls made.
    int Flush();
    // Triangles drawn by the last Flush.
    long FlushedTriangles() const { return mFlushedTriangles; }

private:
    struct Instance {
        float mModel[16];  // column-major model matrix
        float mNormal[9];  // column-major normal matrix (inverse transpose of the 3x3 part)
        float mColor[4];
        float mLit;      // 1 lit, 0 flat colour
        float mPattern;  // SurfacePattern painted over the colour
    };
    struct MeshBuffers {
        GLuint mVao = 0;
        GLuint mVertices = 0;
        GLuint mIndices = 0;
        GLsizei mIndexCount = 0;
    };
    static constexpr int kKinds = 4;  // see-through bit 2, mirrored bit 1

    bool Upload(MeshShape shape);
    int DrawBucket(int shape, int kind);
    int FlushLit();
    int FlushProjected();

    const GlFunctions& mGl;
    ShaderProgram mProgram;
    ShaderProgram mProjectedProgram;
    bool mProjected = false;  // the queued meshes receive mShadow
    GLuint mInstanceBuffer = 0;
    std::array<MeshBuffers, kMeshShapeCount> mMeshes{};
    std::array<std::vector<Instance>, kMeshShapeCount * kKinds> mBuckets;
    Matrix4 mViewProjection;
    DirectionalLight mLight;
    ProjectedShadow mShadow;
    long mFlushedTriangles = 0;
};

}  // namespace Platform
