#pragma once

#include "engine/scene/Component.h"
#include "production/machines/MachineType.h"

namespace tarnvale {

class Text;
class TrackAnimationController;
class TrainHandlerNew;
inline namespace VirUzurUzovaro {
class ExportPointDesert;
}

/// A site with picker trucks has no train, and may leave out the texts.
struct DeliverySystemWiring {
    Ref<ExportPointDesert> exportPointDesert = {};
    /// The train's reveal.
    Ref<TrackAnimationController> trainPicker = {};
    Ref<TrainHandlerNew> trainHandler = {};
    Ref<Text> landStorageText = {};
    Ref<Text> desertStorageText = {};
};

/// Ties the carriers together: how much the land train and the desert truck hold, and may hold.
class DeliverySystemNew : public Wired<DeliverySystemWiring> {
public:
    using Wired::Wired;

    static inline Ref<DeliverySystemNew> Instance;

    /// Barrels on the whole desert truck.
    int currentDesertCapacity = 0;
    int landCapacityAdded = 0;
    int desertCapacityAdded = 0;

    int MaxLandPickersCapacity() const;
    int MaxDesertPickersCapacity() const;
    int BarrelsOnTrain() const;
    bool IsTrainFull() const { return BarrelsOnTrain() >= MaxLandPickersCapacity(); }
    bool IsDesertTruckFull() const { return currentDesertCapacity >= MaxDesertPickersCapacity(); }
    /// Makes room for a new machine's barrels on every carrier that they will ride.
    void AddCapacityFor(MachineType machine);

    /// The wagons report every barrel that they take on or give up.
    void CountOnTrain(int change);
    void CountOnDesertTruck(int change);
    Object& TrainUnloadingPoint() const;

    void UpdateCapacityTextTrain();
    void UpdateTruckDesertCapacityText();
    void SetCapacityText();
    /// Brings the train in, unless the tutorial has yet to.
    void TrainActive();

    void OnCreate() override;
    void OnEnable() override;
};

} // namespace tarnvale
