/*
 * Turns a `Scenery` into a picture by letting one painter fill a `Panorama`, from which the caller
 * gets either the still or the lively form.
 */
#include "content/kit/scenery.h"

#include "content/kit/places/places.h"

#include <array>

namespace zunto::content::kit {
namespace {

Panorama paint(Scenery place, double width)
{
    using namespace places;
    // Indexed by the enumeration, so the order must match `Scenery`. Too many painters fail to
    // compile, but too few would leave null pointers at the end.
    constexpr std::array<void (*)(Panorama&), std::size_t(Scenery::Last) + 1> painters{
        meadow, openSky, seaBed, farm,   townRoad, kitchen, space,     snow,
        forest, jungle,  beach,  garden, playroom, bedroom, nightfall, buildingSite};
    Panorama scene{width};
    painters[std::size_t(place)](scene);
    return scene;
}

} // namespace

Drawing scenery(Scenery place, double width)
{
    return paint(place, width).still();
}

Art livelyScenery(Scenery place, double width)
{
    return paint(place, width).lively();
}

} // namespace zunto::content::kit
