#include "games/kit/names.h"
#include "games/tracing/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {
namespace {

/// Holds the tool's working part on each of the spots that still need it.
void workOver(Child& child, const Clip& tool, const std::vector<Clip>& spots, bool (*needsWork)(const Clip&))
{
    if (!child.press(tool))
        return;
    for (const Clip& spot : spots) {
        if (!needsWork(spot))
            continue;
        child.carry(tool[tracing::wash::toolArea], spot.rootBounds().centre());
        if (!tool[tracing::wash::toolArea].overlaps(spot))
            break; // The tool is not to be had yet.
        child.waitUntil([&] { return !needsWork(spot); }, 1s);
    }
    child.release();
}

void rinse(Child& child, const Clip& hose, const Rect& vehicle)
{
    if (!child.press(hose))
        return;
    for (const double across : {0.2, 0.7, 0.3, 0.6})
        child.carry(hose, {vehicle.x + across * vehicle.width, hose.rootBounds().centre().y});
    child.release();
}

} // namespace

/// Takes up the line at each dot in turn. Only the current dot answers, so this works however many are joined.
void joinTheDots(Child& child, const Clip& board)
{
    const std::vector<Clip> dots = numberedChildren(board, tracing::dot);
    for (std::size_t k = 1; k < dots.size() && child.press(dots[k - 1]); ++k) {
        child.moveOnto(dots[k]);
        child.release();
        child.wait(child.pause);
    }
}

void playDotToDot(Child& child)
{
    while (child.playing())
        joinTheDots(child, child.movie()[tracing::dots::board]);
}

void playVehicleWash(Child& child)
{
    using namespace tracing::wash;
    const Clip movie = child.movie();
    const Clip vehicle = child.showing(std::string{tracing::wash::vehicle} + "*").at(0);
    const auto patches = vehicle[soapLayer][soapPatches].childrenContaining(soap);
    const auto drops = vehicle[wetLayer].childrenContaining(tracing::segment);
    while (child.playing()) {
        if (child.sees(vehicle[outline]))
            joinTheDots(child, vehicle[outline]);
        else if (child.sees(movie[cloth]))
            workOver(child, movie[cloth], drops, [](const Clip& drop) { return drop.alpha() > 0.05; });
        else if (child.sees(movie[hose]))
            rinse(child, movie[hose], vehicle.rootBounds());
        else
            workOver(child, movie[sponge], patches, [](const Clip& patch) { return patch.alpha() == 0; });
    }
}

} // namespace zunto
