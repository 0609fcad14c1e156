/*
 * Builds the yard where a machine's barrels wait: the mesh, the slots, the count, the collider and
 * the aim points for flights in and out. All of it hangs on one object that is turned with the pad
 * and starts switched off.
 */
#include "production/Contacts.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "scenes/Palette.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/machines/BarrelStack.h"
#include "scenes/machines/Machine.h"
#include "scenes/models/machines/PlotModels.h"

namespace tarnvale {
namespace {

// Twelve barrels below and 3 x 2 on top make 18 slots.
constexpr BarrelStack kStack{
    .base = kUp * Models::kYardHeight, .columns = 4, .rows = 3, .layers = 2, .narrows = true};

/// It stands clear of the barrels and of the payouts that rise from them: beside a yard that faces the
/// camera, and in front of any other.
Text& AddCount(Object& storage, const MachinePlace& place) {
    const Site::Pad& pad = place.plot.storage;
    // The offset is added before the change to local space, so the tag does not swing round with a
    // turned yard.
    const Vec3 offset = pad.facing == 0 ? Vec3{6.8f, 1, 0.8f} : Vec3{0, 0.5f, 4};
    return AddBarrelCount(storage, storage.ToLocal(pad.centre + offset), "storage." + place.name,
                          Palette::kInk.WithAlpha(0.7f), 2);
}

} // namespace

MachineBarrelStorageNew& AddMachineStorage(const MachinePlace& place, Object& start, Color trim) {
    const Site::Pad& pad = place.plot.storage;
    const MeshPtr yard = SharedMesh<Models::StorageYard>(trim, place.plot.terrain == Site::Terrain::Sea);
    Object& storage =
        place.parent.AddChild("storage", pad.centre).SetLocalRotation(pad.Rotation()).SetActive(false);
    AddMesh(storage, "yard", yard).isStatic = true;
    // The collider is centred as far out as the carriers' aim point below, both by
    // `kStorageToLoop`, so the two move together.
    storage.Add<Collider>({.size = {5, 6, 4}, .centre = {0, 2, Site::kStorageToLoop}, .tag = kStorageTag});
    return storage.Add<MachineBarrelStorageNew>(
        {.startPosition = start,
         .curveDefaultPosition = storage.AddChild("aim from machine", {0, 11, -1}),
         .vehicleCurveDefaultPosition = storage.AddChild("aim to carrier", {0, 8, Site::kStorageToLoop}),
         .storageText = AddCount(storage, place)},
        AddBarrelStack(place.game, storage, StorageTypeNew::MachineSortage, kStack));
}

} // namespace tarnvale
