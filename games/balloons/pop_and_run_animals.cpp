#include "games/balloons/pop_and_run_animals.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::popAndRun;

} // namespace

void PopAndRunAnimals::setUp()
{
    const Clip front = movie[parts::front].hide();
    std::vector<Clip> animals;
    for (int k = 0; k <= movie.childCount(); ++k) {
        if (const Clip animal = movie.find(parts::animalOf(content.number(), k)))
            animals.push_back(scalingheight(animal, 0.55).gotoAndStop(parts::rising).hide().moveTo({-W, -H}));
    }
    random.ShuffleArray(animals);
    movie[parts::loading].hide();
    front.show().raise();
    stream(std::move(animals));
}

void PopAndRunAnimals::pop(const Clip& animal, Action done)
{
    bursts.push_back(std::move(done));
    animal.gotoAndStop(parts::falling);
    const Clip fall = animal[parts::fall];
    fall.gotoAndPlay(std::max(1, fall.frameCount() - 1));
    animal[parts::burst].gotoAndPlay(1);
}

void PopAndRunAnimals::ranOff(const Clip& /*animal*/)
{
    if (hunt.left() == 0)
        for (const Action& over : std::exchange(bursts, {}))
            over();
}

} // namespace zunto
