/*
 * Runs a puzzle from the first piece popping in to the last one snapping. dragAndDrop shows all at
 * once but with the pieces at scale zero, and fn_tweenFinish then grows them one by one, each
 * tween starting the next. Drops are judged separately against the piece's own outline, and the
 * last correct one hides the puzzle and reports it solved.
 */
#include "games/feeding/piece_puzzle.h"

#include "games/feeding/contract.h"
#include "games/kit/names.h"
#include "games/kit/sounds.h"

namespace zunto {
namespace {

Clip targetOf(const Clip& piece)
{
    return piece.parent()[piece.name() + feeding::outlineMark];
}

} // namespace

std::vector<Clip> PiecePuzzle::piecesOf(const Clip& container, std::string_view stem)
{
    return numberedChildren(container, stem);
}

void PiecePuzzle::hide(const std::vector<Clip>& pieces, const Clip& incomplete)
{
    for (const Clip& piece : pieces)
        targetOf(piece.hide()).hide();
    incomplete.hide();
}

void PiecePuzzle::dragAndDrop(std::vector<Clip> puzzlePieces, Clip incompletePicture, Action solved)
{
    pieces = std::move(puzzlePieces);
    incomplete = std::move(incompletePicture);
    onSolved = std::move(solved);
    grown = correctDragDrop = 0;
    // `homes` must run parallel to `pieces`, because putBack pairs them by index.
    homes.clear();

    incomplete.show();
    for (const Clip& piece : pieces) {
        homes.push_back(piece.position());
        targetOf(piece.setScale(0).show()).show();
        dragging.offer(piece, {.judge = [this](const Clip& dropped) { return onUpDragDrop(dropped); }});
    }
    scope.after(500ms, [this] { fn_tweenFinish(); });
}

void PiecePuzzle::putBack() const
{
    for (std::size_t k = 0; k < pieces.size(); ++k)
        pieces[k].moveTo(homes[k]);
}

/// Pops the next piece in, if there is one.
void PiecePuzzle::fn_tweenFinish()
{
    if (grown == pieces.size())
        return;
    scope.play(commonSound("y_activities/win"));
    // Counted as its tween starts, so the call at the tween's end finds the next piece. With 3
    // pieces the fourth call stops the chain.
    scope.tween(pieces[grown++], 200ms,
                {.to = {.scale = 1}, .ease = Ease::QuintOut, .onEnd = [this] { fn_tweenFinish(); }});
}

Drop PiecePuzzle::onUpDragDrop(const Clip& piece)
{
    const Clip target = targetOf(piece);
    if (!piece.overlaps(target)) {
        scope.play(commonSound("xtra/Wrong3"));
        return Drop::Returned;
    }
    scope.play(commonSound("Sfx/SfxBeep4"));
    piece.moveTo(target.position());
    if (++correctDragDrop == pieces.size()) {
        // Hidden before the action runs, so that whatever the action shows is not covered or
        // hidden by the old puzzle.
        hide(pieces, incomplete);
        onSolved();
    }
    return Drop::Taken;
}

} // namespace zunto
