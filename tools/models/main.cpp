// Lays models out on a patch of ground, as the game's camera would see them, and writes a picture.

#include "Gallery.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"
#include "engine/scene/Scenes.h"
#include "platform/offline/OfflinePlatform.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"
#include "scenes/Palette.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>

namespace tarnvale {

namespace {

// Seconds per engine step, the same for every run, so a picture does not depend on how fast the
// machine is.
constexpr float kFrame = 1.f / 60;
constexpr float kGap = 2;
// Degrees from the bottom of the picture to the top. The angle across follows from the picture's
// shape.
constexpr float kFieldOfView = 25;

struct Options {
    std::vector<std::string> prefixes;
    std::pair<int, int> size{1200, 900};
    std::string out = "models.png";
    std::string ground = "grass";
    float time = 0;
    float yaw = 25;
    float pitch = 50;
    int quality = 4;
    bool isGolden = false;
};

struct Measures {
    Bounds bounds;
    int triangles = 0;
};

// Measures in world space, so the box depends on how the stand is turned and placed at the time of
// the call.
Measures Measure(Object& stand) {
    Measures measures;
    for (const MeshRenderer* part : stand.GetAll<MeshRenderer>()) {
        if (!part->IsRunning() || !part->mesh)
            continue;
        measures.triangles += part->mesh->TriangleCount();
        for (const Mesh::Vertex& vertex : part->mesh->vertices)
            measures.bounds.Include(part->Owner().ToWorld(vertex.position));
    }
    // With no vertex to include, the box would stay empty and the layout would have no size to
    // work with. This one is 2 wide, 1 high and 2 deep.
    if (measures.bounds.IsEmpty())
        measures.bounds = {Vec3{-1, 0, -1}, Vec3{1}};
    return measures;
}

// Stands come in the order of the prefixes, and within each in the gallery's order. A model that
// two prefixes match is built twice.
std::vector<Object*> BuildExhibits(Object& root, const Options& options) {
    std::vector<Object*> stands;
    for (const std::string& prefix : options.prefixes) {
        const std::size_t before = stands.size();
        for (const Gallery::Exhibit& exhibit : Gallery::All()) {
            if (!exhibit.name.starts_with(prefix))
                continue;
            // Switched off while it is built and turned, and on again only when it is complete.
            Object& stand = root.AddChild(exhibit.name).SetActive(false);
            exhibit.build(stand);
            stands.push_back(&stand.SetLocalRotation(Euler({0, options.yaw, 0})).SetActive(true));
        }
        // Checked for each prefix, so one that matches nothing ends the run even if others found
        // models.
        if (stands.size() == before)
            throw std::runtime_error("no model's name starts with " + prefix);
    }
    // Done once all stands are built but before the ground is added, so the ground keeps its own
    // material.
    if (options.isGolden) {
        for (MeshRenderer* part : root.GetAll<MeshRenderer>())
            part->material = MakeMaterial({Palette::kGolden, Material::Shading::Metal});
    }
    return stands;
}

/// In rows, read like a page. Returns the corners of the box around each.
std::vector<Vec3> LayOut(const std::vector<Object*>& stands, const Options& options) {
    // A model needs room behind it too, or it would hide the row before.
    const auto roomFor = [&](const Bounds& box) {
        // The lower the camera looks, the more ground a tall model hides. One 2 high adds 1.4 /
        // tan(50°), about 1.2, to its depth at a pitch of 50, but about 5.2 at 15.
        return Vec2{box.Size().x, box.Size().z + 0.7f * box.max.y / std::tan(glm::radians(options.pitch))} +
               kGap;
    };
    float area = 0;
    for (Object* stand : stands) {
        const Vec2 room = roomFor(Measure(*stand).bounds);
        area += room.x * room.y;
    }
    // Width times depth should equal the area, and width over depth the picture's shape. An area
    // of 300 at 1200x900 gives the root of 400: rows 20 wide, about 15 deep in all.
    const float rowWidth = std::sqrt(area * options.size.first / options.size.second);

    std::vector<Vec3> corners;
    Vec2 next{0};
    float rowDepth = 0;
    for (Object* stand : stands) {
        const auto [box, triangles] = Measure(*stand);
        const Vec2 room = roomFor(box);
        // A model wraps once its middle would pass the row's end. In a row of 20, one that needs 8
        // stays at 15 (19) but wraps at 17 (21). The first in a row never wraps, however wide, so
        // no row is left empty.
        if (next.x > 0 && next.x + room.x / 2 > rowWidth)
            next = {0, next.y + std::exchange(rowDepth, 0.f)};
        // A lone model stays where it was built, since it may be a whole landscape.
        if (stands.size() > 1)
            stand->SetLocalPosition({next.x - box.min.x, 0, next.y + room.y - box.max.z});
        next.x += room.x;
        rowDepth = std::max(rowDepth, room.y);
        // The box was measured before the stand was moved, so the new position is added to each
        // corner.
        for (int i = 0; i < 8; ++i)
            corners.push_back(box.Corner(i) + stand->LocalPosition());
        fmt::print("{:<32} {:>6} triangles\n", stand->name, triangles);
    }
    return corners;
}

void AddGround(Object& root, const std::string& kind) {
    if (kind == "none")
        return;
    const bool isSea = kind == "sea";
    MeshBuilder m;
    // A little below 0, so that it does not flicker through surfaces that lie at height 0.
    m.Disc({0, -0.02, 0}, 2000, isSea ? Palette::kSea : kind == "sand" ? Palette::kSand : Palette::kGrass);
    AddMesh(root, "ground", m.Build(), {},
            isSea ? MakeMaterial({.shading = Material::Shading::Water}) : nullptr);
}

// Turns the corners into the camera's own axes, aims at the middle of their box, and backs off
// just far enough for all of them to fit.
void AddCamera(Object& root, const std::vector<Vec3>& toShow, const Options& options) {
    const Quat turn = Euler({options.pitch, 180, 0});
    Bounds seen;
    for (const Vec3 point : toShow)
        seen.Include(glm::inverse(turn) * point);
    const Vec2 spread = Vec2{static_cast<float>(options.size.first) / options.size.second, 1} *
                        std::tan(glm::radians(kFieldOfView / 2));
    float distance = 0;
    for (const Vec3 point : toShow) {
        // A corner's depth is the distance plus its offset.z, and it fits if its sideways offset
        // is at most spread times that depth. One 4 above the centre and 3 nearer needs 4 / 0.222
        // + 3, about 21.
        const Vec3 offset = glm::inverse(turn) * point - seen.Centre();
        const Vec2 needed = glm::abs(Vec2{offset}) / spread - offset.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    Object& object = root.AddChild("camera", turn * (seen.Centre() - kForward * distance));
    Camera& camera = object.SetLocalRotation(turn).Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // The range scales with the distance, so a small model and a whole landscape get the same
    // ratio of 64 between furthest and nearest.
    camera.nearest = distance / 8;
    camera.furthest = distance * 8;
}

void Photograph(const Options& options) {
    // Made first and so destroyed last: the renderer needs its graphics context for as long as it
    // lives.
    const GlWindow window{{.title = "Models", .isOffscreen = true}};
    Renderer renderer;
    OfflinePlatform platform;
    Engine engine{{.screenSize = {options.size.first, options.size.second}}};
    Quality::Current().SetLevel(options.quality);

    Object& root = Scenes::Current().Root();
    const std::vector<Vec3> corners = LayOut(BuildExhibits(root, options), options);
    // The ground comes after the corners are taken, so its great disc does not push the camera
    // away.
    AddGround(root, options.ground);
    AddCamera(root, corners, options);
    // Runs at least one step, even at a time of 0, so the engine has had a frame before the
    // picture is drawn.
    for (int frame = 0; frame <= options.time / kFrame; ++frame)
        engine.Step(kFrame);
    renderer.DrawToPng(options.out);
}

} // namespace

} // namespace tarnvale

int main(int argc, char** argv) {
    tarnvale::Options options;
    CLI::App app{"Photographs Tarnvale's models. With no names it lists them."};
    app.option_defaults()->always_capture_default();
    app.add_option("prefix", options.prefixes, "Shows the models whose names start so");
    app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x')->check(CLI::Range(16, 4096));
    app.add_option("--out", options.out, "The PNG file to write");
    app.add_option("--time", options.time, "Seconds to let them run first");
    app.add_option("--yaw", options.yaw, "Degrees to turn each; at 0 it faces the camera");
    app.add_option("--pitch", options.pitch, "Degrees that the camera looks down")->check(CLI::Range(15, 89));
    app.add_option("--ground", options.ground)->check(CLI::IsMember({"grass", "sand", "sea", "none"}));
    app.add_option("--quality", options.quality, "The render quality, 0 to 5");
    app.add_flag("--golden", options.isGolden, "Gilds them");
    // Returns from main by itself after --help or a bad option, before anything is built.
    CLI11_PARSE(app, argc, argv);

    try {
        if (options.prefixes.empty()) {
            for (const auto& exhibit : tarnvale::Gallery::All())
                fmt::print("{}\n", exhibit.name);
        } else {
            tarnvale::Photograph(options);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnvale-models: {}\n", error.what());
        return 1;
    }
}
