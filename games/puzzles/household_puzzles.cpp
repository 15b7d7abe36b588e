#include "games/puzzles/household_puzzles.h"

#include "games/kit/draws.h"
#include "games/puzzles/contract.h"

#include <algorithm>
#include <numeric>

namespace zunto {
namespace {

using namespace puzzles::things;

const Location pickUp = commonSound("Sfx/Sfx pick");
const Location rightDrop = commonSound("Sfx/SfxComputerError14");
const Location wrongDrop = commonSound("Sfx/SfxComputerError28");
const Location whoosh = commonSound("Sfx/Sfx4");

const Thing& thing(int n)
{
    return objects[std::size_t(n - 1)];
}

} // namespace

puzzlesThingsAroundYou::puzzlesThingsAroundYou(Stage& stage) : Game(stage, key) {}

Clip puzzlesThingsAroundYou::overView() const
{
    return movie[overview];
}

Clip puzzlesThingsAroundYou::picture() const
{
    return overView()[total][pictureOf(roNo)];
}

Clip puzzlesThingsAroundYou::copyOf(const Clip& piece) const
{
    return overView()[copy + piece.name()];
}

Clip puzzlesThingsAroundYou::artOf(const Clip& piece) const
{
    return piece.child(art, roNo);
}

void puzzlesThingsAroundYou::start()
{
    music.loop(packSound(puzzles::things::music));
    arrForCheck = {0};
    scalingAndPositioning();
    fitCentred(overView(), 1.01);
    for (int n = 1; n <= pieces; ++n) {
        const Clip piece = overView().child(puzzles::things::piece, n);
        scope.onPress(piece, [this, piece] { DraggingStarting(piece); });
    }
    movie[loadingScreen].gotoAndStop(1);
}

void puzzlesThingsAroundYou::scalingAndPositioning()
{
    pending.cancel();
    std::vector<int> numbers(objects.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    roNo =
        *drawWhere(random, numbers, [this](int n) { return std::ranges::find(arrForCheck, n) == arrForCheck.end(); });
    arrForCheck.push_back(roNo);

    overView()[total].gotoAndStop(roNo);
    picture().gotoAndStop(1);
    for (int n = 1; n <= pieces; ++n) {
        picture().child(puzzles::things::piece, n).gotoAndStop(2);
        const Clip piece = overView().child(puzzles::things::piece, n);
        piece.gotoAndStop(roNo).show();
        copyOf(piece).gotoAndStop(roNo).hide();
    }
}

void puzzlesThingsAroundYou::DraggingStarting(const Clip& piece)
{
    sounds.play(pickUp);
    const Clip dragged = copyOf(piece);
    artOf(dragged).moveTo(dragged.fromRoot(artOf(piece).toRoot()));
    dragged.show();
    piece.hide();
    dragging = scope.drag(dragged, {.onDrop = [this, piece] { stopDragging(piece); }});
}

void puzzlesThingsAroundYou::stopDragging(const Clip& piece)
{
    dragging.cancel();
    const Clip dropped = copyOf(piece);
    const Clip place = picture()[piece.name()];
    dropped.hide();
    if (!artOf(dropped).overlaps(place)) {
        sounds.play(wrongDrop);
        piece.show();
        return;
    }
    sounds.play(rightDrop);
    place.gotoAndStop(1);
    if (++counter < pieces)
        return;
    picture().gotoAndStop(2);
    watcher = scope.eachFrame([this] { giveSomeTimeToStop(); });
}

void puzzlesThingsAroundYou::giveSomeTimeToStop()
{
    const Clip shine = picture()[effect];
    if (!shine.atLastFrame())
        return;
    shine.gotoAndStop(1);
    watcher.cancel();
    sounds.play(commonVoice(thing(roNo).name));
    pending = scope.after(1000ms, [this] { startAnim(); });
}

void puzzlesThingsAroundYou::startAnim()
{
    picture().gotoAndStop(3);
    picture()[goingOut].show().gotoAndPlay(1);
    watcher = scope.eachFrame([this] { stopingAnimation(); });
}

void puzzlesThingsAroundYou::stopingAnimation()
{
    const Clip leaving = picture()[goingOut];
    const std::string_view label = leaving.label();
    if (label == soundsItself) {
        sounds.play(commonSound(thing(roNo).sound));
    } else if (label == whooshes) {
        sounds.play(whoosh);
    } else if (label == outOfScreen) {
        watcher.cancel();
        scope.tween(leaving, 1s, {.to = {.x = -W}, .onEnd = [this] { lastSetting(); }});
    }
}

void puzzlesThingsAroundYou::lastSetting()
{
    const Clip leaving = picture()[goingOut];
    scope.killTweens(leaving);
    leaving.gotoAndStop(1).show();
    if (++selectedVehicles > perVisit) {
        pending.cancel();
        watcher.cancel();
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
        return;
    }
    counter = 0;
    pending = scope.after(500ms, [this] { scalingAndPositioning(); });
}

} // namespace zunto
