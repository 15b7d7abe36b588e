#include "games/puzzles/picture_puzzle.h"

#include "games/puzzles/contract.h"

namespace zunto {

PicturePuzzle::PicturePuzzle(Stage& stage, const PicturePuzzleRules& rules)
    : Game(stage, rules.pack, ScreenForm::Plain), rules(rules), puzzle(scope, withHooks(rules.pieces))
{
}

PieceRules PicturePuzzle::withHooks(PieceRules pieceRules)
{
    pieceRules.onPickUp = [this](const Clip& piece) { pickedUp(piece); };
    pieceRules.onPlaced = [this](const Clip& piece) { placed(piece); };
    return pieceRules;
}

void PicturePuzzle::start()
{
    number = content.number();
    if (number < 1 || number > rules.pictures)
        return;
    setUp();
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

} // namespace zunto
