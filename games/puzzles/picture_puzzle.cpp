/*
 * Plays one picture puzzle whose variations come from the rules, where an empty name switches its
 * feature off. start prepares the picture chosen by `number`, and begin offers the pieces at once
 * or after a ride past a row of panels. When the last piece is in, the completion sound, the cheer
 * and the finished picture follow, each step passing on the action that ends in the confetti.
 */
#include "games/puzzles/picture_puzzle.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/puzzles/contract.h"
#include "runtime/ports/device.h"
#include "runtime/ports/system.h"

#include <algorithm>

namespace zunto {

PicturePuzzle::PicturePuzzle(Stage& stage, const PicturePuzzleRules& rules)
    : Game(stage, rules.pack, ScreenForm::Plain), rules(rules), puzzle(scope, withHooks(rules.pieces))
{
    if (rules.quitsInTheBackground && stage.info().armProcessor)
        scope.on(events::deactivate, [this] { this->stage.device().system.quit(); });
}

// Works on its own copy, so the rules passed in stay as they are; an `onPlaced` they already had
// is replaced.
PieceRules PicturePuzzle::withHooks(PieceRules pieceRules)
{
    pieceRules.onPlaced = [this](const Clip& piece) { placed(piece); };
    return pieceRules;
}

// Depends on `number`, so it has a meaning only once start has set it.
Clip PicturePuzzle::picture() const
{
    return rules.numbered ? movie.child(rules.picture, number) : below(movie, rules.picture);
}

// Gives an empty clip when the rules name no parts, which callers must test for.
Clip PicturePuzzle::part(const Clip& piece) const
{
    return rules.parts.empty() ? Clip{} : picture().find(rules.parts, numberOf(piece));
}

void PicturePuzzle::start()
{
    number = content.number();
    // A number outside 1 to `pictures` leaves the game without music or pieces.
    if (number < 1 || number > rules.pictures)
        return;
    // Comes before the lookups below, which have to find the children of this frame.
    if (rules.onFrames)
        movie.gotoAndStop(number);
    if (!rules.cheer.character.empty())
        movie[rules.cheer.character].gotoAndStop(1);
    for (const std::string_view each : rules.ride.hidden)
        movie[each].hide();
    if (!rules.ride.ground.empty())
        layRide();
    setUp();
    if (const Clip shown = rules.finished.empty() ? Clip{} : picture().find(rules.finished))
        shown.gotoAndStop(1).hide();
    // The parts stay hidden until placed shows them one by one.
    for (int k = 1; k <= rules.piecesOf(number); ++k) {
        if (const Clip each = rules.parts.empty() ? Clip{} : picture().find(rules.parts, k))
            each.hide();
    }
    for (const std::string_view each : rules.fitted)
        fitCentred(movie[each], rules.fitHeight);
    lay(movie, rules.placed, {W, H});
    ending.hide(movie[rules.confetti]);
    music.loop(rules.music);
    begin();
}

void PicturePuzzle::layRide()
{
    const PanelRide& lead = rules.ride;
    for (const PanelRide::Row& row : lead.rows)
        ride.addRow(numberedChildren(below(movie, lead.ground), row.name), row.step);
    // The first panel and the puzzle fill every screen until the ride stops, so the rest never come into sight, and
    // are not drawn.
    double x = 0;
    // Panels are laid edge to edge, each width read after scaling: widths of 800 and 900 put the
    // first three at 0, 800 and 1700.
    for (std::size_t k = 0; const Clip& each : panelsInTurn()) {
        placing(scalingheight(each, 1.0), x, 0).setVisible(k++ < 2);
        x += each.width();
        if (!lead.border.empty())
            each[lead.border].hide();
        for (const Clip& outline : each.childrenContaining(puzzles::pieces::outlineMark))
            outline.setAlpha(lead.outlineAlpha);
        ride.carry(each, lead.step * H);
        if (each != below(movie, lead.first) && !rules.finished.empty())
            each[rules.finished].gotoAndStop(1).hide();
    }
}

/// The first panel, the puzzle's, and the others in a shuffled order.
std::vector<Clip> PicturePuzzle::panelsInTurn()
{
    std::vector<Clip> others;
    for (int n = 1; n <= rules.pictures; ++n) {
        if (n != number)
            others.push_back(movie.child(rules.picture, n));
    }
    std::vector<Clip> ring{below(movie, rules.ride.first), picture()};
    // Only the other panels are shuffled; the puzzle must stay second, where the ride stops for
    // it.
    std::ranges::copy(shuffled(random, others), std::back_inserter(ring));
    return ring;
}

void PicturePuzzle::begin()
{
    if (rules.ride.ground.empty())
        offerPieces();
    else
        ride.start([this] { arrive(); });
}

void PicturePuzzle::arrive()
{
    const Clip leading = below(movie, rules.ride.first);
    // The ride goes on until the first panel's right edge has passed a mark that depends on the
    // screen's shape. With a height of 600, W / H = 1.5, markPerAspect 0.2 and markBase 0.1, the
    // mark is 600 * (0.3 + 0.1) = 240.
    if (leading.x() + leading.width() >= leading.height() * (rules.ride.markPerAspect * W / H + rules.ride.markBase))
        return;
    ride.stop();
    if (!rules.cheer.character.empty())
        movie[rules.cheer.character].gotoAndStop(rules.cheer.waiting);
    offerPieces();
}

Location PicturePuzzle::completion() const
{
    // Without a rule of its own, the sound is named by the label of the movie's current frame.
    return rules.completion ? rules.completion(number) : packSound(movie.label());
}

void PicturePuzzle::offerPieces()
{
    const Clip holder = picture();
    pieces = PiecePuzzle::piecesOf(holder, puzzles::pieces::piece, rules.piecesOf(number));
    sounds.play(packSound(rules.instruction));
    puzzle.dragAndDrop(pieces, holder.find(puzzles::pieces::incomplete), [this] {
        sounds.play(completion());
        // A dimmer is painted unseen while the picture comes alive, not in the frame in which the confetti comes.
        ending.readyDimmer(movie[rules.confetti], rules.celebration);
        // The pieces are withdrawn after the celebration, just before the confetti.
        celebrate([this] {
            puzzle.withdraw();
            ending.confetitycode(movie[rules.confetti], rules.celebration);
        });
    });
}

// Where the picture has a matching part, that part takes over from the dragged piece; otherwise
// the piece itself stays in view.
void PicturePuzzle::placed(const Clip& piece)
{
    if (const Clip shown = part(piece)) {
        piece.hide();
        shown.show();
    }
}

void PicturePuzzle::celebrate(Action done)
{
    if (rules.levelText) {
        levelText = rules.levelText(number);
        stage.raise("Game Level Complete");
    }
    if (rules.cheer.character.empty())
        return finish(std::move(done));
    const Clip character = movie[rules.cheer.character].gotoAndPlay(rules.cheer.cheerFrom);
    // Lets the character cheer once and then rest, even if the finished picture takes longer. If
    // it takes less time, the action below cuts the cheer short.
    cheering = scope.eachFrame([character] {
        if (character.atLastFrame())
            character.gotoAndStop(1);
    });
    finish([this, character, done = std::move(done)] {
        cheering.cancel();
        character.gotoAndStop(1);
        done();
    });
}

// The work is wrapped in a local function so that it can run now or after `finishAfter`.
// `finishing` holds first that delay and then the watch on the finished picture.
void PicturePuzzle::finish(Action done)
{
    const auto finish = [this, done = std::move(done)] {
        const Clip holder = picture();
        if (rules.piecesGo)
            PiecePuzzle::hide(pieces, holder.find(puzzles::pieces::incomplete));
        for (const std::string_view each : rules.goneWhenWhole) {
            if (const Clip gone = holder.find(each))
                gone.hide();
        }
        const Clip shown = rules.finished.empty() ? Clip{} : holder.find(rules.finished);
        if (shown)
            shown.show().gotoAndPlay(1);
        // With nothing to show, or no need to see it through, the next step follows at once.
        if (!shown || !rules.finishSeen)
            return done();
        // Seen to its end once, whether it is held there or goes round again.
        finishing = scope.eachFrame([this, shown, done] {
            if (!shown.atLastFrame())
                return;
            finishing.cancel();
            // Pictures listed here freeze on their last frame; the others are left running behind
            // the confetti.
            if (std::ranges::find(rules.heldAtTheEnd, number) != rules.heldAtTheEnd.end())
                shown.stop();
            done();
        });
    };
    if (rules.finishAfter > Duration{})
        finishing = scope.after(rules.finishAfter, finish);
    else
        finish();
}

} // namespace zunto
