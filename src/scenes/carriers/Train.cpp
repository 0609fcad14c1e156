/*
 * Builds two trains and the track that is laid for each of them piece by piece. Both end in the
 * same track builder, which needs a finished train, since the number of cars decides where the
 * laying starts. It switches that train off and hands it to the track's controller. The large
 * train enters its parts in the delivery wiring, while the track train has a picker of its own.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/path/RailFollower.h"
#include "production/carriers/TrackAnimation.h"
#include "production/carriers/TrackAnimationController.h"
#include "production/carriers/TrainHandlerNew.h"
#include "production/carriers/TrainPicker.h"
#include "scenes/carriers/CarrierParts.h"
#include "scenes/carriers/Carriers.h"
#include "scenes/game/GameScene.h"
#include "scenes/models/carriers/Railway.h"
#include "screen/camera/CameraController.h"

namespace tarnvale {
namespace {

constexpr float kPieceLength = 5.6f;
constexpr int kSleepersPerPiece = 4;
constexpr float kSecondsBetweenPieces = 0.06f;
constexpr float kDropSeconds = 0.3f;
constexpr float kDropHeight = 9;
constexpr float kTrackTrainScale = 0.62f;
/// Its little circuit keeps off the road, so it has to feel for the storages from afar.
constexpr float kTrackTrainReach = 28;

Object& AddPoof(Object& piece) {
    Object& poof = piece.AddChild("poof", kUp * 0.6f).SetActive(false);
    poof.Add<ParticleSystem>({.burst = 5,
                              .playsOnEnable = true,
                              .lifetime = 0.45f,
                              .velocity = kUp * 2.f,
                              .velocitySpread = {5, 1, 5},
                              .area = {1.5f, 0, 1.5f},
                              .startSize = 1.4f,
                              .endSize = 2.6f,
                              .endColor = kClear});
    return poof;
}

Object& AddPiece(Object& track, const Path& loop, float from, float to, float scale) {
    // Shares can be negative, as the laying starts behind the loop's start, so they are wrapped
    // before each lookup. The middle becomes the piece's origin and is subtracted from its points.
    const Vec3 middle = loop.PointAt(glm::fract((from + to) / 2));
    Polyline line;
    // Both ends are included, so four steps give five points and a piece ends where the next one
    // begins.
    for (int i = 0; i <= kSleepersPerPiece; ++i)
        line.push_back(
            loop.PointAt(glm::fract(glm::mix(from, to, static_cast<float>(i) / kSleepersPerPiece))) - middle);
    MeshBuilder m;
    Models::TrackPiece(m, line, scale);
    Object& piece = AddMesh(track, "piece", m.Build(), middle).SetActive(false);
    piece.isStatic = true;
    piece.Get<MeshRenderer>()->castsShadow = false;
    piece.Add<TrackAnimation>(
        {.speed = kDropSeconds, .startValueY = kDropHeight, .poofParticle = AddPoof(piece)});
    return piece;
}

/// The track is laid from the train's tail on, so that the pieces under it have landed when it appears.
TrackAnimationController& AddTrack(Object& parent, const PathTrain& train, float scale) {
    const Path& loop = *train.path;
    // The count is rounded down and the loop shared out evenly, so the pieces close the circle
    // without a gap. A loop of 100 at scale 1 gets 17 pieces of about 5.88. The loop has to be at
    // least one piece long, or the share below divides by zero.
    const int count = static_cast<int>(loop.Length() / (kPieceLength * scale));
    const float share = 1 / static_cast<float>(count);
    // Five cars 8 apart on a loop of 200 put the tail at -0.2, which is wrapped to 0.8 when a
    // piece is made.
    const float tail = -train.spacing * static_cast<float>(train.cars.size()) / loop.Length();
    Object& track = parent.AddChild("track");
    std::vector<Ref<Object>> pieces;
    for (int i = 0; i < count; ++i) {
        const float from = tail + share * static_cast<float>(i);
        pieces.push_back(AddPiece(track, loop, from, from + share, scale));
    }
    // The delay shrinks with the pieces, so a small track takes about as long as a large one: on a
    // loop of 100, 17 pieces at 0.06 seconds make 1.02, and 28 at 0.0372 make 1.04.
    return parent.AddChild("track layer")
        .SetActive(false)
        .Add<TrackAnimationController>({.tracks = pieces,
                                        .train = train.Owner().SetActive(false),
                                        .delay = kSecondsBetweenPieces * scale});
}

} // namespace

void AddTrain(const GameScene& game, DeliverySystemWiring& delivery) {
    // The tutorial's camera sets off for the engine while the track is still being laid.
    Object& engine = game.site.AddChild("train").AddChild("engine", Site::TrainLoop()->PointAt(0));
    game.camera->cameraFollowTrainTutorial = engine;

    const WagonRow wagons{.loop = Site::TrainLoop(),
                          .spacing = Models::kTrainSpacing,
                          .role = StorageTypeNew::PickerStorageLand,
                          .mesh = SharedMesh<Models::RailWagon, Color>,
                          .stack = {kUp * Models::kWagonFloor, 3, 4, 3, true, 0.93f}};
    delivery.trainHandler = engine.Add<TrainHandlerNew>(
        {.barrelSpawnPosition = engine.AddChild("chute", {0, 3, -Models::kTrainSpacing})},
        AddWagons(game, engine, AddEngineBody(game, engine, Palette::kRed), wagons));
    // The export point has to be in the wiring before this function is called.
    AddExportStop(*delivery.exportPointDesert, *wagons.loop);
    delivery.landStorageText = AddBarrelCount(engine, {0, 9.5f, 0}, "carrier.land", Palette::kRed, 3);
    delivery.trainPicker = AddTrack(game.site, *delivery.trainHandler->trainManager, 1);
}

void AddTrackTrain(const GameScene& game) {
    Object& railway = game.site.AddChild("railway");
    Object& train = railway.AddChild("track train");
    const auto addCar = [&](std::string name) -> Object& {
        return train.AddChild(std::move(name)).SetLocalScale(kTrackTrainScale);
    };
    Object& engine = addCar("engine");
    AddEngineBody(game, engine, Palette::kRed);
    AddSensor(engine, kTrackTrainReach);

    std::vector<Ref<Object>> wagons;
    for (const Color sides : kWagonColors) {
        wagons.push_back(addCar("wagon").SetActive(false));
        AddBody(game, *wagons.back(), SharedMesh<Models::RailWagon>(sides));
    }
    // The engine leads, and the wagons follow in the order of their colours. They are switched off
    // but still count as cars, so the track's tail lies behind the full train.
    std::vector<Ref<Object>> cars{engine};
    std::ranges::copy(wagons, std::back_inserter(cars));
    auto& follower = train.Add<RailFollower>(
        {.path = Site::GreenLoop(), .cars = cars, .spacing = Models::kTrainSpacing * kTrackTrainScale});
    engine.Add<TrainPicker>(
        {.tracks = {follower}, .bogiesShow = wagons, .trailEffects = AddTrails(engine, {1.9f, 3.2f, -1})});

    // The layer is switched on at once, but it sits under the railway, which the next line keeps
    // off until the first land machine starts.
    AddTrack(railway, follower, kTrackTrainScale).Owner().SetActive(true);
    ShowWithFirstMachine(game, Site::Terrain::Land, railway);
}

} // namespace tarnvale
