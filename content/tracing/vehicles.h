#pragma once

#include "content/kit/face.h"

/// The vehicles that are joined and washed. Each faces left inside `vehicleBox`, and stands on `vehicleGround`.
namespace zunto::content {

inline constexpr Rect vehicleBox{0, 0, 680, 512};
inline constexpr double vehicleGround = 470;

struct Vehicle {
    Path outline; ///< Of the body, clockwise from the front bumper.
    Drawing body; ///< Without wheels and face.
    std::vector<double> axles;
    Point face;
    std::vector<Point> dots; ///< Along the outline, a finger's width apart.
};

Vehicle littleCar();
Vehicle familyCar();
Vehicle iceCreamTruck();
Vehicle deliveryTruck();
Vehicle fireTruck();

/// Parts of it, each in its place.
Drawing faceOf(const Vehicle& vehicle, kit::Mood mood);
Drawing wheelsOf(const Vehicle& vehicle);
/// The whole vehicle, at rest.
Drawing parked(const Vehicle& vehicle, kit::Mood mood = kit::Mood::Happy);
/// With a living face, and `coat` (mud, say) over its paint.
Art idling(const Vehicle& vehicle, kit::Mood mood, const Drawing& coat = {});
/// Laughing and bouncing on its springs, with turning wheels.
Art driving(const Vehicle& vehicle);

} // namespace zunto::content
