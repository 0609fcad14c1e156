#pragma once

#include "render/world/FacetedMesh.h"

#include <array>
#include <span>

namespace tarnvale {

/// What the camera or the sun can see.
class Viewpoint {
public:
    /// `eye` is a position with w = 1, or the direction towards a distant eye with w = 0. A face that looks
    /// smaller than `speck` is not worth drawing: that is a solid angle, or for a distant eye an area.
    Viewpoint(const Mat4& toClip, Vec4 eye, float speck) : eye(eye), speck(speck) {
        const Mat4 rows = glm::transpose(toClip);
        sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1],
                 rows[3] - rows[2]};
    }

    /// False only for what is certainly out of view.
    bool MaySee(const Bounds& box, const Mat4& toWorld) const {
        return std::ranges::none_of(sides, [&](Vec4 side) { return IsBehind(side * toWorld, box); });
    }

    /// Calls `visit` for each face that is turned this way, unless it is a speck or well out of view.
    template <class Visit>
    void ForEachFace(const FacetedMesh& mesh, const Mat4& toWorld, const Visit& visit) const {
        Sides localSides;
        std::ranges::transform(sides, localSides.begin(), [&](Vec4 side) { return side * toWorld; });
        const glm::mat3 axes{toWorld};
        const Vec4 localEye{glm::inverse(axes) * Vec3{eye - toWorld[3] * eye.w}, eye.w};
        const float localSpeck = speck / std::abs(glm::determinant(axes));
        for (const FacetedMesh::Cluster& cluster : mesh.clusters) {
            if (std::ranges::any_of(localSides, [&](Vec4 side) { return IsBehind(side, cluster.bounds); }))
                continue;
            // A face looks as large as its area, times the eye's height over it, by the distance cubed.
            const float distance = glm::length(axes * (Vec3{localEye} - cluster.bounds.Centre() * eye.w));
            const float least = localSpeck * distance * distance * distance;
            for (const FacetedMesh::Face& face :
                 std::span{&mesh.faces[cluster.firstFace], cluster.faceCount}) {
                if (face.area * glm::dot(face.plane, localEye) > least)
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
    float speck;
};

} // namespace tarnvale
