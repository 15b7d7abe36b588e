#include "games/puzzles/household_puzzles.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/puzzles/contract.h"

#include <algorithm>
#include <numeric>

namespace zunto {
namespace {

using namespace puzzles::things;

const Location whoosh = commonSound("Sfx/Sfx4");

const Thing& thing(int n)
{
    return objects[std::size_t(n - 1)];
}

} // namespace

/// A piece's place is the part of the picture that bears its name, and shows the piece once it is in.
puzzlesThingsAroundYou::puzzlesThingsAroundYou(Stage& stage)
    : Game(stage, key),
      puzzle(scope, {.rightDrop = commonSound("Sfx/SfxComputerError14"),
                     .wrongDrop = commonSound("Sfx/SfxComputerError28"),
                     .pickUp = commonSound("Sfx/Sfx pick"),
                     .hideWhenSolved = false,
                     .outline = [this](const Clip& piece) { return picture()[piece.name()]; },
                     .onPlaced = [this](const Clip& piece) { picture()[piece.hide().name()].gotoAndStop(1); }})
{
}

Clip puzzlesThingsAroundYou::overView() const
{
    return movie[overview];
}

Clip puzzlesThingsAroundYou::picture() const
{
    return overView()[total][pictureOf(roNo)];
}

void puzzlesThingsAroundYou::start()
{
    music.loop(packSound(puzzles::things::music));
    arrForCheck = {0};
    fitCentred(overView(), 1.01);
    movie[loadingScreen].gotoAndStop(1);
    scalingAndPositioning();
}

/// The next picture, drawn among those not yet shown, waits with its places empty and its pieces beside it.
void puzzlesThingsAroundYou::scalingAndPositioning()
{
    std::vector<int> numbers(objects.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    roNo =
        *drawWhere(random, numbers, [this](int n) { return std::ranges::find(arrForCheck, n) == arrForCheck.end(); });
    arrForCheck.push_back(roNo);

    overView()[total].gotoAndStop(roNo);
    picture().gotoAndStop(1);
    puzzle.putBack();
    const std::vector<Clip> all = numberedChildren(overView(), piece);
    for (const Clip& each : all) {
        picture()[each.name()].gotoAndStop(2);
        each.gotoAndStop(roNo);
        overView()[copy + each.name()].hide(); // The piece itself is dragged.
    }
    puzzle.dragAndDrop(all, {}, [this] { solved(); });
}

/// The picture shines, and is named once the shine is over.
void puzzlesThingsAroundYou::solved()
{
    picture().gotoAndStop(2);
    timelines.atEnd(picture()[effect], [this] {
        picture()[effect].gotoAndStop(1);
        sounds.play(commonVoice(thing(roNo).name));
        pending = scope.after(1000ms, [this] { startAnim(); });
    });
}

/// The thing goes off with its own sound, and then slides out of the screen.
void puzzlesThingsAroundYou::startAnim()
{
    picture().gotoAndStop(3);
    const Clip leaving = picture()[goingOut].show().gotoAndPlay(1);
    cues = timelines.soundCues(leaving, {{soundsItself, commonSound(thing(roNo).sound)}, {whooshes, whoosh}});
    timelines.atLabel(leaving, outOfScreen, [this, leaving] {
        cues.cancel();
        scope.tween(leaving, 1s, {.to = {.x = -W}, .onEnd = [this] { lastSetting(); }});
    });
}

void puzzlesThingsAroundYou::lastSetting()
{
    const Clip leaving = picture()[goingOut];
    scope.killTweens(leaving);
    leaving.gotoAndStop(1).show();
    if (++selectedVehicles > perVisit) {
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
        return;
    }
    pending = scope.after(500ms, [this] { scalingAndPositioning(); });
}

} // namespace zunto
