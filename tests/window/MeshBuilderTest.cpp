#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshBuilder.h"

using namespace Platform;

namespace {

struct ShapeCase {
    MeshShape shape;
    const char* name;
    Vector3 min;  // expected bounds
    Vector3 max;
    bool closed;           // encloses a volume
    float volume;          // of the ideal solid; facets make the mesh slightly smaller
    float facets = 0.97f;  // the least share of that volume the facets keep
};

const ShapeCase kShapes[] = {
    {MeshShape::Box, "Box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, 1.f},
    {MeshShape::Sphere, "Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, 0.5236f},
    {MeshShape::Capsule,
     "Capsule",
     {-0.5f, -1.f, -0.5f},
     {0.5f, 1.f, 0.5f},
     true,
     0.7854f + 0.5236f},
    {MeshShape::Cylinder, "Cylinder", {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true, 1.5708f},
    {MeshShape::Plane, "Plane", {-5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}, false, 0.f},
    {MeshShape::Quad, "Quad", {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, false, 0.f},
    {MeshShape::Cone, "Cone", {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true, 0.5236f, 0.96f},
    {MeshShape::Ball, "Ball", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, 0.5236f, 0.9f},
    {MeshShape::Bead, "Bead", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, 0.5236f, 0.8f},
    {MeshShape::Pill,
     "Pill",
     {-0.5f, -1.f, -0.5f},
     {0.5f, 1.f, 0.5f},
     true,
     0.7854f + 0.5236f,
     0.92f},
};

}  // namespace

// Every built-in mesh: sized like the engine primitives, unit normals, every triangle wound
// so that its face normal points out (the renderer culls by that winding), and closed
// solids enclose their volume with outward orientation.
TEST(MeshBuilderTest, ShapesAreSizedAndWoundOutwards) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        MeshData mesh = MeshBuilder::Build(c.shape);
        ASSERT_FALSE(mesh.mIndices.empty());
        ASSERT_EQ(mesh.mIndices.size() % 3, 0u);
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : mesh.mVertices) {
            EXPECT_NEAR(v.mNormal.Length(), 1.f, 1e-4f);
            lo = {std::min(lo.x, v.mPosition.x), std::min(lo.y, v.mPosition.y),
                  std::min(lo.z, v.mPosition.z)};
            hi = {std::max(hi.x, v.mPosition.x), std::max(hi.y, v.mPosition.y),
                  std::max(hi.z, v.mPosition.z)};
        }
        EXPECT_NEAR(lo.x, c.min.x, 1e-4f);
        EXPECT_NEAR(lo.y, c.min.y, 1e-4f);
        EXPECT_NEAR(lo.z, c.min.z, 1e-4f);
        EXPECT_NEAR(hi.x, c.max.x, 1e-4f);
        EXPECT_NEAR(hi.y, c.max.y, 1e-4f);
        EXPECT_NEAR(hi.z, c.max.z, 1e-4f);

        float volume = 0;
        int inward = 0;
        for (size_t i = 0; i < mesh.mIndices.size(); i += 3) {
            ASSERT_LT(mesh.mIndices[i + 2], mesh.mVertices.size());
            const MeshVertex& a = mesh.mVertices[mesh.mIndices[i]];
            const MeshVertex& b = mesh.mVertices[mesh.mIndices[i + 1]];
            const MeshVertex& d = mesh.mVertices[mesh.mIndices[i + 2]];
            Vector3 face = Vector3::Cross(b.mPosition - a.mPosition, d.mPosition - a.mPosition);
            if (Vector3::Dot(face, a.mNormal + b.mNormal + d.mNormal) <= 0) ++inward;
            volume += Vector3::Dot(a.mPosition, Vector3::Cross(b.mPosition, d.mPosition)) / 6.f;
        }
        EXPECT_EQ(inward, 0);
        if (c.closed) {
            EXPECT_GT(volume, c.volume * c.facets);
            EXPECT_LE(volume, c.volume * 1.0001f);
        }
    }
}

// The counts the triangle overlay shows are those of the meshes drawn, and the characters'
// small shapes are the cheaper ones.
TEST(MeshBuilderTest, TriangleCountsAreTheBuiltMeshes) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        MeshData mesh = MeshBuilder::Build(c.shape);
        EXPECT_EQ(MeshBuilder::TriangleCount(c.shape), static_cast<int>(mesh.mIndices.size() / 3));
        EXPECT_EQ(MeshBuilder::VertexCount(c.shape), static_cast<int>(mesh.mVertices.size()));
    }
    EXPECT_EQ(MeshBuilder::TriangleCount(MeshShape::Box), 12);
    EXPECT_LT(MeshBuilder::TriangleCount(MeshShape::Bead),
              MeshBuilder::TriangleCount(MeshShape::Ball));
    EXPECT_LT(MeshBuilder::TriangleCount(MeshShape::Ball),
              MeshBuilder::TriangleCount(MeshShape::Sphere));
    EXPECT_LT(MeshBuilder::TriangleCount(MeshShape::Pill),
              MeshBuilder::TriangleCount(MeshShape::Capsule));
}

TEST(MeshBuilderTest, QuadFacesTowardsACameraLookingAlongZ) {
    MeshData quad = MeshBuilder::Quad();
    for (const MeshVertex& v : quad.mVertices) EXPECT_EQ(v.mNormal, (Vector3{0, 0, -1}));
    MeshData plane = MeshBuilder::Plane();
    for (const MeshVertex& v : plane.mVertices) EXPECT_EQ(v.mNormal, (Vector3{0, 1, 0}));
}
