#include "games/balloons/surprise_vehicles.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::vehicles;

constexpr double eggHeight = 371.7 / 640;

} // namespace

SurpriseVehicles::SurpriseVehicles(Stage& stage) : Game(stage, parts::key) {}

void SurpriseVehicles::start()
{
    if (!content.within(parts::words.size()))
        return;
    std::vector<Clip> eggarr;
    for (const Clip& child : movie.children()) {
        if (child.name().contains(parts::egg))
            eggarr.push_back(scalingheight(child.gotoAndStop(1), eggHeight).hide());
        else if (child.name().contains(parts::vehicle))
            scalingheight(child.gotoAndStop(1), 0.45).hide();
        else if (child.name().contains(balloons::background))
            child.hide();
    }
    random.ShuffleArray(eggarr);
    music.loop(packSound(parts::music));
    fitCentred(movie[balloons::background], 1.01).show();
    ending.hide(movie[balloons::confetti]);

    egg = placing(eggarr.front(), 0.5 * W, 0.6 * H).show().gotoAndPlay(1);
    sounds.play(commonSound("whistle/Whistle5"));
    watch = scope.eachFrame([this] { tillVibration(); });
}

void SurpriseVehicles::tillVibration()
{
    if (egg.frame() == parts::knockFrame)
        sounds.play(commonSound("Sfx/SfxWoodenHit7"));
    if (egg.label() == parts::waiting) {
        watch.cancel();
        egg.stop();
        waitForTap(0);
    }
}

/// The egg holds on the frame of the stage and rattles there until its tap. The third bursts it.
void SurpriseVehicles::waitForTap(int stage)
{
    const Clip rattling = egg[parts::rattles.at(std::size_t(stage))];
    rattle = scope.eachFrame([this, rattling] {
        if (rattling.label() == parts::noise)
            sounds.play(commonSound("other sounds/Egg Shake"));
    });
    scope.onTap(egg, [this, stage] {
        scope.offTap(egg);
        sounds.play(commonSound("other sounds/Crack1"));
        rattle.cancel();
        if (stage + 1 < int(parts::rattles.size())) {
            egg.gotoAndStop(egg.frame() + 1);
            waitForTap(stage + 1);
        } else {
            egg.gotoAndPlay(egg.frame() + 1);
            watch = scope.eachFrame([this] { magic(); });
        }
    });
}

void SurpriseVehicles::magic()
{
    if (egg.frame() == egg.frameCount() - parts::comesOutBeforeEnd) {
        const Clip vehicle = movie[contract::numbered(parts::vehicle, content.number())];
        vehicle.moveTo(egg.position()).show().gotoAndPlay(1);
        showing = scope.eachFrame([this, vehicle] { last(vehicle); });
    }
    if (egg.atLastFrame()) {
        watch.cancel();
        egg.hide();
    }
}

/// The vehicle's sound track, and the confetti once it has played.
void SurpriseVehicles::last(const Clip& vehicle)
{
    const std::size_t row = *content.index();
    if (vehicle.frame() == parts::voiceFrame)
        sounds.play(packVoice(parts::words.at(row)));
    if (vehicle.label() == parts::chime)
        sounds.play(commonSound("Sfx/SfxWindChime4"));
    if (vehicle.label() == parts::noise)
        sounds.play(commonSound(parts::noises.at(row)));
    if (vehicle.atLastFrame()) {
        showing.cancel();
        vehicle.stop().hide();
        ending.confetitycode(movie[balloons::confetti], {.ground = ending::DimmerAsItIs{{.sized = true}},
                                                         .confetti = {.sized = true, .raised = true}});
    }
}

} // namespace zunto
