/*
 * Hides the scene's eggs, vehicles and backgrounds, draws one egg and hands it to `lay`. At the
 * last crack `hatch` plays the egg on under a watch, which lets the vehicle out shortly before the
 * egg's end and then hides the egg. `done` goes to `letOut`, so the vehicle's end and not the
 * egg's completes the find.
 */
#include "games/balloons/surprise_vehicles.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::vehicles;

constexpr double eggHeight = 371.7 / 640;

} // namespace

void SurpriseVehicles::setUp()
{
    std::vector<Clip> laid;
    for (const Clip& child : movie.children()) {
        if (child.name().contains(parts::egg))
            laid.push_back(scalingheight(child.gotoAndStop(1), eggHeight).hide());
        else if (child.name().contains(parts::vehicle))
            scalingheight(child.gotoAndStop(1), 0.45).hide();
        else if (child.name().contains(balloons::background))
            child.hide();
    }
    scene.show();
    // Shuffling and taking the front draws the egg; there must be at least one, as `front` needs a
    // filled vector.
    random.ShuffleArray(laid);
    placing(laid.front(), 0.5 * W, 0.6 * H).show();
    sounds.play(commonSound("whistle/Whistle5"));
    lay({laid.front()});
}

/// The vehicle comes out where the egg bursts, with its name, its chime and its noise.
void SurpriseVehicles::hatch(const Clip& egg, Action done)
{
    egg.gotoAndPlay(egg.frame() + 1);
    watch = scope.eachFrame([this, egg, done = std::move(done)] {
        if (egg.frame() == egg.frameCount() - parts::comesOutBeforeEnd) {
            // The same row picks the spoken name and the noise, so both tables must follow the
            // order of the content.
            const std::size_t row = *content.index();
            letOut(movie[contract::numbered(parts::vehicle, content.number())].moveTo(egg.position()),
                   {{.frame = parts::voiceFrame, .sound = packVoice(parts::words.at(row))},
                    {.label = parts::chime, .sound = commonSound("Sfx/SfxWindChime4")},
                    {.label = parts::noise, .sound = commonSound(parts::noises.at(row))}},
                   done);
        }
        if (egg.atLastFrame()) {
            watch.cancel();
            egg.hide();
        }
    });
}

} // namespace zunto
