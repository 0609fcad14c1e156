#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <vector>

namespace tarnvale {
class Animator;
class Object;
} // namespace tarnvale

/// The customers' vehicles. Each is built on an empty object, `body`, centred on it and facing +Z, and gives
/// it an animator that answers the parameters of its kind.
namespace tarnvale::Models {

struct Vehicle {
    Vec3 size;
    /// Where the barrels that it has bought stand, and how big they are.
    std::vector<Vec3> barrelSlots = {};
    float barrelScale = 1;
    /// Off to begin with: what shows whenever it moves, and what shows once it drives off.
    Ref<Object> wake = {};
    Ref<Object> exhaust = {};
};

Vehicle Dumper(Object& body, Color paint);
Vehicle SportsCar(Object& body, Color paint);
Vehicle Truck(Object& body, Color paint);
Vehicle Tank(Object& body, Color paint);
Vehicle Bike(Object& body, Color paint);
Vehicle Rickshaw(Object& body, Color paint);

Vehicle Plane(Object& body, Color paint);
/// It stands upright, on castors.
Vehicle Rocket(Object& body, Color paint);
/// For a rocket that stands at the origin of `pad`, having come along its +Z.
Animator& LaunchTower(Object& pad);

/// Their origin is on the waterline.
Vehicle Tug(Object& body, Color paint);
Vehicle Freighter(Object& body, Color paint);

} // namespace tarnvale::Models
