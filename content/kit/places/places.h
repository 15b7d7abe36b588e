#pragma once

#include "content/kit/places/panorama.h"

/// The painters of the sceneries. Every screen shows x from -427 to 427, and a wide one out to 768.
namespace zunto::content::kit::places {

void meadow(Panorama& scene);
void farm(Panorama& scene);
void garden(Panorama& scene);
void forest(Panorama& scene);
void jungle(Panorama& scene);
void snow(Panorama& scene);

void openSky(Panorama& scene);
void nightfall(Panorama& scene);
void space(Panorama& scene);

void seaBed(Panorama& scene);
void beach(Panorama& scene);

void townRoad(Panorama& scene);
void buildingSite(Panorama& scene);

void kitchen(Panorama& scene);
void playroom(Panorama& scene);
void bedroom(Panorama& scene);

/// A blue sky with clouds, which most places out of doors begin with.
void daylight(Panorama& scene);
/// A piece as it looks from afar.
Drawing hazy(const Drawing& piece, double distance = 0.35);

} // namespace zunto::content::kit::places
