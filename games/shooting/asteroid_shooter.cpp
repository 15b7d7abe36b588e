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

AsteroidShooter::AsteroidShooter(Stage& stage, std::string_view pack, double entry)
    : SpaceGame(stage, pack), asteroids(scope, random, {W, H},
                                        {.heading = Heading::Left,
                                         .centres = {},
                                         .speed = asteroidSpeed,
                                         .entry = {.screens = entry},
                                         .exit = Reach{.flyers = -1},
                                         .draw = LaneDraw::Any,
                                         .order = Order::MoveThenTest})
{
}

void AsteroidShooter::scalingObject(double asteroidHeight, std::vector<double> lanes)
{
    scrollSpace();
    using namespace shooting;
    placing(scalingheight(movie[rocket], 0.17), W / 4, H / 2);
    placing(scalingheight(movie[question], 0.15), W / 2, 0.01 * H);
    scalingheight(movie[beam], 0.01);
    scalingheight(movie[blast], 0.15).hide();
    fitCentred(movie[wrong], 1.01).hide();
    fitCentred(movie[victory], 1.01);

    obj_arr = numberedChildren(movie, shooting::asteroid);
    for (const Clip& asteroid : obj_arr) {
        asteroids.add(scalingheight(asteroid, asteroidHeight));
        scope.onTap(asteroid, [this, asteroid] { onClick(asteroid); });
    }
    asteroids.setCentres(std::move(lanes));
    asteroids.fly();
}

void AsteroidShooter::launch(const Clip& asteroid, int lane)
{
    asteroids.send(asteroid, lane, [](const Clip& sent) { sent.gotoAndStop(1); });
}

void AsteroidShooter::launchEvery(Duration period, Lanes::Each prepare)
{
    auto launchOne = [this, prepare = std::move(prepare)] {
        asteroids.send([&prepare](const Clip& sent) { prepare(sent.gotoAndStop(1)); });
    };
    launchOne();
    launches = scope.every(period, std::move(launchOne));
}

void AsteroidShooter::shoot(const Clip& asteroid, std::string_view bursting)
{
    const Point rocket = movie[shooting::rocket].position();
    const Point target = asteroid.position();
    const Clip light = movie[shooting::beam].moveTo(rocket).setRotation(bearing(rocket, target));
    light.setWidth(distance(rocket, target)).show();
    timelines.playOnce(light[shooting::beamPlay], [light] { light.hide(); });
    const Clip blast = movie[shooting::blast];
    if (bursting.empty()) {
        timelines.burst(blast, target);
    } else {
        blast.moveTo(target).gotoAndStop(1).show();
        timelines.playOnce(blast[bursting].gotoAndStop(1), [blast] { blast.hide(); });
    }
    asteroids.recall(asteroid);
}

void AsteroidShooter::win(Action then)
{
    asteroids.halt();
    launches.cancel();
    for (const Clip& asteroid : obj_arr)
        scope.tween(asteroid, 1500ms,
                    {.to = {.scale = 0}, .onEnd = [this, asteroid] { asteroids.recall(asteroid.setX(1.5 * W)); }});

    const Clip victoryAnimation = movie[shooting::victory].show();
    timelines.atEnd(victoryAnimation, [victoryAnimation, then = std::move(then)] {
        victoryAnimation.hide();
        then();
    });
}

} // namespace zunto
