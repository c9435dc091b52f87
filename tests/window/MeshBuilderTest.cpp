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

// `mesh` is sized as `c` says, with unit normals, every triangle wound so that its face normal
// points out (the renderer culls by that winding), and as a closed solid it encloses at least
// `facets` of the ideal volume with outward orientation.
void ExpectSizedAndWoundOutwards(const MeshData& mesh, const ShapeCase& c, float facets) {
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
        EXPECT_GT(volume, c.volume * facets);
        EXPECT_LE(volume, c.volume * 1.0001f);
    }
}

// Every built-in mesh: sized like the engine primitives and wound outwards.
TEST(MeshBuilderTest, ShapesAreSizedAndWoundOutwards) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        ExpectSizedAndWoundOutwards(MeshBuilder::Build(c.shape), c, c.facets);
    }
}

// Every level of detail is the same solid with fewer faces: level 0 is the shape itself, and
// each further level has fewer slices, fewer triangles, and the same size and winding.
TEST(MeshBuilderTest, LevelsOfDetailAreTheSameSolidWithFewerFaces) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        const int levels = MeshBuilder::LodCount(c.shape);
        ASSERT_GE(levels, 1);
        ASSERT_LE(levels, MeshBuilder::kMaxLods);
        EXPECT_EQ(MeshBuilder::BuildLod(c.shape, 0).mIndices, MeshBuilder::Build(c.shape).mIndices);
        size_t previous = MeshBuilder::Build(c.shape).mIndices.size();
        for (int level = 1; level < levels; ++level) {
            SCOPED_TRACE(level);
            const MeshData mesh = MeshBuilder::BuildLod(c.shape, level);
            EXPECT_LT(mesh.mIndices.size(), previous);
            EXPECT_LT(MeshBuilder::LodSlices(c.shape, level),
                      MeshBuilder::LodSlices(c.shape, level - 1));
            previous = mesh.mIndices.size();
            ExpectSizedAndWoundOutwards(mesh, c, 0.6f);
        }
        // A level past the last is the shape itself.
        EXPECT_EQ(MeshBuilder::BuildLod(c.shape, levels).mIndices.size(),
                  MeshBuilder::Build(c.shape).mIndices.size());
    }
    EXPECT_EQ(MeshBuilder::LodCount(MeshShape::Box), 1);
    EXPECT_EQ(MeshBuilder::LodCount(MeshShape::Plane), 1);
    EXPECT_EQ(MeshBuilder::LodCount(MeshShape::Bead), 1) << "the fewest faces already";
    EXPECT_GE(MeshBuilder::LodCount(MeshShape::Sphere), 3);
    EXPECT_GE(MeshBuilder::LodCount(MeshShape::Capsule), 3);
}

// The level for a size on screen keeps the outline within half a pixel of the round one: the
// finest for a large shape, coarser ones as it shrinks, never finer as it shrinks.
TEST(MeshBuilderTest, TheLevelForASizeOnScreenKeepsTheOutlineWithinHalfAPixel) {
    const float kPi = 3.14159265f;
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        const int levels = MeshBuilder::LodCount(c.shape);
        EXPECT_EQ(MeshBuilder::LodFor(c.shape, 10000.f), 0);
        EXPECT_EQ(MeshBuilder::LodFor(c.shape, std::nanf("")), 0);
        EXPECT_EQ(MeshBuilder::LodFor(c.shape, 0.5f), levels - 1);
        int last = 0;
        for (float radius = 400.f; radius > 0.25f; radius *= 0.9f) {
            const int level = MeshBuilder::LodFor(c.shape, radius);
            ASSERT_GE(level, last) << "at " << radius << " px";
            last = level;
            if (level == 0) continue;
            const float slices = static_cast<float>(MeshBuilder::LodSlices(c.shape, level));
            EXPECT_LE(radius * (1.f - std::cos(kPi / slices)), 0.5f) << "at " << radius << " px";
        }
    }
    // The sphere keeps its finest level above 26 px and is at its coarsest below 6.5.
    EXPECT_EQ(MeshBuilder::LodFor(MeshShape::Sphere, 30.f), 0);
    EXPECT_EQ(MeshBuilder::LodFor(MeshShape::Sphere, 6.f), 3);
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
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    for (const MeshVertex& v : quad.mVertices) EXPECT_EQ(v.mNormal, (Vector3{0, 0, -1}));
    MeshData plane = MeshBuilder::Plane();
    for (const MeshVertex& v : plane.mVertices) EXPECT_EQ(v.mNormal, (Vector3{0, 1, 0}));
}
