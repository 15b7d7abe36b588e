#include "games/balloons/pop_and_run_animals.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::popAndRun;

} // namespace

/// The animals of the content number's set, in a drawn order, wait out of sight to be sent.
void PopAndRunAnimals::setUp()
{
    std::vector<Clip> animals;
    for (int k = 0; k <= movie.childCount(); ++k) {
        if (const Clip animal = movie.find(parts::animalOf(content.number(), k)))
            animals.push_back(scalingheight(animal, 0.55).gotoAndStop(parts::rising).hide().moveTo({-W, -H}));
    }
    random.ShuffleArray(animals);
    movie[parts::front].show().raise();
    stream(std::move(animals));
}

} // namespace zunto
