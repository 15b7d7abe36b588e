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
constexpr std::array<const char*, 5> burstSounds{"BalloonBurst4", "BalloonBurst5", "BalloonBurst6", "BalloonBurst7",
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
    : FindTheTarget(stage, {.pack = parts::key,
                            .music = parts::music,
                            .targets = 0,
                            .gesture = Gesture::Press,
                            .spoken = false,
                            .finds = parts::toEnd,
                            .confetti = {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                                         .confetti = {.sized = true, .raised = true}},
                            .form = ScreenForm::Plain}),
      lanes(scope, random, {W, H}, laneRules({W, H}))
{
}

void PopAndRunAnimals::setUp()
{
    pauseWhileAway([this] { sending.cancel(); },
                   [this] { sending = scope.every(sendEvery, [this] { sendSomeone(); }); });
    placing(scalingheight(movie[balloons::background], 1.01), 0, 0);
    placing(scalingheight(movie[parts::front], 1.01), 0, 2 * H / 3).hide();

    std::vector<Clip> animals;
    for (int k = 0; k <= movie.childCount(); ++k) {
        if (const Clip animal = movie.find(fmt::format("char{}_{}", content.number(), k))) {
            scalingheight(animal, 0.55).gotoAndStop(parts::rising).hide().moveTo({-W, -H});
            animals.push_back(animal);
            lanes.add(animal);
        }
    }
    random.ShuffleArray(animals);
    offer(animals, {});

    movie[parts::loading].hide();
    movie[parts::front].show().raise();
    sending = scope.every(sendEvery, [this] { sendSomeone(); });
    moving = scope.eachFrame([this] { movement(); });
}

void PopAndRunAnimals::sendSomeone()
{
    if (pieces.empty())
        return;
    curChar = (curChar + 1) % pieces.size();
    const Clip animal = pieces[curChar];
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
        listen(curChar);
    });
}

void PopAndRunAnimals::movement()
{
    for (const Clip& animal : pieces) {
        if (animal.frame() != parts::rising) {
            if (const Clip burst = animal[parts::burst]; burst.atLastFrame())
                burst.gotoAndStop(1);
        }
        switch (animal.frame()) {
        case parts::rising:
            if (animal.y() > -animal.height())
                animal.setY(animal.y() - speedUp * H);
            else
                animal.hide();
            break;
        case parts::falling:
            if (animal.y() > ground * H) {
                animal.setY(ground * H);
                animal.gotoAndStop(parts::running);
            }
            animal.setY(animal.y() + speedDown * H);
            break;
        case parts::running:
            if (animal[parts::runner].atLastFrame()) {
                animal.hide().setX(-W);
                animal.gotoAndStop(parts::rising);
                if (hunt.left() == 0)
                    for (const Action& over : std::exchange(bursts, {}))
                        over();
            }
            break;
        default: break;
        }
    }
}

void PopAndRunAnimals::pop(const Clip& animal, Action done)
{
    bursts.push_back(std::move(done));
    prevsound = drawOtherThan(random, 0, int(burstSounds.size()) - 1, prevsound);
    sounds.play(commonSound(std::string{"other sounds/"} + burstSounds.at(std::size_t(prevsound))));
    animal.gotoAndStop(parts::falling);
    if (const auto voice = content.row(parts::animals))
        sounds.play(packVoice(*voice));
    const Clip fall = animal[parts::fall];
    fall.gotoAndPlay(std::max(1, fall.frameCount() - 1));
    animal[parts::burst].gotoAndPlay(1);
}

void PopAndRunAnimals::celebrate()
{
    sending.cancel();
    moving.cancel();
    FindTheTarget::celebrate();
}

} // namespace zunto
