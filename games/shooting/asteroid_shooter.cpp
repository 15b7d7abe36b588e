#include "games/shooting/asteroid_shooter.h"

#include "games/shooting/contract.h"

#include "games/kit/bearing.h"
#include "games/kit/names.h"

#include <algorithm>

namespace zunto {
namespace {

// Fractions of H on each frame.
constexpr double asteroidSpeed = 0.015;

} // namespace

AsteroidShooter::AsteroidShooter(Stage& stage, std::string_view pack, int hitsToWin, double entry)
    : SpaceGame(stage, pack, {.speed = asteroidSpeed, .entry = entry}), hitsToWin(hitsToWin)
{
}

void AsteroidShooter::scalingObject(double asteroidHeight, std::vector<double> lanes)
{
    scrollSpace();
    using namespace shooting;
    layRocket(0.17, {W / 4, H / 2});
    placing(scalingheight(movie[question], 0.15), W / 2, 0.01 * H);
    scalingheight(movie[beam], 0.01);

    obj_arr = numberedChildren(movie, shooting::asteroid);
    for (const Clip& asteroid : obj_arr) {
        addFlyer(asteroid, asteroidHeight);
        scope.onTap(asteroid, [this, asteroid] { onClick(asteroid); });
    }
    flyers.setCentres(std::move(lanes));
    flyers.fly();
}

void AsteroidShooter::launch(const Clip& asteroid, int lane)
{
    flyers.send(asteroid, lane, [](const Clip& sent) { sent.gotoAndStop(1); });
}

void AsteroidShooter::shoot(const Clip& asteroid, std::string_view bursting)
{
    const Point rocket = movie[shooting::rocket].position();
    const Point target = asteroid.position();
    const Clip light = movie[shooting::beam].moveTo(rocket).setRotation(bearing(rocket, target));
    light.setWidth(distance(rocket, target)).show();
    timelines.playOnce(light[shooting::beamPlay], [light] { light.hide(); });
    if (bursting.empty())
        timelines.burst(movie[shooting::blast], target);
    else
        burstAt(target, bursting);
    flyers.recall(asteroid);
}

bool AsteroidShooter::hit(const Clip& asteroid, std::string_view bursting)
{
    shoot(asteroid, bursting);
    return ++hits == hitsToWin;
}

void AsteroidShooter::win(Action then)
{
    flyers.halt();
    stopLaunches();
    for (const Clip& asteroid : obj_arr)
        scope.tween(asteroid, 1500ms,
                    {.to = {.scale = 0}, .onEnd = [this, asteroid] { flyers.recall(asteroid.setX(1.5 * W)); }});

    const Clip victoryAnimation = movie[shooting::victory].show();
    timelines.atEnd(victoryAnimation, [victoryAnimation, then = std::move(then)] {
        victoryAnimation.hide();
        then();
    });
}

} // namespace zunto
