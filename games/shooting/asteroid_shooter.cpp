#include "games/shooting/asteroid_shooter.h"

#include "games/kit/bearing.h"
#include "games/kit/names.h"

#include <algorithm>

namespace zunto {
namespace {

// Fractions of H on each frame.
constexpr double asteroidSpeed = 0.015;
constexpr double spaceSpeed = 0.009;

constexpr int strips = 3;

} // namespace

void AsteroidShooter::scalingObject(double asteroidHeight)
{
    for (int k = 1; k <= strips; ++k) {
        const Clip strip = fitCentred(movie.child("bg", k), 1.01);
        strip.moveBy({(k - 1) * movie["bg1"].width(), 0});
    }
    placing(scalingheight(movie["rocket"], 0.17), W / 4, H / 2);
    placing(scalingheight(movie["question"], 0.15), W / 2, 0.01 * H);
    scalingheight(movie["light"], 0.01);
    scalingheight(movie["blast"], 0.15).hide();
    fitCentred(movie["wrong"], 1.01).hide();
    fitCentred(movie["victoryAnimation"], 1.01);

    obj_arr = numberedChildren(movie, "star");
    for (const Clip& asteroid : obj_arr) {
        scalingheight(asteroid, asteroidHeight);
        scope.onTap(asteroid, [this, asteroid] { onClick(asteroid); });
    }
    scope.eachFrame([this] { onBgFrame(); });
    flight = scope.eachFrame([this] { onStnEnterFrame(); });
}

bool AsteroidShooter::isFree(const Clip& asteroid) const
{
    return std::ranges::find(onScreen_arr, asteroid) == onScreen_arr.end();
}

void AsteroidShooter::launch(const Clip& asteroid, Point from)
{
    onScreen_arr.push_back(asteroid.gotoAndStop(1).moveTo(from).show());
}

void AsteroidShooter::onStnEnterFrame()
{
    for (const Clip& asteroid : std::vector{onScreen_arr}) {
        if (asteroid.moveBy({-asteroidSpeed * H, 0}).x() <= -asteroid.width())
            retire(asteroid);
    }
}

/// A strip that has left on the left joins the end of the row.
void AsteroidShooter::onBgFrame()
{
    const std::vector<Clip> row = numberedChildren(movie, "bg");
    for (const Clip& strip : row)
        strip.moveBy({-spaceSpeed * H, 0});
    for (int k = 0; k < strips; ++k) {
        if (row[k].x() <= -row[k].width())
            row[k].setX(row[(k + strips - 1) % strips].x() + row[0].width());
    }
}

void AsteroidShooter::shoot(const Clip& asteroid)
{
    const Point rocket = movie["rocket"].position();
    const Point target = asteroid.position();
    const Clip light = movie["light"].moveTo(rocket).setRotation(bearing(rocket, target));
    light.setWidth(distance(rocket, target)).show();
    timelines.playOnce(light["lig"], [light] { light.hide(); });
    timelines.burst(movie["blast"], target);
    retire(asteroid);
}

void AsteroidShooter::win(Action then)
{
    flight.cancel();
    for (const Clip& asteroid : obj_arr)
        scope.tween(asteroid, 1500ms,
                    {.to = {.scale = 0}, .onEnd = [this, asteroid] { retire(asteroid.setX(1.5 * W)); }});

    const Clip victoryAnimation = movie["victoryAnimation"].show();
    timelines.atEnd(victoryAnimation, [victoryAnimation, then = std::move(then)] {
        victoryAnimation.hide();
        then();
    });
}

void AsteroidShooter::retire(const Clip& asteroid)
{
    std::erase(onScreen_arr, asteroid.hide());
}

} // namespace zunto
