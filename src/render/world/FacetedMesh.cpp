/*
 * Walks a mesh's triangles in order and joins those that share a vertex and a plane into faces,
 * with a new cluster after every 24 faces. Only the latest face can grow, so the order of the
 * indices decides how large faces get. `FacetedMeshes` keeps the results by mesh pointer.
 */
#include "render/world/FacetedMesh.h"

#include "render/gl/Batch.h"

#include <algorithm>

namespace tarnvale {

namespace {

constexpr std::uint32_t kFacesPerCluster = 24;
// A triangle that joins a face shares a vertex with it and adds at most two, so a face ends with
// 65 or fewer and `corners` can count in bytes.
constexpr std::size_t kMostVerticesInFace = 64;
/// The cosine between two triangles that count as one plane.
constexpr float kFlat = 0.99999f;

} // namespace

FacetedMesh::FacetedMesh(const Mesh& mesh) {
    std::vector<std::uint32_t> inFace;
    const auto isInFace = [&](std::uint32_t index) { return std::ranges::count(inFace, index) > 0; };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span triangle{&mesh.indices[i], 3};
        const auto position = [&](int corner) { return mesh.vertices[triangle[corner]].position; };
        const Vec3 across = glm::cross(position(1) - position(0), position(2) - position(0));
        if (!(glm::length(across) > 0))
            continue;
        const Vec3 normal = glm::normalize(across);

        // `inFace` is empty until there is a face, so the first test guards `faces.back()`.
        const bool continuesFace = std::ranges::any_of(triangle, isInFace) &&
                                   inFace.size() < kMostVerticesInFace &&
                                   glm::dot(normal, Vec3{faces.back().plane}) > kFlat;
        if (!continuesFace) {
            if (faces.size() % kFacesPerCluster == 0)
                clusters.push_back({{}, static_cast<std::uint32_t>(faces.size()), 0});
            ++clusters.back().faceCount;
            faces.push_back({{normal, -glm::dot(normal, position(0))},
                             static_cast<std::uint32_t>(vertices.size()),
                             static_cast<std::uint32_t>(corners.size()),
                             0,
                             0});
            inFace.clear();
        }
        faces.back().area += glm::length(across) / 2;
        for (const std::uint32_t index : triangle) {
            if (!isInFace(index)) {
                const Mesh::Vertex& vertex = mesh.vertices[index];
                inFace.push_back(index);
                vertices.push_back({vertex.position, vertex.normal, Gl::Packed(vertex.color), vertex.uv});
                ++faces.back().vertexCount;
                bounds.Include(vertex.position);
                clusters.back().bounds.Include(vertex.position);
                isSeeThrough |= vertex.color.a < 1;
            }
            corners.push_back(static_cast<std::uint8_t>(std::ranges::find(inFace, index) - inFace.begin()));
            ++faces.back().cornerCount;
        }
    }
}

const FacetedMesh& FacetedMeshes::Of(const MeshPtr& mesh) {
    // Facets only for a new key. The reference survives the adding of other meshes, until
    // `DropUnused` removes this one.
    return known.try_emplace(mesh, *mesh).first->second;
}

bool FacetedMeshes::DropUnused() {
    // A count of 1 means that only this map still holds the mesh.
    return std::erase_if(known, [](const auto& entry) { return entry.first.use_count() == 1; }) > 0;
}

} // namespace tarnvale
