#pragma once

#include "render/world/FacetedMesh.h"

#include <array>
#include <span>

namespace tarnvale {

/// What the camera or the sun can see.
class Viewpoint {
public:
    /// `eye` is a position with w = 1, or the direction towards a distant eye with w = 0.
    Viewpoint(const Mat4& toClip, Vec4 eye) : eye(eye) {
        const Mat4 rows = glm::transpose(toClip);
        sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
    }

    /// Calls `visit` for each face that is turned this way, unless it is well out of view.
    template <class Visit>
    void ForEachFace(const FacetedMesh& mesh, const Mat4& toWorld, const Visit& visit) const {
        Sides localSides;
        for (std::size_t i = 0; i < sides.size(); ++i) {
            localSides[i] = sides[i] * toWorld;
            if (IsBehind(localSides[i], mesh.bounds))
                return;
        }
        const Vec4 localEye{glm::inverse(glm::mat3{toWorld}) * Vec3{eye - toWorld[3] * eye.w}, eye.w};
        for (const FacetedMesh::Cluster& cluster : mesh.clusters) {
            if (std::ranges::any_of(localSides, [&](Vec4 side) { return IsBehind(side, cluster.bounds); }))
                continue;
            for (const FacetedMesh::Face& face : std::span{&mesh.faces[cluster.firstFace], cluster.faceCount}) {
                if (glm::dot(face.plane, localEye) > 0)
                    visit(face);
            }
        }
    }

private:
    using Sides = std::array<Vec4, 5>;

    static bool IsBehind(Vec4 plane, const Bounds& box) {
        const Vec3 normal{plane};
        return glm::dot(glm::max(normal * box.min, normal * box.max), Vec3{1}) + plane.w < 0;
    }

    Sides sides;
    Vec4 eye;
};

} // namespace tarnvale
