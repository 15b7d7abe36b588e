#include "games/climbing/penguin_jump.h"

#include "games/climbing/contract.h"
#include "games/kit/draws.h"

#include <ranges>

namespace zunto {
namespace {

namespace parts = climbing::penguin;

enum Pose { standing = 1, hopping, across, falling, final };
constexpr int noOfTimesActivity = 3; ///< Arrivals after which the game goes on, counted in drops.
constexpr Duration hopTime = 500ms;

} // namespace

penguineJump::penguineJump(Stage& stage) : Game(stage, parts::pack), speed(0.02 * W) {}

void penguineJump::start()
{
    music.loop(packSound(parts::music));
    scalingAndPositioning();
}

void penguineJump::scalingAndPositioning()
{
    mainMovie = fitCentred(movie[parts::scene], 1.01);
    tempBg = scalingheight(movie[parts::between], 1.01);
    placing(tempBg, mainMovie.x() + mainMovie.width() / 2 + tempBg.width() / 2, H / 2);
    for (int k = 0; k < 3; ++k)
        homes[std::size_t(k)] = optionAt(k + 1).position();
    preCalculation();
    prepareOption();

    const Clip rest1 = mainMovie[parts::nearBank];
    pengu = mainMovie.toRoot(rest1.position() + Point{0.7 * rest1.width(), 0.5 * rest1.height()});
    character = movie[parts::penguin].gotoAndStop(standing);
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
    mainMovie[parts::frontWater].raise();
}

void penguineJump::applyingDrag()
{
    for (int k = 1; k <= parts::stones; ++k)
        dragging.offer(optionAt(k), {.onPickUp = [this](const Clip&) { sounds.play(commonSound("Sfx/Sfx pick")); },
                                     .judge = [this](const Clip& option) { return onUp(option); }});
}

Drop penguineJump::onUp(const Clip& currentDragObject)
{
    if (!currentDragObject.overlaps(hideStone)) {
        sounds.play(commonSound("Sfx/SfxComputerError3"));
        currentDragObject.raise();
        mainMovie[parts::frontWater].raise();
        return Drop::Returned;
    }
    currentDragObject.moveTo(hideStone.position());
    sounds.play(commonSound("Sfx/Sfx pick"));
    mainMovie.addAt(currentDragObject, mainMovie[parts::stoneWater].index());
    rightBool = currentDragObject.frame() == hideStone[parts::idle].frame();
    dropped = currentDragObject;
    for (int k = 1; k <= parts::stones; ++k)
        dragging.withdraw(optionAt(k));
    startJump();
    return Drop::Left;
}

void penguineJump::startJump()
{
    ++counter;
    stoneno = 0;
    jumpTween();
}

/// One hop: to the next stone, or from the last to the far bank.
void penguineJump::jumpTween()
{
    character.gotoAndStop(hopping)[parts::hop].gotoAndPlay(1);
    const Clip target = ++stoneno <= parts::stones ? stoneAt(stoneno) : mainMovie[parts::farBank];
    scope.tween(character, hopTime,
                {.to = {.position = target.toRoot()}, .ease = Ease::Linear, .onEnd = [this] { TweenComplete(); }});
}

void penguineJump::TweenComplete()
{
    scope.killTweens(character);
    const Clip run = character.gotoAndStop(hopping)[parts::hop];
    run.gotoAndStop(run.frameCount())[parts::hop].gotoAndStop(1);
    if (stoneno <= parts::stones) {
        if (stoneno == hideStoneNo && !rightBool)
            return fall();
        return jumpTween();
    }
    if (counter <= noOfTimesActivity) {
        character.gotoAndStop(across);
        scope.after(500ms, [this] { applyEnter(); });
        return;
    }
    character.gotoAndStop(final);
    ending.confetitycode(movie[parts::confetti], {.confetti = {.sized = true, .raised = true}});
}

/// Into the water at the gap; the wrong stone sinks under him, and comes back to be tried again.
void penguineJump::fall()
{
    const Clip falldown = character.gotoAndStop(falling)[parts::fall];
    timelines.playOnce(falldown, {{.label = parts::splash, .sound = commonSound("water/WaterLightObjectFall8")}},
                       [this] { character.gotoAndStop(standing).moveTo(pengu); });
    timelines.atFrame(falldown, parts::sinkingFrame, [this] {
        const Clip sinking = hideStone.gotoAndStop(2).show()[parts::sinking];
        dropped.hide();
        sinking[parts::rock].gotoAndStop(dropped.frame());
        timelines.playOnce(sinking, [this] { sunk(); });
    });
}

void penguineJump::sunk()
{
    hideStone.gotoAndStop(1).hide()[parts::idle].gotoAndStop(opArray[0]);
    const int taken = dropped.name().back() - '0';
    dropped.moveTo(homes[std::size_t(taken - 1)]).show().raise();
    mainMovie[parts::frontWater].raise();
    applyingDrag();
}

void penguineJump::applyEnter()
{
    detectionBool = false;
    panning = scope.eachFrame([this] { pan(); });
}

/// The scene slides off to the left with a stretch of scenery after it, and comes round again with a new set.
void penguineJump::pan()
{
    const auto rightOf = [](const Clip& clip, const Clip& other) {
        clip.setX(other.x() + other.width() / 2 + clip.width() / 2);
    };
    if (mainMovie.x() <= -mainMovie.width() / 2) {
        preCalculation();
        prepareOption();
        rightOf(mainMovie, tempBg);
        detectionBool = true;
    }
    if (tempBg.x() <= -tempBg.width() / 2)
        rightOf(tempBg, mainMovie);
    if (detectionBool && mainMovie.x() <= W / 2) {
        mainMovie.setX(W / 2);
        character.gotoAndStop(standing);
        panning.cancel();
        // Only now can a stone be taken: a crossing in mid-pan would hop to where the stones no longer are.
        applyingDrag();
        return;
    }
    mainMovie.moveBy({-speed, 0});
    tempBg.moveBy({-speed, 0});
    character.setX(std::max(pengu.x, character.x() - speed / 2));
}

} // namespace zunto
