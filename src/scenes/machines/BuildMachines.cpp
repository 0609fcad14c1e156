/*
 * Sets up the machines of all plots, one terrain at a time. A plot gets its own parent object with
 * a super machine, marks, and one machine in each style. The machines' lockers go into the
 * handler's lists, which are kept by terrain and then by style, while the super machines of all
 * terrains share one list. The economy's signals for super mode are tied to the handler.
 */
#include "core/economy/GameManagerNew.h"
#include "production/machines/MachineLocker.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "scenes/Palette.h"
#include "scenes/camera/CameraPoint.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/machines/Machine.h"
#include "scenes/models/machines/PlotModels.h"
#include "scenes/models/machines/Rig.h"

namespace tarnvale {
namespace {

using Site::Terrain;

/// What shows on a plot until its machine is hired.
Object& AddMarks(const MachinePlace& place) {
    // At sea the marks float at sea level, whatever the height of the plot's centre.
    const Vec3 centre = place.plot.machine.centre;
    if (place.plot.terrain == Terrain::Sea)
        return AddMesh(place.parent, "marks", SharedMesh<Models::BuoyedPlot>(),
                       {centre.x, Site::kSeaLevel, centre.z});
    using namespace Palette;
    const MeshPtr staked =
        place.plot.terrain == Terrain::Land
            ? SharedMesh<Models::StakedPlot>(kGrass.Mixed(kSand, 0.4f), kSoil.Lighter(0.1f))
            : SharedMesh<Models::StakedPlot>(kSandDark.Mixed(kRock, 0.25f), kRock);
    return AddMesh(place.parent, "marks", staked, centre);
}

/// Enters the plot's machine in the list of each style, and returns its super machine.
Ref<SuperMachineOperatorNew> AddPlot(MachinePlace place, std::vector<MachineMetaTypes>& styles) {
    // `place` is a copy, so the camera point and the super machine can be filled in here. Both
    // have to be set before AddMachine, which passes them on to the machine.
    place.cameraFocus =
        AddCameraPoint(place.parent, (place.plot.machine.centre + place.plot.storage.centre) / 2.f);
    place.superMachine = AddSuperMachine(place);
    Object& marks = AddMarks(place);
    marks.isStatic = true;
    for (int style = 0; style < Models::kRigStyles; ++style) {
        MachineLocker& locker = AddMachine(place, style);
        // The styles share one set of marks, so whichever machine starts first takes them away.
        locker.machineOperator->onStarted.Add(marks, [&marks] { marks.SetActive(false); });
        styles[style].machineTypeList.push_back(locker);
    }
    return place.superMachine;
}

} // namespace

void BuildMachines(GameScene& game) {
    auto& handler = game.managers.AddChild("machines")
                        .Add<MachinesHandlerNew>({.landDrillBarrelDefaultColor = game.normalMaterial,
                                                  .desertDrillBarrelDefaultColor = game.normalMaterial,
                                                  .waterDrillBarrelDefaultColor = game.normalMaterial,
                                                  .oilGolden = MakeMaterial({.color = Palette::kGolden})});
    game.economy->superActivateMethod.Add(handler, &MachinesHandlerNew::SuperActivate);
    game.economy->superDisableMethod.Add(handler, &MachinesHandlerNew::SuperDisable);

    const auto addTerrain = [&](Terrain terrain, const std::string& name,
                                std::vector<MachineMetaTypes>& styles) {
        // AddPlot indexes this list by style, so it needs its full size beforehand.
        styles.resize(Models::kRigStyles);
        // Counts only the plots of this terrain, so their order in the layout decides the ids. The
        // first on land has id 0 but the name "land.1".
        int dataId = 0;
        for (const Site::MachinePlot& plot : Site::MachinePlots()) {
            if (plot.terrain != terrain)
                continue;
            const std::string plotName = name + "." + std::to_string(dataId + 1);
            Object& parent = game.site.AddChild("plot." + plotName);
            handler.crabSuperMachines.push_back(
                AddPlot({game, plot, parent, plotName, dataId++, game.oilMaterial}, styles));
        }
    };
    // The order of these calls is the order of terrains in `crabSuperMachines`.
    addTerrain(Terrain::Land, "land", handler.landMachineTypes);
    addTerrain(Terrain::Desert, "sand", handler.desertMachineTypes);
    addTerrain(Terrain::Sea, "water", handler.waterMachineTypes);
}

} // namespace tarnvale
