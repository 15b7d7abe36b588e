#include "games/puzzles/household_puzzles.h"

#include "games/kit/names.h"
#include "games/puzzles/contract.h"

namespace zunto {

using namespace puzzles::things;

/// A piece's place is the part of the picture that bears its name, and shows the piece once it is in.
puzzlesThingsAroundYou::puzzlesThingsAroundYou(Stage& stage)
    : Game(stage, key), puzzle(scope, {.rightDrop = commonSound("Sfx/SfxComputerError14"),
                                       .wrongDrop = commonSound("Sfx/SfxComputerError28"),
                                       .pickUp = commonSound("Sfx/Sfx pick"),
                                       .hideWhenSolved = false,
                                       .fillsOutline = true,
                                       .outline = [this](const Clip& piece) { return picture()[piece.name()]; }})
{
}

Clip puzzlesThingsAroundYou::picture() const
{
    const Clip all = movie[overview][total];
    return all[pictureOf(all.frame())];
}

void puzzlesThingsAroundYou::start()
{
    music.loop(packSound(puzzles::things::music));
    fitCentred(movie[overview], 1.01);
    movie[loadingScreen].gotoAndStop(1);
    puzzle.playRounds(
        random,
        {.pictures = int(objects.size()),
         .rounds = perVisit,
         .setUp = [this](int shown) { return setUp(shown); },
         .solved = [this](int shown, Action next) { solved(shown, std::move(next)); },
         .finished = [this] { ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}}); }});
}

/// The picture waits with its places empty, and each piece beside it shows its part of the picture.
std::vector<Clip> puzzlesThingsAroundYou::setUp(int shown) const
{
    movie[overview][total].gotoAndStop(shown);
    picture().gotoAndStop(1);
    const std::vector<Clip> all = numberedChildren(movie[overview], piece);
    for (const Clip& each : all) {
        each.gotoAndStop(shown);
        movie[overview][copy + each.name()].hide(); // The piece itself is dragged.
    }
    return all;
}

/// The picture shines and is named; a second later the thing goes off with its own sound, and slides out of the
/// screen.
void puzzlesThingsAroundYou::solved(int shown, Action next)
{
    const Thing& thing = objects[std::size_t(shown - 1)];
    picture().gotoAndStop(2);
    timelines.atEnd(picture()[effect], [this, &thing, next] {
        picture()[effect].gotoAndStop(1);
        sounds.play(commonVoice(thing.name));
        pending = scope.after(1000ms, [this, &thing, next] {
            const Clip leaving = picture().gotoAndStop(3)[goingOut].show().gotoAndPlay(1);
            cues = timelines.soundCues(leaving,
                                       {{soundsItself, commonSound(thing.sound)}, {whooshes, commonSound("Sfx/Sfx4")}});
            timelines.atLabel(leaving, outOfScreen, [this, leaving, next] {
                cues.cancel();
                scope.tween(leaving, 1s, {.to = {.x = -W}, .onEnd = [this, leaving, next] {
                                              scope.killTweens(leaving);
                                              leaving.gotoAndStop(1).show();
                                              next();
                                          }});
            });
        });
    });
}

} // namespace zunto
