/*
 * Draws one frame of the world: opaque solids, then see-through ones, trails and flat particles.
 * `Prepare` makes the shader variants that `Draw` looks up, so it must have run for a quality
 * level before that level is drawn. `Draw` gathers the scene into an opaque and a see-through
 * list, brings the shadow map up to date from the first, and batches faces in world space, program
 * by program. Static plain solids come from a kept picture while nothing in it changes, and the
 * rest is drawn over that each frame.
 */
#include "render/world/WorldPass.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Trail.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "render/ui/Billboard.h"
#include "render/world/Sunlight.h"
#include "render/world/Viewpoint.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace tarnvale {

namespace {

using Shading = Material::Shading;

constexpr Color kSky = Color::Hex(0xA9DDF7);
/// Every wave repeats within this many seconds, which keeps the shader's clock precise.
constexpr double kWaterCycle = 1000;
// Straight up, with the same finish of -127 that `AddSolid` gives to unlit materials.
constexpr glm::i8vec4 kUnlitNormal{0, 127, 0, -127};

/// A thing scaled to nothing has no faces to show.
bool HasVolume(const Mat4& toWorld) {
    // Flat counts as nothing too, since one zero axis makes the determinant zero. Later steps
    // invert this matrix and divide by its determinant. A mirrored thing has a negative one and
    // passes.
    return std::abs(glm::determinant(glm::mat3{toWorld})) > 1e-12f;
}

// One static ancestor is enough. A child that moves all the same changes its fingerprint, so the
// static shadows and the kept picture are drawn again.
bool IsStatic(const Object& object) {
    return object.isStatic || (object.Parent() && IsStatic(*object.Parent()));
}

Mat4 PlaceOf(const ParticleSystem::Particle& particle) {
    // Spin is in degrees and turns two axes at different rates: 100 about the first goes with 70
    // about the second.
    Mat4 place{glm::mat3_cast(Euler({particle.spin, particle.spin * 0.7f, 0})) * particle.size};
    place[3] = {particle.position, 1};
    return place;
}

Viewpoint ViewpointOf(const Camera& camera, const QualityLevel& quality) {
    // The height of a pixel at distance 1. With a 90 degree field of view the projection's term is
    // 1, so a window 1000 pixels high gives 0.002. Squared, that is a pixel's solid angle, and
    // `quality.speck` is a share of it.
    const float pixelAngle = 2 / (camera.Projection()[1].y * Screen::Current().size.y);
    return {camera.Projection() * camera.View(),
            {camera.Owner().Position(), 1},
            quality.speck * pixelAngle * pixelAngle};
}

} // namespace

std::array<Gl::Attribute, 4> WorldPass::Vertex::Layout() {
    return {{{3, GL_FLOAT, offsetof(Vertex, position)},
             {4, GL_BYTE, offsetof(Vertex, normal)},
             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
             {2, GL_FLOAT, offsetof(Vertex, uv)}}};
}

// Variants stay in the map under their tap count, so going back to an earlier level compiles
// nothing. The shadow map must get its size here before `Draw` updates it.
void WorldPass::Prepare(const QualityLevel& quality, const Gl::Target& target) {
    shadows.Resize(target.definition.size, quality.shadowSide);
    for (const Surface surface : kSurfaces) {
        for (const Shade shade : {Shade::Everything, Shade::StaticThings})
            programs.try_emplace({surface, quality.shadowTaps, shade}, "world",
                                 fmt::format("{}#define STRIPED {:d}\n#define WATER {:d}\n#define "
                                             "SHADOW_TAPS {}\n#define SUN_IN_ALPHA {:d}",
                                             kSunlightDefines, surface == Surface::Striped,
                                             surface == Surface::Water, quality.shadowTaps,
                                             shade == Shade::StaticThings));
    }
}

void WorldPass::Draw(const Camera& camera, const QualityLevel& quality, const Gl::Target& target) {
    const Mat4 toClip = camera.Projection() * camera.View();
    const Vec3 eye = camera.Owner().Position();

    // A new mesh may take the address of a dropped one, which no fingerprint could tell apart.
    if (meshes.DropUnused()) {
        shadows.Invalidate();
        // The picture's own fingerprint may come out the same after a mesh is replaced, so this
        // flag is what forces a new one.
        isBackdropKept = false;
    }
    // Solids point into `meshes`, so last frame's lists may dangle after a drop and must be
    // refilled before use.
    GatherSolids(eye, quality);

    glEnable(GL_DEPTH_TEST);
    // This leaves the shadow map's viewport set, and perhaps its framebuffer bound, so it comes
    // before `DrawBackdrop` binds a target. That also reads the new static fingerprint.
    shadows.Update(opaque, toClip, quality);
    const auto lively = std::ranges::stable_partition(opaque, [](const Solid& solid) {
        return solid.isStatic && SurfaceOf(solid.material) == Surface::Plain;
    });
    DrawBackdrop({opaque.begin(), lively.begin()}, camera, quality, target);
    DrawSolids(lively, camera, quality);

    // See-through things are still hidden by opaque ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The second pair leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawSolids(seeThrough, camera, quality);
    // Trails set no program of their own, and are flushed with the last one that `DrawSolids` put
    // in use.
    AddTrails(eye);
    batch.Flush(stats);
    PaintFlatParticles(camera, quality);
    // Clearing depth obeys this mask too, so the next frame's clears would do nothing without it.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

WorldPass::Surface WorldPass::SurfaceOf(const Material& material) {
    if (material.shading == Shading::Water)
        return Surface::Water;
    return material.shading == Shading::Striped ? Surface::Striped : Surface::Plain;
}

void WorldPass::GatherSolids(Vec3 eye, const QualityLevel& quality) {
    opaque.clear();
    seeThrough.clear();
    const auto gather = [&](const Solid& solid) {
        if (solid.material.color.a > 0 && HasVolume(solid.toWorld))
            (solid.IsSeeThrough() ? seeThrough : opaque).push_back(solid);
    };

    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!renderer->mesh)
            continue;
        const Material material = renderer->material ? *renderer->material : Material{};
        const bool blocksSun = material.shading != Shading::Water && material.shading != Shading::Unlit;
        gather({&meshes.Of(renderer->mesh), renderer->Owner().WorldMatrix(), material,
                IsStatic(renderer->Owner()), renderer->castsShadow && blocksSun});
    }
    for (const ParticleSystem* system : ParticleSystem::Running()) {
        if (!system->mesh)
            continue;
        for (const ParticleSystem::Particle& particle : ParticlesOf(*system, quality)) {
            const Material material{particle.color,
                                    system->material ? system->material->shading : Shading::Lit};
            // Particles keep the defaults: not static, and no shadow.
            gather({&meshes.Of(system->mesh), PlaceOf(particle), material});
        }
    }
    // Furthest first, for blending. `DrawSolids` goes surface by surface, so the order holds only
    // among solids of one surface.
    std::ranges::sort(seeThrough, std::greater{}, [&](const Solid& solid) {
        return glm::distance(eye, Vec3{solid.toWorld * Vec4{solid.mesh->bounds.Centre(), 1}});
    });
}

// The result is a shared buffer, good until the next call.
const std::vector<ParticleSystem::Particle>& WorldPass::ParticlesOf(const ParticleSystem& system,
                                                                    const QualityLevel& quality) {
    particles.clear();
    system.Collect(particles, quality.particleStride);
    return particles;
}

// With a still view and scene, the first frame is drawn straight into `target`, the second fills
// the kept picture and lays it on `target`, and from the third on it is only laid.
void WorldPass::DrawBackdrop(std::span<const Solid> solids, const Camera& camera, const QualityLevel& quality,
                             const Gl::Target& target) {
    const auto drawInto = [&](const Gl::Target& into, Shade shade) {
        into.Bind();
        // There is no sun in the sky for moving things to take away.
        glClearColor(kSky.r, kSky.g, kSky.b, shade == Shade::Everything ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawSolids(solids, camera, quality, shade);
    };
    // Moving things' shadows are laid on a kept picture by its depth, which a multisampled one does not give.
    const bool hasMovingShadows = quality.movingThingsCastShadows;
    if (hasMovingShadows && target.definition.samples > 0)
        return drawInto(target, Shade::Everything);

    const Mat4 toClip = camera.Projection() * camera.View();
    // The level's address tells the levels apart.
    std::size_t fingerprint = Fingerprint(toClip) + Fingerprint(target.definition.size) +
                              shadows.StillFingerprint() + Fingerprint(&quality);
    for (const Solid& solid : solids)
        fingerprint += solid.ShapeFingerprint() * Fingerprint(solid.material);
    // While the camera moves there is no point in keeping a copy.
    if (std::exchange(backdropFingerprint, fingerprint) != fingerprint) {
        isBackdropKept = false;
        return drawInto(target, Shade::Everything);
    }
    if (!std::exchange(isBackdropKept, true))
        drawInto(Fitted(backdrop, target.definition),
                 hasMovingShadows ? Shade::StaticThings : Shade::Everything);
    if (hasMovingShadows)
        movingShadows.Draw(*backdrop, target, solids, opaque, toClip, camera.Owner().Position(), shadows);
    else
        backdrop->CloneTo(target);
    // Filling the picture binds another target, and the caller goes on drawing into this one.
    target.Bind();
}

void WorldPass::DrawSolids(std::span<const Solid> solids, const Camera& camera, const QualityLevel& quality,
                           Shade shade) {
    const Viewpoint view = ViewpointOf(camera, quality);
    for (const Surface surface : kSurfaces) {
        UseProgram(surface, camera, quality, shade);
        for (const Solid& solid : solids) {
            if (SurfaceOf(solid.material) == surface && view.MaySee(solid.mesh->bounds, solid.toWorld))
                AddSolid(solid, view);
        }
        // Must come before the next program is put in use, or these faces would be drawn with it.
        batch.Flush(stats);
    }
}

void WorldPass::AddSolid(const Solid& solid, const Viewpoint& view) {
    const FacetedMesh& mesh = *solid.mesh;
    const Material& material = solid.material;
    const bool isMetal = material.shading == Shading::Metal;
    const int finish = isMetal ? 127 : material.shading == Shading::Unlit ? -127 : 0;
    // The inverse transpose keeps normals square to their faces under uneven scaling: with x
    // doubled, (1, 1, 0) turns towards (0.5, 1, 0).
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3{solid.toWorld}));
    const glm::ivec4 tint = Gl::Packed(material.color);
    const bool isTinted = isMetal || material.color != kWhite;
    const auto tinted = [&](glm::ivec4 color) {
        // Metal becomes a light grey before tinting: black gives 150, a mid grey of 128 gives 235,
        // and from 158 up it is 255.
        if (isMetal)
            color = {glm::ivec3{std::min(255, 150 + (color.r + 2 * color.g + color.b) / 6)}, color.a};
        return glm::u8vec4{color * tint / 255};
    };

    view.ForEachFace(mesh, solid.toWorld, [&](const FacetedMesh::Face& face) {
        Vertex* out = batch.Add(face.vertexCount, {&mesh.corners[face.firstCorner], face.cornerCount});
        const FacetedMesh::Vertex* last = nullptr;
        glm::i8vec4 normal{0};
        for (const FacetedMesh::Vertex& in : std::span{&mesh.vertices[face.firstVertex], face.vertexCount}) {
            // Vertices of a flat face share a normal, so it is worked out once for them.
            if (!last || in.normal != last->normal)
                normal = {glm::normalize(normalToWorld * in.normal) * 127.f, finish};
            last = &in;
            *out++ = {solid.toWorld * Vec4{in.position, 1}, normal, isTinted ? tinted(in.color) : in.color,
                      in.uv + material.textureOffset};
        }
        batch.FlushIfLarge(stats);
    });
}

void WorldPass::AddTrails(Vec3 eye) {
    for (const Trail* trail : Trail::Running()) {
        const auto& points = trail->Points();
        const auto rung = [&](std::size_t i) {
            const float age =
                std::clamp(static_cast<float>(Time::Now() - points[i].time) / trail->seconds, 0.f, 1.f);
            const Vec3 at = points[i].position;
            const Vec3 along =
                points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
            const Vec3 across = glm::cross(along, eye - at);
            // The ribbon faces the eye and narrows with age: width 2 at age 0.25 gives 0.75 to
            // each side. The floor keeps a zero `across`, as from repeated points, from dividing
            // by zero.
            const Vec3 half = across * trail->width * (1 - age) / (2 * std::max(glm::length(across), 1e-6f));
            const glm::u8vec4 color = Gl::Packed(trail->colors.head.Mixed(trail->colors.tail, age));
            return std::array{Vertex{at - half, kUnlitNormal, color, {}},
                              Vertex{at + half, kUnlitNormal, color, {}}};
        };
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vertex* quad = batch.AddFan(4);
            // The second rung is reversed so that the corners run round the quad. In the same
            // order the fan would cross itself.
            std::ranges::reverse_copy(rung(i), std::ranges::copy(rung(i - 1), quad).out);
        }
    }
}

void WorldPass::UseProgram(Surface surface, const Camera& camera, const QualityLevel& quality, Shade shade) {
    const Gl::Program& program = programs.at({surface, quality.shadowTaps, shade});
    program.Use();
    program.Set("toClip", camera.Projection() * camera.View());
    program.Set("eye", camera.Owner().Position());
    // Reduced before the cast, since a float near 1000 still steps by about 0.00006, but after a
    // day of seconds by 0.008.
    program.Set("time", static_cast<float>(std::fmod(Time::Now(), kWaterCycle)));
    shadows.Apply(program, shade == Shade::Everything);
}

void WorldPass::PaintFlatParticles(const Camera& camera, const QualityLevel& quality) {
    const Billboard billboard{camera};
    for (const ParticleSystem* system : ParticleSystem::Running()) {
        if (system->mesh)
            continue;
        ImageSettings image{.sprite = system->sprite, .cornerRadius = 1};
        for (const ParticleSystem::Particle& particle : ParticlesOf(*system, quality)) {
            auto sheet = billboard.At(particle.position);
            if (!sheet || particle.size <= 0)
                continue;
            const float spin = glm::radians(particle.spin);
            const Vec2 right = Vec2{std::cos(spin), std::sin(spin)} * sheet->PixelsPerUnit() * particle.size;
            sheet->toPixels[0] = right;
            // A quarter turn from `right`, so the unit square painted below stays square, with
            // `particle.size` as its side.
            sheet->toPixels[1] = {-right.y, right.x};
            image.color = particle.color;
            painter.Paint(*sheet, {Vec2{-0.5f}, Vec2{0.5f}}, image);
        }
    }
    painter.Flush();
}

} // namespace tarnvale
