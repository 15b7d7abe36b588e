#include "games/balloons/surprise_vehicles.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::vehicles;

constexpr double eggHeight = 371.7 / 640;
constexpr int stages = int(parts::rattles.size());

} // namespace

SurpriseVehicles::SurpriseVehicles(Stage& stage)
    : FindTheTarget(stage, {.pack = parts::key,
                            .music = parts::music,
                            .targets = parts::words.size(),
                            .find = "other sounds/Crack1",
                            .spoken = false,
                            .miss = nullptr,
                            .finds = stages,
                            .confetti = {.ground = ending::DimmerAsItIs{{.sized = true}},
                                         .confetti = {.sized = true, .raised = true}}})
{
}

void SurpriseVehicles::setUp()
{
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
    fitCentred(movie[balloons::background], 1.01).show();
    egg = placing(eggarr.front(), 0.5 * W, 0.6 * H).show().gotoAndPlay(1);
    sounds.play(commonSound("whistle/Whistle5"));
    // It knocks as it lands, and waits on "stop" for its first tap.
    watch = scope.eachFrame([this] {
        if (egg.frame() == parts::knockFrame)
            sounds.play(commonSound("Sfx/SfxWoodenHit7"));
        if (egg.label() == parts::waiting) {
            watch.cancel();
            egg.stop();
            offer({egg}, {});
            waitForTap(0);
        }
    });
}

/// The egg holds on the frame of the stage and rattles there until its tap.
void SurpriseVehicles::waitForTap(int stage)
{
    rattle = timelines.soundCues(egg[parts::rattles.at(std::size_t(stage))],
                                 {{parts::noise, commonSound("other sounds/Egg Shake")}});
}

/// The first two taps crack it, and the third bursts it.
void SurpriseVehicles::pop(const Clip& /*egg*/, Action done)
{
    rattle.cancel();
    if (hunt.left() > 0) {
        egg.gotoAndStop(egg.frame() + 1);
        waitForTap(stages - hunt.left());
        listen(0);
        return done();
    }
    egg.gotoAndPlay(egg.frame() + 1);
    watch = scope.eachFrame([this, done = std::move(done)] { comeOut(done); });
}

/// The vehicle comes out where the egg bursts, with its name, its chime and its noise; its pop is over when it has
/// played.
void SurpriseVehicles::comeOut(const Action& done)
{
    if (egg.frame() == egg.frameCount() - parts::comesOutBeforeEnd) {
        const std::size_t row = *content.index();
        const Clip vehicle = movie[contract::numbered(parts::vehicle, content.number())];
        vehicle.moveTo(egg.position()).show().gotoAndPlay(1);
        showing = scope.eachFrame([this, vehicle, row, done] {
            if (vehicle.frame() == parts::voiceFrame)
                sounds.play(packVoice(parts::words.at(row)));
            if (vehicle.label() == parts::chime)
                sounds.play(commonSound("Sfx/SfxWindChime4"));
            if (vehicle.label() == parts::noise)
                sounds.play(commonSound(parts::noises.at(row)));
            if (vehicle.atLastFrame()) {
                showing.cancel();
                vehicle.stop().hide();
                done();
            }
        });
    }
    if (egg.atLastFrame()) {
        watch.cancel();
        egg.hide();
    }
}

} // namespace zunto
