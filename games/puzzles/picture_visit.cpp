/*
 * Runs a visit of picture rounds through the callbacks that it hands to the puzzle. A solved
 * picture goes through its shine, its name, a pause and its exit, one stage starting the next,
 * until `next` is called. The area's current frame is the state they share: shownPicture derives
 * the picture from it, and the places of the pieces follow.
 */
#include "games/puzzles/picture_visit.h"

#include "games/kit/contract.h"
#include "games/kit/names.h"

namespace zunto {
namespace {

PieceRules withPlaces(PieceRules pieces, std::function<Clip(const Clip&)> place)
{
    pieces.outline = std::move(place);
    return pieces;
}

} // namespace

// The place is looked up when the puzzle asks, so it follows the picture shown at that moment:
// piece `a2` belongs on that picture's child `a2`.
PictureVisit::PictureVisit(Stage& stage, const PictureVisitRules& rules)
    : Game(stage, rules.key), rules(rules),
      puzzle(scope, withPlaces(rules.pieces, [this](const Clip& piece) { return shownPicture()[piece.name()]; }))
{
}

Clip PictureVisit::at(std::string_view path) const
{
    return below(below(movie, rules.board), path);
}

Clip PictureVisit::shownPicture() const
{
    // On frame 4 of the area this gives the child `picture`4, so the area must be moved before the
    // picture is asked for.
    const Clip all = at(rules.area);
    return all[contract::numbered(rules.picture, all.frame())];
}

void PictureVisit::start()
{
    music.loop(packSound(rules.music));
    for (const std::string_view each : rules.fitted)
        fitCentred(below(movie, each), rules.fitHeight);
    for (const std::string_view each : rules.rested)
        below(movie, each).gotoAndStop(1);
    if (!rules.gallery.empty())
        at(rules.gallery).hide();
    puzzle.playRounds(random, {.pictures = rules.pictures,
                               .rounds = rules.rounds,
                               .setUp = [this](int shown) { return setUp(shown); },
                               .solved = [this](int shown, Action next) { solved(shown, std::move(next)); },
                               .finished = [this] { finished(); }});
}

/// The picture waits with its places empty, and each piece beside it shows its part of the picture.
std::vector<Clip> PictureVisit::setUp(int picture)
{
    at(rules.area).gotoAndStop(picture);
    shownPicture().gotoAndStop(1);
    const std::vector<Clip> all = numberedChildren(at(""), rules.piece);
    for (const Clip& each : all) {
        each.gotoAndStop(picture);
        if (!rules.copyMark.empty())
            at(std::string{rules.copyMark} + each.name()).hide();
    }
    return all;
}

void PictureVisit::solved(int picture, Action next)
{
    const Clip whole = shownPicture().gotoAndStop(rules.wholeFrame);
    auto named = [this, picture, next = std::move(next)] {
        if (rules.name)
            sounds.play(rules.name(picture));
        // The wait counts from the start of the name, so a name longer than `beforeLeaving` is
        // still being said as the picture leaves.
        pending = scope.after(rules.beforeLeaving, [this, picture, next] { leave(picture, next); });
    };
    if (rules.shine.empty()) {
        named();
        return;
    }
    timelines.atEnd(whole[rules.shine], [this, whole, named] {
        whole[rules.shine].gotoAndStop(1);
        named();
    });
}

void PictureVisit::leave(int picture, Action next)
{
    if (rules.leaving.empty()) {
        next();
        return;
    }
    const Clip going = shownPicture().gotoAndStop(rules.leavingFrame)[rules.leaving].show().gotoAndPlay(1);
    if (rules.cues)
        cues = timelines.soundCues(going, rules.cues(picture));
    // `next` hangs on this label: the slide starts here and its end calls it, so the `leaving`
    // clip needs `offAt` on its timeline.
    timelines.atLabel(going, std::string{rules.offAt}, [this, going, next] {
        cues.cancel();
        scope.tween(going, rules.slide, {.to = {.x = -W}, .onEnd = [this, going, next] {
                                             scope.killTweens(going);
                                             going.gotoAndStop(1).show();
                                             next();
                                         }});
    });
}

/// The visit's pictures come back, one after another, as the confetti falls.
void PictureVisit::finished()
{
    if (!rules.gallery.empty()) {
        const Clip gallery = at(rules.gallery).show();
        int place = 0;
        for (const int shown : puzzle.shownPictures()) {
            // With fewer things than pictures, the later pictures are left out.
            const Clip thing = gallery.child(rules.galleryThing, ++place);
            if (!thing)
                break;
            // Read before the scale is set to 0, as the pop grows back to it.
            const double scale = thing.scaleX();
            thing.gotoAndStop(shown).setScale(0);
            // `place` already counts this thing, hence the minus 1: with a step of 150 ms the
            // first pops at once, the third after 300 ms.
            scope.after(rules.galleryStep * (place - 1), [this, thing, scale] {
                scope.tween(thing, 300ms, {.to = {.scale = scale}, .ease = Ease::BackOut});
            });
        }
    }
    ending.confetitycode(movie[rules.confetti], rules.celebration);
}

} // namespace zunto
