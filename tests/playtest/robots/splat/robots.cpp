#include "tests/playtest/robots/all_robots.h"

#include "games/splat/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playSplat(Child& child);
void playPop(Child& child);

void addSplatRobots(Robots& robots)
{
    robots.add(splat::shapes::key, playSplat);
    robots.add(splat::letters::key, playSplat);
    robots.add(splat::balloons::key, playPop);
    robots.add(splat::jellies::key, playSplat);
    robots.add(splat::candies::key, playSplat);
    robots.add(splat::veggies::key, playSplat);
    robots.add(splat::fruits::key, playSplat);
}

} // namespace zunto
