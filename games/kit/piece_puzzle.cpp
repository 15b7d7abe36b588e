/*
 * Runs puzzles in which pieces are dragged onto outlines, singly or as a visit of rounds.
 * `dragAndDrop` resets the counts, notes where each piece waits and offers it to `dragging`, which
 * asks `onUpDragDrop` for the verdict on a drop; the hit that completes the count runs `onSolved`.
 * In a visit that action leads, after a pause, back to `nextRound`. `pieces` and `homes` run in
 * parallel, so index k means the same piece in both.
 */
#include "games/kit/piece_puzzle.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"

#include <algorithm>
#include <numeric>

namespace zunto {

Clip PiecePuzzle::targetOf(const Clip& piece)
{
    return piece.parent()[piece.name() + outlineMark];
}

std::vector<Clip> PiecePuzzle::piecesOf(const Clip& container, std::string_view stem)
{
    return numberedChildren(container, stem);
}

std::vector<Clip> PiecePuzzle::piecesOf(const Clip& container, std::string_view stem, int count)
{
    std::vector<Clip> pieces;
    for (int k = 1; k <= count; ++k)
        pieces.push_back(container.child(stem, k));
    return pieces;
}

void PiecePuzzle::hide(const std::vector<Clip>& pieces, const Clip& incomplete)
{
    for (const Clip& piece : pieces)
        targetOf(piece.hide()).hide();
    if (incomplete)
        incomplete.hide();
}

void PiecePuzzle::dragAndDrop(std::vector<Clip> puzzlePieces, Clip incompletePicture, Action solved)
{
    pieces = std::move(puzzlePieces);
    incomplete = std::move(incompletePicture);
    onSolved = std::move(solved);
    // The object serves one puzzle after another, so the old counts and homes must go before the
    // loop appends new ones; otherwise `homes[k]` would belong to an earlier piece.
    grown = correctDragDrop = 0;
    homes.clear();

    if (incomplete)
        incomplete.show();
    for (const Clip& piece : pieces) {
        homes.push_back(piece.position());
        const Clip outline = outlineOf(piece.show()).show();
        if (rules.fillsOutline)
            outline.gotoAndStop(2);
        if (rules.popIn)
            piece.setScale(0);
        if (rules.glowsWhenHeld)
            piece.gotoAndStop(1);
        dragging.offer(piece, {.onPickUp =
                                   [this](const Clip& held) {
                                       if (rules.glowsWhenHeld)
                                           held.gotoAndStop(2);
                                       if (rules.pickUp)
                                           scope.play(*rules.pickUp);
                                       if (rules.onPickUp)
                                           rules.onPickUp(held);
                                   },
                               .judge = [this](const Clip& dropped) { return onUpDragDrop(dropped); }});
    }
    // One timer starts a chain, and the end of each tween starts the next piece. Three pieces
    // begin at about 500, 700 and 900 ms, and a fourth call finds `grown` at 3 and stops.
    if (rules.popIn)
        scope.after(500ms, [this] { fn_tweenFinish(); });
}

void PiecePuzzle::playRounds(Random& random, PieceRounds visit)
{
    draws = &random;
    series = std::move(visit);
    shown.clear();
    nextRound();
}

void PiecePuzzle::nextRound()
{
    // A negative count becomes 0 here, since as a `std::size_t` it would turn into a huge size.
    std::vector<int> numbers(std::size_t(std::max(series.pictures, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    const auto picture =
        drawWhere(*draws, numbers, [this](int n) { return std::ranges::find(shown, n) == shown.end(); });
    if (!picture) { // Fewer pictures than rounds: the visit ends with those it had.
        if (series.finished)
            series.finished();
        return;
    }
    // Listed before the puzzle starts, so that the current round counts: with 3 rounds, the third
    // `solved` finds a size of 3 and finishes.
    shown.push_back(*picture);
    // This must come before `dragAndDrop`, which records the current positions as the new homes;
    // pieces still on their outlines would get those as homes.
    putBack();
    dragAndDrop(series.setUp(*picture), {}, [this, picture = *picture] {
        series.solved(picture, [this] {
            if (std::ssize(shown) >= series.rounds) {
                if (series.finished)
                    series.finished();
                return;
            }
            between = scope.after(series.between, [this] { nextRound(); });
        });
    });
}

void PiecePuzzle::withdraw()
{
    for (const Clip& piece : pieces)
        dragging.withdraw(piece);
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
    scope.play(*rules.popIn);
    scope.tween(pieces[grown++], 200ms,
                {.to = {.scale = 1}, .ease = Ease::QuintOut, .onEnd = [this] { fn_tweenFinish(); }});
}

Drop PiecePuzzle::onUpDragDrop(const Clip& piece)
{
    const Clip target = outlineOf(piece);
    if (!piece.overlaps(target)) {
        scope.play(rules.wrongDrop);
        if (rules.glowsWhenHeld)
            piece.gotoAndStop(1);
        if (rules.onMissed)
            rules.onMissed(piece);
        return Drop::Returned;
    }
    scope.play(rules.rightDrop);
    piece.moveTo(target.position());
    if (rules.fillsOutline) {
        target.gotoAndStop(1);
        piece.hide();
    }
    if (rules.outlineGoes)
        target.hide();
    if (rules.sparkle) {
        const Clip burst = rules.sparkle(piece).raise();
        burst.moveTo(piece.position() + Point{piece.width() / 2, piece.height() / 2});
        timelines.playOnce(burst, [burst] { burst.gotoAndStop(1); });
    }
    if (rules.onPlaced)
        rules.onPlaced(piece);
    // Counted after `onPlaced`, so `placed()` read inside that call leaves this piece out.
    if (++correctDragDrop == pieces.size()) {
        if (rules.hideWhenSolved)
            hide(pieces, incomplete);
        onSolved();
    }
    return Drop::Taken;
}

} // namespace zunto
