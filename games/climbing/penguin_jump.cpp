#include "games/climbing/penguin_jump.h"

#include "games/kit/draws.h"

#include <ranges>

namespace zunto {
namespace {

namespace parts = climbing::penguin;

enum Frame { standing = 1, hopping, across, falling, final };
constexpr int noOfTimesActivity = 3; ///< Arrivals after which the game goes on, counted in drops.

const CrossingRules penguinRules{.pack = parts::pack,
                                 .music = parts::music,
                                 .scene = parts::scene,
                                 .character = parts::penguin,
                                 .hop = {.time = 500ms, .pose = hopping, .ease = Ease::Linear, .run = parts::hop},
                                 .fall = {.frame = falling, .timeline = parts::fall},
                                 .splash = parts::splash,
                                 .splashSound = "water/WaterLightObjectFall8",
                                 .finale = {.frame = final},
                                 .confetti = parts::confetti,
                                 .celebration = {.confetti = {.sized = true, .raised = true}}};

} // namespace

penguineJump::penguineJump(Stage& stage) : Crossing(stage, penguinRules), speed(0.02 * W) {}

void penguineJump::setUp()
{
    tempBg = scalingheight(movie[parts::between], 1.01);
    placing(tempBg, scene.x() + scene.width() / 2 + tempBg.width() / 2, H / 2);
    for (int k = 0; k < 3; ++k)
        homes[std::size_t(k)] = optionAt(k + 1).position();
    preCalculation();
    prepareOption();

    const Clip rest1 = scene[parts::nearBank];
    pengu = scene.toRoot(rest1.position() + Point{0.7 * rest1.width(), 0.5 * rest1.height()});
    scalingheight(character, 0.4).moveTo(pengu);
    applyingDrag();
}

/// Three pictures in a row on the stones, one of them missing.
void penguineJump::preCalculation()
{
    hideStoneNo = random.randomRange(1, 3);
    const int first = random.randomRange(1, parts::pictures - 2);
    for (int k = 1; k <= parts::stones; ++k)
        stoneAt(k).gotoAndStop(1).show()[parts::idle].gotoAndStop(first + k - 1);
    hideStone = stoneAt(hideStoneNo).hide();
    opArray[0] = first + hideStoneNo - 1;
}

/// The missing picture on the first option, and two others that differ from it and from each other.
void penguineJump::prepareOption()
{
    for (std::size_t k = 1; k < opArray.size(); ++k)
        opArray[k] = *drawWhere(random, std::views::iota(1, parts::pictures + 1), [&](int picture) {
            return std::ranges::find(opArray.begin(), opArray.begin() + long(k), picture) == opArray.begin() + long(k);
        });
    for (int k = 1; k <= parts::stones; ++k)
        optionAt(k).gotoAndStop(opArray[std::size_t(k - 1)]).moveTo(homes[std::size_t(k - 1)]).show().raise();
    scene[parts::frontWater].raise();
}

void penguineJump::applyingDrag()
{
    for (int k = 1; k <= parts::stones; ++k)
        dragging.offer(optionAt(k), {.onPickUp = [this](const Clip&) { sounds.play(commonSound("Sfx/Sfx pick")); },
                                     .judge = [this](const Clip& option) { return onUp(option); }});
}

/// A stone dropped in the gap sends him across, stone by stone, and on to the far bank.
Drop penguineJump::onUp(const Clip& currentDragObject)
{
    if (!currentDragObject.overlaps(hideStone)) {
        sounds.play(commonSound("Sfx/SfxComputerError3"));
        currentDragObject.raise();
        scene[parts::frontWater].raise();
        return Drop::Returned;
    }
    currentDragObject.moveTo(hideStone.position());
    sounds.play(commonSound("Sfx/Sfx pick"));
    scene.addAt(currentDragObject, scene[parts::stoneWater].index());
    rightBool = currentDragObject.frame() == hideStone[parts::idle].frame();
    dropped = currentDragObject;
    for (int k = 1; k <= parts::stones; ++k)
        dragging.withdraw(optionAt(k));
    ++counter;
    std::vector<Point> stops;
    for (int k = 1; k <= parts::stones; ++k)
        stops.push_back(stoneAt(k).toRoot());
    stops.push_back(scene[parts::farBank].toRoot());
    hopAlong(stops, [this](std::size_t stop) { return landed(stop); }, [this] { across(); });
    return Drop::Left;
}

/// He falls in at a wrong stone; the wrong stone sinks under him, and comes back to be tried again.
bool penguineJump::landed(std::size_t stop)
{
    scope.killTweens(character);
    const Clip run = character.gotoAndStop(hopping)[parts::hop];
    run.gotoAndStop(run.frameCount())[parts::hop].gotoAndStop(1);
    if (int(stop) + 1 != hideStoneNo || rightBool)
        return true;
    timelines.atFrame(fall(pengu, {}), parts::sinkingFrame, [this] {
        const Clip sinking = hideStone.gotoAndStop(2).show()[parts::sinking];
        dropped.hide();
        sinking[parts::rock].gotoAndStop(dropped.frame());
        timelines.playOnce(sinking, [this] { sunk(); });
    });
    return false;
}

void penguineJump::sunk()
{
    hideStone.gotoAndStop(1).hide()[parts::idle].gotoAndStop(opArray[0]);
    const int taken = dropped.name().back() - '0';
    dropped.moveTo(homes[std::size_t(taken - 1)]).show().raise();
    scene[parts::frontWater].raise();
    applyingDrag();
}

void penguineJump::across()
{
    if (counter > noOfTimesActivity)
        return celebrate();
    character.gotoAndStop(Frame::across);
    scope.after(500ms, [this] {
        detectionBool = false;
        panning = scope.eachFrame([this] { pan(); });
    });
}

/// The scene slides off to the left with a stretch of scenery after it, and comes round again with a new set.
void penguineJump::pan()
{
    const auto rightOf = [](const Clip& clip, const Clip& other) {
        clip.setX(other.x() + other.width() / 2 + clip.width() / 2);
    };
    if (scene.x() <= -scene.width() / 2) {
        preCalculation();
        prepareOption();
        rightOf(scene, tempBg);
        detectionBool = true;
    }
    if (tempBg.x() <= -tempBg.width() / 2)
        rightOf(tempBg, scene);
    if (detectionBool && scene.x() <= W / 2) {
        scene.setX(W / 2);
        character.gotoAndStop(standing);
        panning.cancel();
        // Only now can a stone be taken: a crossing in mid-pan would hop to where the stones no longer are.
        applyingDrag();
        return;
    }
    scene.moveBy({-speed, 0});
    tempBg.moveBy({-speed, 0});
    character.setX(std::max(pengu.x, character.x() - speed / 2));
}

} // namespace zunto
