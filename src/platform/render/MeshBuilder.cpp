/*
 * Generates the vertex and index lists of the built-in shapes purely by calculation. Flat sides
 * are quads, end discs are fans, and round sides are lathes, a profile of rings turned about the y
 * axis. All of them pass their triangles through one routine that settles the winding from the
 * normals, so a shape only has to get its normals right. The level-of-detail table feeds slice and
 * stack numbers to the same shape functions, and triangle and vertex totals come from building
 * each shape once and measuring it.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {
namespace {

constexpr float kPi = 3.14159265358979f;

// Returns the index of the new vertex. The normal may come in at any non-zero length, as it is
// scaled to unit length here.
std::uint32_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
    mesh.mVertices.push_back({position, normal.Normalized()});
    return static_cast<std::uint32_t>(mesh.mVertices.size() - 1);
}

}  // namespace

// The counts used here, and the defaults in the header, must agree with level 0 in LodsOf, because
// BuildLod returns this mesh for level 0.
MeshData MeshBuilder::Build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box:
            return Box();
        case MeshShape::Sphere:
            return Sphere();
        case MeshShape::Capsule:
            return Capsule();
        case MeshShape::Cylinder:
            return Cylinder();
        case MeshShape::Plane:
            return Plane();
        case MeshShape::Quad:
            return Quad();
        case MeshShape::Cone:
            return Cone();
        case MeshShape::Ball:
            return Sphere(12, 8);
        case MeshShape::Bead:
            return Sphere(8, 6);
        case MeshShape::Pill:
            return Capsule(12, 8);
    }
    return Box();
}

namespace {
struct ShapeCounts {
    int mTriangles = 0;
    int mVertices = 0;
};
const ShapeCounts& CountsOf(MeshShape shape) {
    // The lambda runs on the first call only and builds every shape, so that call is slow and
    // later ones are a table lookup.
    static const auto counts = [] {
        std::array<ShapeCounts, kMeshShapeCount> all{};
        // Relies on the enumerators running from 0 without gaps; a new shape must also raise
        // kMeshShapeCount.
        for (int s = 0; s < kMeshShapeCount; ++s) {
            MeshData mesh = MeshBuilder::Build(static_cast<MeshShape>(s));
            all[static_cast<size_t>(s)] = {static_cast<int>(mesh.mIndices.size() / 3),
                                           static_cast<int>(mesh.mVertices.size())};
        }
        return all;
    }();
    const int i = static_cast<int>(shape);
    // A value outside the enum gets the counts of entry 0, the box, matching the fallback of
    // Build.
    return counts[static_cast<size_t>(i >= 0 && i < kMeshShapeCount ? i : 0)];
}
}  // namespace

namespace {
// Slices and stacks of each level, finest first; stacks keep at least half the slices, so the
// outline along the axis is no coarser than round it, and slices stay a multiple of 4, so that
// every level reaches the shape's full width along x and z. The bead (8 slices) has no coarser
// level.
struct Lod {
    int mSlices;
    // 0 for the cylinder and cone, whose builders take slices only.
    int mStacks;
};
struct LodTable {
    // Levels in use; entries of mLevels from here on are zero and must not be built from.
    int mCount;
    Lod mLevels[MeshBuilder::kMaxLods];
};
LodTable LodsOf(MeshShape shape) {
    switch (shape) {
        case MeshShape::Sphere:
        case MeshShape::Capsule:
            return {4, {{24, 16}, {16, 10}, {12, 8}, {8, 6}}};
        case MeshShape::Ball:
        case MeshShape::Pill:
            return {2, {{12, 8}, {8, 6}}};
        case MeshShape::Cylinder:
            return {3, {{24, 0}, {16, 0}, {12, 0}}};
        case MeshShape::Cone:
            return {3, {{16, 0}, {12, 0}, {8, 0}}};
        default:
            return {1, {{0, 0}}};
    }
}
}  // namespace

int MeshBuilder::LodCount(MeshShape shape) {
    return LodsOf(shape).mCount;
}

int MeshBuilder::LodSlices(MeshShape shape, int level) {
    const LodTable table = LodsOf(shape);
    // Too high a level gives the coarsest one: level 7 of the cylinder is clamped to 2, which has
    // 12 slices.
    return table.mLevels[std::clamp(level, 0, table.mCount - 1)].mSlices;
}

MeshData MeshBuilder::BuildLod(MeshShape shape, int level) {
    const LodTable table = LodsOf(shape);
    // Besides serving level 0, this keeps the index below within the filled entries; any level
    // outside the table gives the full shape.
    if (level <= 0 || level >= table.mCount) return Build(shape);
    const Lod lod = table.mLevels[level];
    switch (shape) {
        case MeshShape::Sphere:
        case MeshShape::Ball:
        case MeshShape::Bead:
            return Sphere(lod.mSlices, lod.mStacks);
        case MeshShape::Capsule:
        case MeshShape::Pill:
            return Capsule(lod.mSlices, lod.mStacks);
        case MeshShape::Cylinder:
            return Cylinder(lod.mSlices);
        case MeshShape::Cone:
            return Cone(lod.mSlices);
        default:
            return Build(shape);
    }
}

// Example: a sphere of 20 pixels radius misses the circle by 0.38 pixels with 16 slices and by
// 0.68 with 12, so level 1 is chosen.
int MeshBuilder::LodFor(MeshShape shape, float radiusPixels) {
    constexpr float kMaxGapPixels = 0.5f;
    const LodTable table = LodsOf(shape);
    if (!(radiusPixels < 1e6f)) return 0;  // huge, or not a number: the finest
    int level = 0;
    for (int i = 1; i < table.mCount; ++i) {
        const float slices = static_cast<float>(table.mLevels[i].mSlices);
        // The gap only grows as slices get fewer, and the table runs finest first, so the first
        // level that fails ends the search.
        if (radiusPixels * (1.f - std::cos(kPi / slices)) > kMaxGapPixels) break;
        level = i;
    }
    return level;
}

int MeshBuilder::TriangleCount(MeshShape shape) {
    return CountsOf(shape).mTriangles;
}
int MeshBuilder::VertexCount(MeshShape shape) {
    return CountsOf(shape).mVertices;
}

// Orders each triangle so that its face normal agrees with its vertex normals, and drops
// degenerate ones (the collapsed quads at the poles of a lathe).
void MeshBuilder::AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex& va = mesh.mVertices[a];
    const MeshVertex& vb = mesh.mVertices[b];
    const MeshVertex& vc = mesh.mVertices[c];
    Vector3 face = Vector3::Cross(vb.mPosition - va.mPosition, vc.mPosition - va.mPosition);
    // The cross product's length is twice the area, so this drops triangles whose doubled area is
    // under 1e-6.
    if (face.SqrLength() < 1e-12f) return;
    Vector3 normals = va.mNormal + vb.mNormal + vc.mNormal;
    // Swapping two corners reverses the winding, so callers may pass corners in either direction.
    if (Vector3::Dot(face, normals) < 0) std::swap(b, c);
    mesh.mIndices.insert(mesh.mIndices.end(), {a, b, c});
}

// u and v are half edges: the face measures 2|u| by 2|v|. The corners go round the face and both
// triangles share the diagonal i0 to i2.
void MeshBuilder::AddFace(MeshData& mesh, Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    std::uint32_t i0 = AddVertex(mesh, center - u - v, normal);
    std::uint32_t i1 = AddVertex(mesh, center + u - v, normal);
    std::uint32_t i2 = AddVertex(mesh, center + u + v, normal);
    std::uint32_t i3 = AddVertex(mesh, center - u + v, normal);
    AddTriangle(mesh, i0, i1, i2);
    AddTriangle(mesh, i0, i2, i3);
}

void MeshBuilder::AddLathe(MeshData& mesh, const std::vector<Ring>& rings, int slices) {
    // Indices are offset by what the mesh already holds, so a lathe can be added after other
    // parts.
    std::uint32_t first = static_cast<std::uint32_t>(mesh.mVertices.size());
    for (const Ring& ring : rings) {
        for (int s = 0; s < slices; ++s) {
            float phi = 2.f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            float cx = std::cos(phi), cz = std::sin(phi);
            AddVertex(mesh, {ring.mRadius * cx, ring.mY, ring.mRadius * cz},
                      {ring.mNormalRadial * cx, ring.mNormalY, ring.mNormalRadial * cz});
        }
    }
    // The modulo closes the seam without duplicate vertices: with 24 slices, s + 1 = 24 refers to
    // vertex 0 of the ring.
    auto index = [&](size_t ring, int s) {
        return first + static_cast<std::uint32_t>(ring * static_cast<size_t>(slices) +
                                                  static_cast<size_t>(s % slices));
    };
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < slices; ++s) {
            AddTriangle(mesh, index(r, s), index(r, s + 1), index(r + 1, s + 1));
            AddTriangle(mesh, index(r, s), index(r + 1, s + 1), index(r + 1, s));
        }
    }
}

// The rim gets its own vertices with the flat normal, which keeps the edge to the side sharp. Use
// the same slices as the side, or the two outlines will not meet.
void MeshBuilder::AddCap(MeshData& mesh, float y, float radius, float normalY, int slices) {
    Vector3 normal{0, normalY, 0};
    std::uint32_t center = AddVertex(mesh, {0, y, 0}, normal);
    std::uint32_t first = static_cast<std::uint32_t>(mesh.mVertices.size());
    for (int s = 0; s < slices; ++s) {
        float phi = 2.f * kPi * static_cast<float>(s) / static_cast<float>(slices);
        AddVertex(mesh, {radius * std::cos(phi), y, radius * std::sin(phi)}, normal);
    }
    for (int s = 0; s < slices; ++s) {
        AddTriangle(mesh, center, first + static_cast<std::uint32_t>(s),
                    first + static_cast<std::uint32_t>((s + 1) % slices));
    }
}

MeshData MeshBuilder::Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddFace(mesh, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    AddFace(mesh, {-h, 0, 0}, {0, 0, h}, {0, h, 0}, {-1, 0, 0});
    AddFace(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    AddFace(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, h}, {0, -1, 0});
    AddFace(mesh, {0, 0, h}, {h, 0, 0}, {0, h, 0}, {0, 0, 1});
    AddFace(mesh, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
    return mesh;
}

// Rings run from the top pole to the bottom one, stacks + 1 of them, so stacks must be at least 1.
// The default 24 by 16 gives 17 * 24 = 408 vertices and 720 triangles, after 48 collapsed ones at
// the poles are dropped.
MeshData MeshBuilder::Sphere(int slices, int stacks) {
    MeshData mesh;
    std::vector<Ring> rings;
    for (int i = 0; i <= stacks; ++i) {
        float theta = kPi * static_cast<float>(i) / static_cast<float>(stacks);
        float s = std::sin(theta), c = std::cos(theta);
        rings.push_back({0.5f * s, 0.5f * c, s, c});
    }
    AddLathe(mesh, rings, slices);
    return mesh;
}

// Two hemispheres of radius 0.5 whose equators are 1 apart; the band between them is the
// capsule's straight part.
MeshData MeshBuilder::Capsule(int slices, int stacks) {
    MeshData mesh;
    std::vector<Ring> rings;
    // Each hemisphere gets half the stacks, rounded down but at least 1, which also avoids
    // dividing by zero below.
    int half = stacks / 2 > 0 ? stacks / 2 : 1;
    for (int i = 0; i <= half; ++i) {
        float theta = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(half);
        rings.push_back({0.5f * std::sin(theta), 0.5f + 0.5f * std::cos(theta), std::sin(theta),
                         std::cos(theta)});
    }
    for (int i = 0; i <= half; ++i) {
        float theta = 0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(half);
        rings.push_back({0.5f * std::sin(theta), -0.5f + 0.5f * std::cos(theta), std::sin(theta),
                         std::cos(theta)});
    }
    AddLathe(mesh, rings, slices);
    return mesh;
}

MeshData MeshBuilder::Cylinder(int slices) {
    MeshData mesh;
    AddLathe(mesh, {{0.5f, 1.f, 1.f, 0.f}, {0.5f, -1.f, 1.f, 0.f}}, slices);
    AddCap(mesh, 1.f, 0.5f, 1.f, slices);
    AddCap(mesh, -1.f, 0.5f, -1.f, slices);
    return mesh;
}

// The slanted side's normals lean up by the slope: radius 0.5 over height 2.
MeshData MeshBuilder::Cone(int slices) {
    MeshData mesh;
    // The slope is 0.5 / 2 = 0.25, so the normal (1, 0.25) has length sqrt(1 + 0.0625), giving
    // about 0.970 outwards and 0.243 up.
    const float len = std::sqrt(1.f + 0.0625f);
    const float radial = 1.f / len, up = 0.25f / len;
    // The tip is a ring of radius 0 rather than one vertex, so that each slice keeps its own
    // normal there.
    AddLathe(mesh, {{0.f, 1.f, radial, up}, {0.5f, -1.f, radial, up}}, slices);
    AddCap(mesh, -1.f, 0.5f, -1.f, slices);
    return mesh;
}

MeshData MeshBuilder::Plane() {
    MeshData mesh;
    AddFace(mesh, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    return mesh;
}

MeshData MeshBuilder::Quad() {
    MeshData mesh;
    AddFace(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

}  // namespace Platform
