#pragma once

#include "engine/graphics/Mesh.h"

#include <unordered_map>

namespace tarnvale {

/// A mesh sorted into flat faces, and those into small clusters, so that what is out of view or turned away
/// can be left out a piece at a time.
struct FacetedMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        glm::u8vec4 color;
        Vec2 uv;
    };

    struct Face {
        /// Positive in front of the face.
        Vec4 plane;
        std::uint32_t firstVertex;
        std::uint32_t firstCorner;
        std::uint16_t vertexCount;
        std::uint16_t cornerCount;
        float area = 0;
    };

    struct Cluster {
        Bounds bounds;
        std::uint32_t firstFace;
        std::uint32_t faceCount;
    };

    explicit FacetedMesh(const Mesh& mesh);

    Bounds bounds;
    bool isSeeThrough = false;
    std::vector<Cluster> clusters;
    std::vector<Face> faces;
    std::vector<Vertex> vertices;
    /// Three for each triangle, counted from its face's first vertex.
    std::vector<std::uint8_t> corners;
};

/// Facets each mesh once, and keeps the result for as long as the game keeps the mesh.
class FacetedMeshes {
public:
    const FacetedMesh& Of(const MeshPtr& mesh);
    /// Whether any were dropped.
    bool DropUnused();

private:
    std::unordered_map<MeshPtr, FacetedMesh> known;
};

} // namespace tarnvale
