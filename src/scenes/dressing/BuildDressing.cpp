/*
 * Adds movement and the golden look to a site that is already built. The workers and the
 * lighthouse's beam are new objects under one parent, and the given trees are moved under it too.
 * The smoke and the gilding instead add components to the refinery, stations and machines, which
 * they find by searching the scene. Whatever is built after that search is left out.
 */
#include "core/economy/GameManagerNew.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/stations/PatrolStation.h"
#include "scenes/Palette.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/kit/Poses.h"
#include "scenes/models/people/Person.h"
#include "scenes/models/props/Buildings.h"
#include "scenes/site/SiteLayout.h"
#include "screen/dressing/LightMove.h"
#include "screen/dressing/ParticleHandler.h"
#include "screen/dressing/PlantsPopup.h"
#include "screen/dressing/UpdateMaterial.h"
#include "screen/dressing/WalkerManager.h"

namespace tarnvale {
namespace {

using namespace Palette;
using Models::Outfit;

// Handed out in turn by worker number, so the fourth worker wears the first outfit again. An
// outfit that names no fifth value keeps the default of its type.
constexpr Outfit kOveralls[] = {
    {Outfit::Hat::HardHat, kYellow, kProfit, kInk},
    {Outfit::Hat::HardHat, kCard, kSpeed, kInk, Color::Hex(0xB97C52)},
    {Outfit::Hat::HardHat, kYellow, kRed, kSteelDark, Color::Hex(0xE0A878)},
};

/// Keeps an effect in step with the speed level.
class BySpeedLevel : public Component {
public:
    explicit BySpeedLevel(ParticleHandler& handler) : handler(handler) {}
    // The level is read afresh each frame, so a change shows without the economy having to
    // announce it. The economy's instance must exist by the first update.
    void Update() override { handler->SetParticleValues(GameManagerNew::Instance->speedIndex); }

private:
    Ref<ParticleHandler> handler;
};

// The worker's number settles the outfit, the way of resting and the random seed. The round needs
// at least one stop, as the figure starts at the first.
WalkerScript& AddWorker(Object& parent, const Site::Round& round, std::size_t number) {
    using namespace Models::PersonState;
    std::vector<Ref<Object>> wayPoints;
    for (const Vec3 stop : round.stops)
        wayPoints.push_back(parent.AddChild("waypoint", stop));
    Object& figure = parent.AddChild("worker", round.stops.front());
    Animator& animator = Models::AddPerson(figure, kOveralls[number % std::size(kOveralls)]);
    // At a stop, odd numbers idle and even ones wave. With three outfits and two ways of resting,
    // the pairs repeat only after six workers: number 4 waves in the second outfit.
    animator.AddTransition({"", number % 2 ? kIdle : kWave, WalkerScript::kIdle, true})
        .AddTransition({"", kWalk, WalkerScript::kIdle, false});
    // Seeding with the number gives each worker a pace and a pause of their own, which do not
    // depend on how many others were made before.
    Random random(number);
    return figure.Add<WalkerScript>({.wayPoints = wayPoints,
                                     .londa = figure,
                                     .targetToLook = parent.AddChild("sight", round.sight),
                                     .anim = animator,
                                     .speed = random.Float(2, 2.6f),
                                     .waitTime = random.Float(1.8f, 3.5f)});
}

void AddWorkers(Object& parent) {
    std::vector<Ref<WalkerScript>> workers;
    // The size of the list before the push serves as the number, so workers count from 0.
    for (const Site::Round& round : Site::WorkersRounds())
        workers.push_back(AddWorker(parent, round, workers.size()));
    parent.Add<WalkerManager>({workers});
}

void Sway(Object& parent, const std::vector<Object*>& trees) {
    // In groups that keep different time, or the whole wood would breathe as one.
    std::vector<PlantsPopup*> groups;
    // The groups are added with no plants, and the loop below deals the trees out among them in
    // turn: trees 0, 3 and 6 swell at 0.04, trees 1, 4 and 7 at 0.05.
    for (const float speed : {0.04f, 0.05f, 0.065f})
        groups.push_back(&parent.Add<PlantsPopup>({.plants = {}, .maxScaleValue = 1.07f, .speed = speed}));
    for (std::size_t i = 0; i < trees.size(); ++i) {
        // The tree keeps its own size under the object that swells.
        Object& foot = parent.AddChild("plant", trees[i]->Position());
        // The foot has taken over the tree's place, so the tree itself moves to the foot's origin.
        // Its position has to be read before this line clears it.
        trees[i]->SetLocalPosition(Vec3{0}).SetParent(foot);
        groups[i % groups.size()]->plants.push_back(foot);
    }
}

/// It fades as it widens, both ways along Y.
void LightBeams(MeshBuilder& m) {
    // The fade comes from overlap. All three lengths cover the first 9 units, two reach on to 14
    // and only the longest goes to 19, so the see-through layers thin out with distance. The far
    // ends widen from 1.39 to 2.49.
    for (const float length : {9.f, 14.f, 19.f}) {
        for (const float turn : {0.f, 180.f})
            m.Frustum({Vec3{0}, {turn, 0, 0}}, 0.5, 0.4f + length * 0.11f, length, kWhite, 8);
    }
}

void AddLighthouseBeam(Object& parent) {
    Object& lamp = parent.AddChild("lamp", Site::kLighthouse + Models::kLighthouseLamp);
    // The beam is modelled along Y, so 90 degrees about X lays it flat before it is swept round.
    // The beam is the lamp's child and turns with it.
    AddLoop(lamp, 10, [&lamp](float time) { lamp.SetLocalRotation(Euler({90, 360 * time, 0})); });
    Object& beam = AddGlowing(lamp, "beam", SharedMesh<LightBeams>(), {}, Color::Hex(0xFFF6B8, 0.22f));
    beam.Add<LightMove>({});
}

// The rate that each effect has now becomes its starting value, so this has to run before anything
// else alters the rate.
void GrowSmoke(Object& refinery) {
    for (ParticleSystem* effect : refinery.GetAll<ParticleSystem>()) {
        Object& chimney = effect->Owner();
        // Chimneys are known only by this name; the refinery's other particle effects keep their
        // rates.
        if (chimney.name == "smoke")
            chimney.Add<BySpeedLevel>(chimney.Add<ParticleHandler>({.particle = effect,
                                                                    .rateOverTimeStartValue = effect->rate,
                                                                    .rateOverTimeUpdateValue = 0.12f}));
    }
}

// Gives an UpdateMaterial to every part that is to gleam. Only the refinery's works gets the
// sparkle, so there is one cloud of it and not one per part.
void Gild(GameScene& game, Object& refinery) {
    // It starts off and plays when enabled, so switching the object on is enough to start it.
    Object& sparkle = refinery.AddChild("sparkle", kUp * 10.f).SetActive(false);
    sparkle.Add<ParticleSystem>({.sprite = "sparkle",
                                 .rate = 10,
                                 .playsOnEnable = true,
                                 .velocity = kUp * 2.f,
                                 .area = {11, 5, 11},
                                 .startSize = 3.5f,
                                 .endColor = kGolden});
    refinery.Find("works")->Add<UpdateMaterial>({.isShowParticle = true, .goldenParticle = sparkle});
    for (const auto& barrel : game.Find<RefineryStorageNew>().popUpBarrel)
        barrel->Add<UpdateMaterial>({});
    for (PatrolStation* station : game.site.GetAll<PatrolStation>())
        station->pumpStation->Add<UpdateMaterial>({});
    // Every style of every machine, but not the see-through pipe that shows the oil run.
    for (const MachineOperatorNew* machine : game.site.GetAll<MachineOperatorNew>()) {
        // The component goes on each mesh's own object, so a machine with several meshes gets
        // several of them.
        for (MeshRenderer* part : machine->Owner().GetAll<MeshRenderer>()) {
            if (part != machine->pipeMeshRenderer.Get())
                part->Owner().Add<UpdateMaterial>({});
        }
    }
}

} // namespace

// The refinery is looked up once, and its smoke and its gilding both work on that object.
void BuildDressing(GameScene& game, const std::vector<Object*>& trees) {
    Object& dressing = game.site.AddChild("dressing");
    AddWorkers(dressing);
    Sway(dressing, trees);
    AddLighthouseBeam(dressing);
    Object& refinery = game.Find<RefineryManager>().Owner();
    GrowSmoke(refinery);
    Gild(game, refinery);
}

} // namespace tarnvale
