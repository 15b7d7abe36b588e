#include "games/kit/names.h"
#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

using namespace shooting::adventures;

/// Those of a kind that are still to reach the rocket, nearest first.
std::vector<Clip> coming(Child& child, const char* kind, double rocketX)
{
    std::vector<Clip> found = numberedChildren(child.movie(), kind);
    std::erase_if(found, [&](const Clip& entry) { return !child.sees(entry) || entry.x() < rocketX; });
    std::ranges::sort(found, {}, &Clip::x);
    return found;
}

/// Whether a stone in that lane would reach the rocket soon.
bool stoneAhead(Child& child, double laneY, double rocketX)
{
    const double H = child.screen().height;
    for (const Clip& stone : coming(child, stone, rocketX)) {
        if (std::abs(stone.y() - laneY) < H / 24 && stone.x() - rocketX < 0.75 * H)
            return true;
    }
    return false;
}

} // namespace

/// It swipes as the hand shows, then taps above or below the rocket to meet the next star, and out of the way of a
/// stone.
void playSpaceAdventures(Child& child)
{
    while (child.playing()) {
        const Rect screen = child.screen();
        const double W = screen.width;
        const double H = screen.height;
        const Clip rocketClip = child.movie()[shooting::rocket];
        const Clip tapHand = child.movie()[hand];
        const double x = 0.6 * W;
        if (child.sees(tapHand)) {
            const bool up = tapHand.y() > 0.62 * H;
            child.follow(up ? std::vector<Point>{{x, 0.62 * H}, {x, 0.38 * H}}
                            : std::vector<Point>{{x, 0.38 * H}, {x, 0.62 * H}});
            continue;
        }
        const double rocketX = rocketClip.x();
        const double rocketY = rocketClip.y();
        const double lane = H / 6;
        double wanted = rocketY;
        if (const std::vector<Clip> stars = coming(child, star, rocketX); !stars.empty())
            wanted = stars.front().y();
        if (stoneAhead(child, wanted, rocketX))
            wanted = rocketY;
        if (stoneAhead(child, rocketY, rocketX))
            wanted = rocketY + (rocketY + lane > 0.8 * H || stoneAhead(child, rocketY + lane, rocketX) ? -lane : lane);
        if (std::abs(wanted - rocketY) < lane / 2) {
            child.wait(80ms);
            continue;
        }
        child.tapAt({x, rocketY + (wanted > rocketY ? lane : -lane)});
        child.waitUntil([&] { return std::abs(std::fmod(rocketClip.y() - H / 4, lane)) < 1; }, 1s);
    }
}

} // namespace zunto
