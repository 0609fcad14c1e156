#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "render/gl/Target.h"
#include "render/world/MovingShadows.h"
#include "render/world/ShadowMap.h"

#include <map>

namespace tarnvale {

class Camera;
class Painter;
class Viewpoint;

/// Draws meshes, particles and trails in sun and shade.
/// The site is thousands of small, flat-shaded pieces, so each frame gathers just the faces that can be seen
/// into one draw for each kind of surface. That costs less than sending whole meshes to be culled later.
class WorldPass {
public:
    WorldPass(FrameStats& stats, Painter& painter) : stats(stats), painter(painter) {}

    /// Makes what `Draw` needs for that quality and target, unless it has it already.
    void Prepare(const QualityLevel& quality, const Gl::Target& target);
    void Draw(const Camera& camera, const QualityLevel& quality, const Gl::Target& target);

private:
    /// Each has its own shader.
    enum class Surface { Plain, Striped, Water };
    /// In the order in which they are drawn.
    static constexpr std::array kSurfaces{Surface::Water, Surface::Striped, Surface::Plain};
    /// What shades the solids being drawn. Only the static things do in a picture that is kept for the
    /// moving things' shadows to be laid on; it holds each pixel's share of sun in alpha.
    enum class Shade { Everything, StaticThings };

    struct Vertex {
        Vec3 position;
        /// Its w is 1 for metal, 0 for paint and -1 for what is unlit.
        glm::i8vec4 normal;
        glm::u8vec4 color;
        Vec2 uv;

        static std::array<Gl::Attribute, 4> Layout();
    };

    static Surface SurfaceOf(const Material& material);
    void GatherSolids(Vec3 eye, const QualityLevel& quality);
    const std::vector<ParticleSystem::Particle>& ParticlesOf(const ParticleSystem& system,
                                                             const QualityLevel& quality);
    void AddSolid(const Solid& solid, const Viewpoint& view);
    void AddTrails(Vec3 eye);
    /// Starts the picture with the solids that look the same in every frame.
    void DrawBackdrop(std::span<const Solid> solids, const Camera& camera, const QualityLevel& quality,
                      const Gl::Target& target);
    void DrawSolids(std::span<const Solid> solids, const Camera& camera, const QualityLevel& quality,
                    Shade shade = Shade::Everything);
    void UseProgram(Surface surface, const Camera& camera, const QualityLevel& quality, Shade shade);
    void PaintFlatParticles(const Camera& camera, const QualityLevel& quality);

    FrameStats& stats;
    Painter& painter;
    FacetedMeshes meshes;
    ShadowMap shadows{stats};
    MovingShadows movingShadows{stats};
    std::map<std::tuple<Surface, int, Shade>, Gl::Program> programs;
    Gl::Batch<Vertex> batch;
    std::optional<Gl::Target> backdrop;
    std::size_t backdropFingerprint = 0;
    bool isBackdropKept = false;
    std::vector<Solid> opaque;
    std::vector<Solid> seeThrough;
    std::vector<ParticleSystem::Particle> particles;
};

} // namespace tarnvale
