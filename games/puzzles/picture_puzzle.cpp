#include "games/puzzles/picture_puzzle.h"

#include "games/kit/names.h"
#include "games/puzzles/contract.h"

namespace zunto {

PicturePuzzle::PicturePuzzle(Stage& stage, const PicturePuzzleRules& rules)
    : Game(stage, rules.pack, ScreenForm::Plain), rules(rules), puzzle(scope, withHooks(rules.pieces))
{
}

PieceRules PicturePuzzle::withHooks(PieceRules pieceRules)
{
    pieceRules.onPlaced = [this](const Clip& piece) { placed(piece); };
    return pieceRules;
}

Clip PicturePuzzle::picture() const
{
    return rules.numbered ? movie.child(rules.picture, number) : below(movie, rules.picture);
}

Clip PicturePuzzle::part(const Clip& piece) const
{
    return rules.parts.empty() ? Clip{} : picture().find(rules.parts, numberOf(piece));
}

void PicturePuzzle::start()
{
    number = content.number();
    if (number < 1 || number > rules.pictures)
        return;
    if (rules.onFrames)
        movie.gotoAndStop(number);
    setUp();
    if (const Clip shown = rules.finished.empty() ? Clip{} : picture().find(rules.finished))
        shown.gotoAndStop(1).hide();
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

void PicturePuzzle::offerPieces()
{
    const Clip holder = picture();
    pieces = PiecePuzzle::piecesOf(holder, puzzles::pieces::piece, rules.piecesOf(number));
    sounds.play(packSound(rules.instruction));
    puzzle.dragAndDrop(pieces, holder.find(puzzles::pieces::incomplete), [this] {
        sounds.play(completion());
        celebrate([this] {
            puzzle.withdraw();
            ending.confetitycode(movie[rules.confetti], rules.celebration);
        });
    });
}

void PicturePuzzle::placed(const Clip& piece)
{
    if (const Clip shown = part(piece)) {
        piece.hide();
        shown.show();
    }
}

void PicturePuzzle::celebrate(Action done)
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
        if (!shown || !rules.finishSeen)
            return done();
        // Seen to its end once, whether it is held there or goes round again.
        finishing = scope.eachFrame([this, shown, done] {
            if (!shown.atLastFrame())
                return;
            finishing.cancel();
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
