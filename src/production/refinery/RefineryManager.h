#pragma once

#include "core/money/Money.h"
#include "engine/path/Path.h"
#include "engine/scene/Pool.h"
#include "production/Contacts.h"
#include "production/refinery/FuelSorter.h"
#include "production/refinery/PatrolCane.h"

#include <vector>

namespace tarnvale {

class PsUnLocker;
class RefineryStorageNew;
class Text;

inline namespace Managers {

struct RefineryWiring {
    /// The intake.
    Ref<RefineryStorageNew> refineryStorage;
    Ref<Text> storageCountText;
    /// The cans of the storage path, and that path.
    Template<PatrolCane> storageCane;
    PathPtr storageSplineController;
    /// The two looks of barrels and cans all over the site.
    MaterialPtr defaultMaterial;
    MaterialPtr goldenMaterial;
    /// The stations may be handed over later, up to the first frame. A list's order is that of its prices.
    Ref<PsUnLocker> firstPsUnLocker = {};
    std::vector<Ref<PsUnLocker>> psUnLockers = {};
    std::vector<Ref<PsUnLocker>> psUnLockersAir = {};
    std::vector<Ref<PsUnLocker>> psUnLockersWater = {};
    LayerMask trafficDetectMask = kTrafficLayer;
};

/// Keeps the stock of delivered barrels and releases it, can by can, to the open fuel stations. It also sets
/// the stations' prices. Its object's name is part of its stored keys.
class RefineryManager : public Wired<RefineryWiring> {
public:
    using Wired::Wired;

    static inline Ref<RefineryManager> Instance;

    /// The stock.
    int storageCount = 0;
    /// The speed of every can, before any boost.
    float patrolCaneMoveSpeed = 0;
    /// A station has had its camera tour, and no other gets one for now.
    bool isAllStationTutorialCalled = false;
    FuelSorter sorter;

    void UpdateStorage() { UpdateStorageInstant(1); }
    void UpdateStorageInstant(int amount);
    void AddToUnlockList(PatrolStation& ps) { sorter.Register(ps); }
    void GetFuelCanFromSorter() { sorter.SendCan(); }
    int CansOnStoragePath() const;

    /// Beyond the end of a price list, its last price holds.
    Money GetLandBuyProcessAmount(int id) const;
    Money GetAirBuyProcessAmount(int id) const;
    Money GetWaterBuyProcessAmount(int id) const;
    /// Reads the price lists and the release interval from the tuning values.
    void SetAbTestData();
    void SetReleaseTime();
    /// Prices the listed stations, which opens those that were bought before.
    void UpdateStationsPrice();
    /// Puts the first station up for sale at the end of the older tutorial.
    void ShowFirstPatrolStation();

    /// Speeds up the cans and the release, at a speed upgrade.
    void UpdatePatrolStation();
    void UpdateMaterial(const MaterialPtr& m, bool on);
    void SaveData();
    void GetData();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override { SaveData(); }
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;

private:
    void SetUpFirstStation();
    void OfferFirstStation();
    void SetUpListedStations();
    void ShowDesertAndSeaSigns();

    Pool<PatrolCane> _crudeOilList;
    std::vector<Money> landProcessBuyAmount;
    std::vector<Money> airProcessBuyAmount;
    std::vector<Money> waterProcessBuyAmount;
    float upgradeReleaseTime = 0.05f;
    float currentReleaseTime = 2;
    /// Counts down to the next release.
    float _time = 2;
};

} // namespace Managers
} // namespace tarnvale
