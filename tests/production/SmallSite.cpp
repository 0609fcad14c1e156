/*
 * Puts together a small but complete production site from code, with bare objects in place of
 * models. LaunchSite sets the tutorial step, builds the main screen, then adds the barrel pools,
 * machines, carriers and refinery with its stations, and runs one frame. Within each part the
 * objects that others refer to are made first, because the wirings take references. Positions
 * matter as much as references: the loops of the train, truck and helicopters have to pass the
 * storages they serve. Machines, stations, helicopters and vehicles start inactive and wait to be
 * switched on.
 */
#include "production/SmallSite.h"

namespace tarnvale {
namespace {

// Three terrains with two plots make six machines, and the tests index them from 0 to 5. The wagon
// counts derive from this too: 2 for the truck and 4 for the train, whose loads are compared as
// lists of four.
constexpr int kPlots = 2;
constexpr int kStyles = 2;
constexpr Vec3 kIntake{20, 0, 15};

// The slots are places to show barrels and do not limit the stock: a wagon gets 5 of them and is
// expected to carry 20 barrels.
StorageWiring Slots(Object& parent, StorageTypeNew role, int count) {
    StorageWiring wiring{.storageType = role, .showBarrels = {}};
    for (int slot = 0; slot < count; ++slot)
        wiring.showBarrels.push_back(parent.AddChild("slot"));
    return wiring;
}

Object& Above(Object& parent) {
    return parent.AddChild("above", {0, 6, 0});
}

PathPtr Line(Vec3 from, Vec3 to) {
    return Path::Rounded({from, to}, 0);
}

// Passed as a function to the barrel system, which supplies the bare object. The renderer is added
// first because the prop's wiring takes it.
template <class Prop>
Prop& Barrel(Object& fresh) {
    return fresh.Add<Prop>({fresh.Add<MeshRenderer>({})});
}

PatrolCane& Can(Object& fresh) {
    return fresh.Add<PatrolCane>({fresh.Add<PathFollower>({}), fresh.Add<MeshRenderer>({})});
}

SuperMachineOperatorNew& AddSuperMachine(Object& site, Vec3 place) {
    Object& object = site.AddChild("super", place).SetActive(false);
    // The animator comes first because the super machine's wiring needs it, and the states come
    // last because their events call the super machine. Both components sit on one object, so the
    // reference that the events capture lives as long as the animator does.
    auto& animator = object.Add<Animator>();
    auto& super =
        object.Add<SuperMachineOperatorNew>({.superMachineAnimator = animator, .throwPoint = object});
    // "appear" plays once and leads into "work", which throws one barrel each time round. No state
    // here leads to the disappear state, so it has to be entered by name, and its event then
    // switches the super machine off.
    animator
        .AddState(
            {.name = "appear", .events = {{0.5f, [&] { super.ShrinkSimpleMachine(); }}}, .next = "work"})
        .AddState({.name = "work", .loops = true, .events = {{0.5f, [&] { super.ThrowBarrel(); }}}})
        .AddState(
            {.name = SuperMachineState::kDesertDisappear, .events = {{1, [&] { super.OffSuperMachine(); }}}});
    return super;
}

void AddHelicopter(Object& site, MachineBarrelStorageNew& storage) {
    Object& object = site.AddChild("helicopter").SetActive(false);
    const Vec3 start = kIntake + 8.f * kUp;
    // Runs from 8 above the refinery's intake, at (20, 8, 15), down to the storage and back. The
    // third point lies one step beside the start, which keeps the way back apart from the way out.
    const auto loop =
        Path::Rounded({start, storage.Owner().Position(), start + kForward}, 0, Path::Ends::Closed);
    object.Add<WaterPicker>(
        {.machineStorage = storage},
        PickerWiring{object.Add<PathFollower>({.path = loop, .loops = true}),
                     object.Add<PickerStorageNew>(Slots(object, StorageTypeNew::PickerStorageWater, 4))});
    storage.helicopter = object;
}

Locker& AddMachine(Object& site, MachineType type, int number, Vec3 place, SuperMachineOperatorNew& super) {
    // The storage is a sibling of the machine and not its child, so each has to be switched on for
    // itself.
    Object& yard = site.AddChild("storage", place).SetActive(false);
    yard.Add<Collider>({.size = Vec3(3), .tag = kStorageTag});
    auto& storage = yard.Add<MachineBarrelStorageNew>(
        {yard.AddChild("spout", {0, 2, -4}), Above(yard), Above(yard), yard.Add<Text>({})},
        Slots(yard, StorageTypeNew::MachineSortage, 6));
    if (type == MachineType::WaterMachine)
        AddHelicopter(site, storage);

    Object& object = site.AddChild("machine", place).SetActive(false);
    auto& cycle = object.Add<MoneyIncreamentNew>({});
    // Each round throws a barrel and later earns. The tests rely on one round a second, which is a
    // clip of 2 seconds at the basic speed of 2.
    auto& animator = object.Add<Animator>().AddState(
        {.name = "work",
         .seconds = 2,
         .loops = true,
         .events = {{0.4f, [&] { cycle.ThrowBarrel(); }}, {0.9f, [&] { cycle.EarningOnPipeSucking(); }}}});
    auto& machine = object.Add<MachineOperatorNew>({.animator = animator,
                                                    .barrelStorage = storage,
                                                    .dataId = number,
                                                    .barrelHolderPosition = Above(object),
                                                    .superCrab = super});
    return object.Add<MachineLocker>({machine}, LockerWiring{.machineType = type});
}

void AddMachines(Object& site) {
    // Indexed by the value of the machine type, so the order must be that of the enum. The second
    // plot lies 12 further along x: land at 20 and 32 is on the train's side from 0 to 60, and
    // sand at 75 and 87 is on the truck's from 62 to 100. Water, at z 60, is off both loops and is
    // left to the helicopters.
    constexpr std::array<Vec3, 3> kFirstPlots{{{20, 0, 0}, {75, 0, 0}, {20, 0, 60}}};
    MachinesHandlerWiring wiring;
    for (int number = 0; number < kPlots; ++number) {
        for (const auto type :
             {MachineType::LandMachine, MachineType::SandMachine, MachineType::WaterMachine}) {
            const Vec3 place = kFirstPlots[static_cast<int>(type)] + Vec3(12 * number, 0, 0);
            // One super machine for each plot, shared by the machines of both styles there.
            auto& super = AddSuperMachine(site, place);
            wiring.crabSuperMachines.push_back(super);
            auto& styles =
                ByTerrain(type, wiring.landMachineTypes, wiring.desertMachineTypes, wiring.waterMachineTypes);
            // The outer index is the style and the inner one the plot. On the second plot this
            // resize changes nothing, so the new lockers land behind those of the first.
            styles.resize(kStyles);
            for (auto& style : styles)
                style.machineTypeList.push_back(AddMachine(site, type, number, place, super));
        }
    }
    site.Add<MachinesHandlerNew>(std::move(wiring));
}

/// A row of cars on a loop between two values of x. Its front car is the first of `trainManager->cars`.
WagonCarrierWiring AddCars(Object& site, float west, float east, StorageTypeNew role, int wagons) {
    Object& row = site.AddChild("cars");
    std::vector<Ref<Object>> cars{row.AddChild("front")};
    cars[0]->Add<Collider>({.isSensor = true});
    std::vector<Ref<BoggyStorageNew>> loads;
    for (int i = 0; i < wagons; ++i) {
        Object& wagon = row.AddChild("wagon");
        // The load is what gets shown and hidden. The wagon around it stays active, and so its
        // sensor does too.
        Object& load = wagon.AddChild("load").SetActive(false);
        // The front car carries nothing, so load i belongs to car i + 1.
        loads.push_back(wagon.Add<BoggyStorageNew>({load, wagon.Add<Collider>({.isSensor = true})},
                                                   Slots(load, role, 5)));
        cars.push_back(wagon);
    }
    // The side at z 0 passes the machines and the side at z 15 leads back. For the train that
    // second side runs through the refinery at (20, 0, 15).
    const auto loop =
        Path::Rounded({{west, 0, 0}, {east, 0, 0}, {east, 0, 15}, {west, 0, 15}}, 1, Path::Ends::Closed);
    return {.trainManager = row.Add<PathTrain>({.path = loop, .cars = cars, .spacing = 2}),
            .boggyStorages = loads};
}

void AddCarriers(Object& site) {
    // Between the two loops: the train turns at x 60 and the truck at x 62, so the depot at 61 is
    // one unit from either, well within its box of 4.
    Object& depot = site.AddChild("export point", {61, 0, 7});
    depot.Add<Collider>({.size = Vec3(4), .tag = kExportPointTag});
    auto& exportPoint = depot.Add<ExportPointDesert>({Above(depot), Above(depot)},
                                                     Slots(depot, StorageTypeNew::ExportPointDesert, 10));

    auto truck = AddCars(site, 62, 100, StorageTypeNew::DesertTruckBogyStorage, kPlots);
    truck.trainManager->cars[0]->Add<TruckHandlerDesert>(truck);
    const auto train = AddCars(site, 0, 60, StorageTypeNew::PickerStorageLand, kPlots + 2);
    Object& engine = *train.trainManager->cars[0];
    site.Add<DeliverySystemNew>(
        {.exportPointDesert = exportPoint, .trainHandler = engine.Add<TrainHandlerNew>({engine}, train)});
}

NewVehicleScript& AddVehicle(Object& station, PathPtr road) {
    Object& object = station.AddChild("vehicle").SetActive(false);
    return object.Add<NewVehicleScript>(
        {.vehicles = NewVehicleWiring::Vehicles::Truck,
         .splineController = object.Add<PathFollower>({.path = std::move(road)}),
         .fuelStopPoint = 0.5f,
         .rayOrigin = object,
         .cashGivePosition = object,
         ._vehicleCollider = object.Add<Collider>({.layers = kTrafficLayer})});
}

PsUnLocker& AddStation(Object& site, std::string name, PatrolLocation location, float x) {
    // The sign is not a child of the station, which is inactive until it is bought, so it can be
    // tapped before that. Listing it in areaToHide lets the station hide it later.
    Object& sign = site.AddChild("sign");
    sign.Add<Collider>({});
    Object& object = site.AddChild("station", {x, 0, 100}).SetActive(false);
    // Both vehicles of the station follow this one path.
    const auto road = Line(object.Position(), object.Position() + 70.f * kForward);
    auto& station =
        object.Add<PatrolStation>({.patrolLocation = location,
                                   .patrolCan = Can,
                                   .splinePath = Line({x, 0, 80}, {x, 0, 100}),
                                   .pumpStation = object.AddChild("pump"),
                                   .vehiclesList = {AddVehicle(object, road), AddVehicle(object, road)},
                                   .rayOrigin = object.AddChild("gate", {0, 0, -3}),
                                   .fillImage = object.AddChild("bar").AddChild("fill").Add<Image>({}),
                                   .areaToHide = {sign}});
    // The unlocker gets an object of its own that bears the name, because Unlocker() looks it up
    // by that name from the root.
    return site.AddChild(std::move(name))
        .Add<PsUnLocker>({station, sign.Add<TapToUnlock>({sign.Add<Text>({})}), MakeMaterial()},
                         LockerWiring{.machineType = MachineType::PatrolStation});
}

RefineryManager& AddRefinery(Object& site) {
    Object& object = site.AddChild("refinery", kIntake);
    object.Add<Collider>({.size = Vec3(3), .tag = kRefineryStorageTag});
    // These states have no clip or events. They exist so that the doors can be told to open and
    // close by name.
    auto& doors =
        object.Add<Animator>().AddState({.name = DoorsState::kClose}).AddState({.name = DoorsState::kOpen});
    Object& above = Above(object);
    // Land gets two stations, "first" and "land", while sand and water get one each. The test of
    // equal shares between locations depends on this imbalance.
    auto& refinery = object.Add<RefineryManager>(
        {.refineryStorage =
             object.Add<RefineryStorageNew>({object, above, object, above, object, above, doors}),
         .storageCountText = object.Add<Text>({}),
         .storageCane = Can,
         .storageSplineController = Line(kIntake, kIntake + 30.f * kForward),
         .defaultMaterial = MakeMaterial(),
         .goldenMaterial = MakeMaterial(),
         .firstPsUnLocker = AddStation(site, "first", PatrolLocation::Land, 0),
         .psUnLockers = {AddStation(site, "land", PatrolLocation::Land, 10)},
         .psUnLockersAir = {AddStation(site, "sand", PatrolLocation::Sand, 20)},
         .psUnLockersWater = {AddStation(site, "water", PatrolLocation::Water, 30)}});
    // Can be set only now that both unlockers exist. Through this link the sale of "first" brings
    // up the sign of "land".
    refinery.firstPsUnLocker->nextUnLocker = refinery.psUnLockers[0];
    return refinery;
}

} // namespace

void SmallSite::LaunchSite(int tutorialStep) {
    // Comes before the build, so that whatever reads the step while it is created or in the first
    // frame finds the right one.
    TutorialStep::Set(tutorialStep);
    Build();
    Make("site", [](Object& site) -> RefineryManager& {
        site.Add<BarrelsSystemNew>({.normalBarrel = Barrel<BarrelObjectNew>,
                                    .superBarrel = Barrel<BarrelObjectNew>,
                                    .landMachineBarrel = Barrel<DrillBarel>,
                                    .desertMachineBarrel = Barrel<DrillBarel>,
                                    .waterMachineBarrel = Barrel<DrillBarel>,
                                    .vehicleCallTime = 2,
                                    .vehicleFillTime = 0.3f});
        AddMachines(site);
        AddCarriers(site);
        return AddRefinery(site);
    });
    Step();
}

void SmallSite::StartAllMachines() {
    // Equal to the number of lockers, as if each had been hired, so no machine is left for
    // HireMachine to start. The list holds one locker for each plot, not one for each style.
    Machines().currentMachineUnlock = static_cast<int>(Machines().allLockers.size());
    for (const auto& locker : Machines().allLockers)
        locker->StartProcess();
}

void SmallSite::OpenAllStations() {
    for (PsUnLocker* unlocker : Root().GetAll<PsUnLocker>())
        unlocker->StartProcess();
}

} // namespace tarnvale
