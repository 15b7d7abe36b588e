#include "games/balloons/pop_and_run_animals.h"

#include "games/balloons/contract.h"
#include "games/kit/draws.h"

#include <fmt/format.h>

#include <array>

namespace zunto {
namespace {

namespace parts = balloons::popAndRun;

constexpr double speedUp = 0.0144;
constexpr double speedDown = 0.0199;
constexpr double ground = 0.97;
constexpr Duration sendEvery = 1000ms;
constexpr std::array<const char*, 5> bursts{"BalloonBurst4", "BalloonBurst5", "BalloonBurst6", "BalloonBurst7",
                                            "BalloonBurst8"};

/// Three lanes, the thirds of the screen, each animal whole within its own; the first is never the left one.
LaneRules laneRules(Size screen)
{
    const double third = screen.width / 3;
    const Band lane{.before = 1.0 / 6, .after = 1.0 / 6, .ofScreen = true, .inset = 0.5};
    return {.heading = Heading::Up,
            .centres = {third / 2, 1.5 * third, 2.5 * third},
            .bands = {lane, lane, lane},
            .entry = {.screens = 1, .flyers = 1},
            .lastBefore = 0};
}

} // namespace

PopAndRunAnimals::PopAndRunAnimals(Stage& stage)
    : Game(stage, parts::key, ScreenForm::Plain), lanes(scope, random, {W, H}, laneRules({W, H}))
{
}

void PopAndRunAnimals::start()
{
    pauseWhileAway([this] { sending.cancel(); },
                   [this] { sending = scope.every(sendEvery, [this] { sendSomeone(); }); });
    music.loop(packSound(parts::music));
    placing(scalingheight(movie[balloons::background], 1.01), 0, 0);
    placing(scalingheight(movie[parts::front], 1.01), 0, 2 * H / 3).hide();

    const std::string set = std::to_string(content.number());
    for (int k = 0; k <= movie.childCount(); ++k) {
        const Clip animal = movie.find(fmt::format("char{}_{}", set, k));
        if (!animal)
            continue;
        scalingheight(animal, 0.55).gotoAndStop(parts::rising).hide().moveTo({-W, -H});
        scope.onPress(animal, [this, animal] { charClick(animal); });
        CharHolder.push_back(animal);
        lanes.add(animal);
    }
    random.ShuffleArray(CharHolder);

    movie[parts::loading].hide();
    movie[parts::front].show().raise();
    sending = scope.every(sendEvery, [this] { sendSomeone(); });
    moving = scope.eachFrame([this] { movement(); });
}

void PopAndRunAnimals::sendSomeone()
{
    if (CharHolder.empty())
        return;
    curChar = (curChar + 1) % CharHolder.size();
    const Clip animal = CharHolder[curChar];
    // Whatever it was doing, it starts again from the bottom.
    lanes.recall(animal);
    lanes.sendInTurn(animal, [this](const Clip& flyer) {
        if (random.randomRange(0, 1) == 0)
            flyer.setScale(-flyer.scaleX(), flyer.scaleY());
        // Just under the topmost, which is the foreground.
        const Clip top = movie.childAt(movie.childCount() - 1);
        flyer.raise();
        if (top != flyer)
            top.raise();
        flyer.show().gotoAndStop(parts::rising);
        scope.onPress(flyer, [this, flyer] { charClick(flyer); });
    });
}

void PopAndRunAnimals::movement()
{
    for (const Clip& animal : CharHolder) {
        const double h = animal.height();
        switch (animal.frame()) {
        case parts::rising:
            if (animal.y() > -h)
                animal.setY(animal.y() - speedUp * H);
            else
                animal.hide();
            break;
        case parts::falling:
            if (const Clip burst = animal[parts::burst]; burst.atLastFrame())
                burst.gotoAndStop(1);
            if (animal.y() > ground * H) {
                animal.setY(ground * H);
                animal.gotoAndStop(parts::running);
            }
            animal.setY(animal.y() + speedDown * H);
            break;
        case parts::running:
            if (const Clip burst = animal[parts::burst]; burst.atLastFrame())
                burst.gotoAndStop(1);
            if (animal[parts::runner].atLastFrame()) {
                animal.hide().setX(-W);
                animal.gotoAndStop(parts::rising);
                if (GameOverNum >= parts::toEnd)
                    end();
            }
            break;
        default: break;
        }
    }
}

void PopAndRunAnimals::charClick(const Clip& animal)
{
    ++GameOverNum;
    prevsound = drawOtherThan(random, 0, int(bursts.size()) - 1, prevsound);
    sounds.play(commonSound(std::string{"other sounds/"} + bursts.at(std::size_t(prevsound))));
    animal.gotoAndStop(parts::falling);
    if (const auto voice = content.row(parts::animals))
        sounds.play(packVoice(*voice));
    const Clip fall = animal[parts::fall];
    fall.gotoAndPlay(std::max(1, fall.frameCount() - 1));
    animal[parts::burst].gotoAndPlay(1);
    scope.offPress(animal);
}

void PopAndRunAnimals::end()
{
    if (ended)
        return;
    ended = true;
    sending.cancel();
    moving.cancel();
    ending.confetitycode(movie[balloons::confetti], {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                                                     .confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
