#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace Platform {

// The built-in meshes, sized like the usual engine primitives so that scene content can
// keep its numbers: a unit box, a sphere of diameter 1, a capsule and a cylinder of
// diameter 1 and height 2 along y, a 10 x 10 plane in xz facing up, and a 1 x 1 quad in
// xy facing -z (towards a camera that looks along +z). All are centred on the origin. Two more
// serve the characters, whose many small parts keep the frame's triangles low: a cone of base
// diameter 1 and height 2 along y (tip up); a ball and a bead, spheres of diameter 1 with fewer
// and fewest faces (heads; eyes, hands, limbs); a pill, a capsule with fewer faces (bodies).
enum class MeshShape {
    Box = 0,
    Sphere = 1,
    Capsule = 2,
    Cylinder = 3,
    Plane = 4,
    Quad = 5,
    Cone = 6,
    Ball = 7,
    Bead = 8,
    Pill = 9
};
constexpr int kMeshShapeCount = 10;

struct MeshVertex {
    Vector3 mPosition;
    Vector3 mNormal;  // unit length, pointing out of the surface
};

// Triangle lists whose corners run so that Cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> mVertices;
    std::vector<std::uint32_t> mIndices;  // three per triangle
};

class MeshBuilder {
public:
    static MeshData Build(MeshShape shape);
    static MeshData Box();
    static MeshData Sphere(int slices = 24, int stacks = 16);
    static MeshData Capsule(int slices = 24, int stacks = 16);
    static MeshData Cylinder(int slices = 24);
    static MeshData Plane();
    static MeshData Quad();
    static MeshData Cone(int slices = 16);

    // Triangles and vertices of a built-in shape (built once, then remembered).
    static int TriangleCount(MeshShape shape);
    static int VertexCount(MeshShape shape);

    // Levels of detail of the round shapes: level 0 is the shape itself, each further level the
    // same surface with fewer slices round the axis. A shape without levels has one.
    static constexpr int kMaxLods = 4;
    static int LodCount(MeshShape shape);
    static MeshData BuildLod(MeshShape shape, int level);
    // The slices round the axis of a level (0 for the box, plane and quad).
    static int LodSlices(MeshShape shape, int level);
    // The coarsest level whose outline stays within half a pixel of the true round outline
    // for a shape whose largest radius covers `radiusPixels` on screen: with n slices a circle
    // of radius r comes r (1 - cos(pi / n)) short between two corners.
    static int LodFor(MeshShape shape, float radiusPixels);

private:
    // One ring of a surface of revolution about y.
    struct Ring {
        float mRadius;
        float mY;
        float mNormalRadial;  // normal's component away from the axis
        float mNormalY;
    };
    static void AddLathe(MeshData& mesh, const std::vector<Ring>& rings, int slices);
    static void AddCap(MeshData& mesh, float y, float radius, float normalY, int slices);
    static void AddFace(MeshData& mesh, Vector3 center, Vector3 u, Vector3 v, Vector3 normal);
    static void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

}  // namespace Platform
