#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {
namespace {

/// The asteroids that have come well into the screen, and that the test keeps.
std::vector<Clip> inReach(Child& child, const std::function<bool(const Clip&)>& wanted)
{
    std::vector<Clip> asteroids = child.seen(std::string{shooting::asteroid} + "*");
    std::erase_if(asteroids, [&](const Clip& asteroid) {
        return asteroid.rootBounds().right() >= 0.85 * child.screen().width || !wanted(asteroid);
    });
    return asteroids;
}

} // namespace

void playVerbAsteroids(Child& child)
{
    while (child.playing())
        child.tapAny(inReach(
            child, [&](const Clip& asteroid) { return std::ranges::count(verbWordList, child.read(asteroid)) > 0; }));
}

/// Every asteroid of the letter and colour games is one to shoot.
void playAnyAsteroids(Child& child)
{
    while (child.playing())
        child.tapAny(inReach(child, [](const Clip&) { return true; }));
}

} // namespace zunto
