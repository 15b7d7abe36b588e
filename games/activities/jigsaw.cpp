/*
 * Plays the jigsaws: numbered pieces are dragged onto outlines with the same number until the
 * picture is whole. Jigsaw judges each drop and counts the placed pieces, while DragDrop and
 * DragDropAct supply the sounds, bursts and ending through its hooks. Pieces, outlines and the
 * finished picture are looked up by name in the board clip, which layOutPieces must set before any
 * drag.
 */
#include "games/activities/jigsaw.h"

#include "games/kit/activities_common.h"
#include "games/kit/hint.h"

namespace zunto {

// A logo clip that exists switches on ordering: the pieces must then be placed by ascending
// number. An empty clip allows any order.
template <class Frame>
void Jigsaw<Frame>::layOutPieces(const Clip& clip, int count, const Clip& logo)
{
    board = clip;
    ordering = logo;
    for (int number = 1; number <= count; ++number) {
        const Clip piece = board[activities::jigsaw::pieceName(number)];
        // Pieces are stored by number, so piece n sits at index n - 1; onUp relies on this to get
        // the number back.
        pieces.push_back(piece);
        dragging.offer(piece, {.onPickUp = [this](const Clip& held) { onDown(held); },
                               .judge = [this](const Clip& held) { return onUp(held); },
                               .raised = false});
    }
}

template <class Frame>
Drop Jigsaw<Frame>::onUp(const Clip& piece)
{
    onLetGo(piece);
    // The third piece is found at index 2 and gets number 3. The search succeeds because only
    // clips from this list were offered for dragging.
    const int number = 1 + static_cast<int>(std::ranges::find(pieces, piece) - pieces.begin());
    // Turn is checked before place: while 2 is expected, piece 3 goes back even if it was dropped
    // on its own outline.
    if (ordering && number != expected) {
        onOutOfTurn(piece);
        return Drop::Returned;
    }
    const Clip outline = board[activities::jigsaw::outlineOf(number)];
    if (!piece.overlaps(outline)) {
        onMiss(piece);
        return Drop::Returned;
    }
    ++expected;
    ++placed;
    onSnap(piece, outline);
    // Tested after onSnap, so the last piece is already in its place when the ending begins.
    if (placed == static_cast<int>(pieces.size()))
        onAllPlaced();
    return Drop::Taken;
}

// The outline's position is also the piece's target, which works because both are children of the
// board.
template <class Frame>
void Jigsaw<Frame>::onSnap(const Clip& piece, const Clip& outline)
{
    outline.hide();
    burstOver(outline);
    piece.moveTo(outline.position());
}

// The template bodies are in this file, so each Frame in use needs an instantiation here.
template class Jigsaw<Activity>;
template class Jigsaw<Twin>;

void DragDrop::start()
{
    content = movie[activities::jigsaw::content];
    loopSound();
    // Wider than the screen, and resting on its bottom edge.
    scalingwidth(content, content.height() < H ? 1.15 : 1.17);
    // Centres the content and lets the extra width hang over both sides: 1150 wide on a screen of
    // 1000 gives x = -75.
    placing(content, (W - content.width()) / 2, H - content.height());
    ActivitiesCommon::hide(movie);
    const Clip onBoard = content[activities::jigsaw::board];
    onBoard[activities::jigsaw::finished].gotoAndStop(1).hide();
    onBoard[activities::burst].gotoAndStop(1).hide();
    // The count cannot exceed the pieces that the board has.
    int count = 0;
    // Counting stops at the first gap: with pieces 1, 2 and 4 on the board and totalObjs at 4, the
    // count is 2. Every number up to count therefore has a clip.
    while (count < totalObjs && onBoard.find(activities::jigsaw::pieceName(count + 1)))
        ++count;
    layOutPieces(onBoard, count, content.find(activities::jigsaw::logo));
}

void DragDrop::onDown(const Clip& /*piece*/)
{
    Hint::dismiss(board, activities::collect::hint);
    if (!soundArr.empty())
        heldSound.loop(packSound(soundArr[0]));
}

void DragDrop::burstOver(const Clip& outline)
{
    // Half the outline's size is added to its position to reach its middle. The burst is a child
    // of the board, so no conversion is needed.
    timelines.burst(board[activities::burst].raise(),
                    outline.position() + Point{outline.width(), outline.height()} / 2);
}

void DragDrop::onAllPlaced()
{
    // The completed board stays in view for 800 ms before the finished picture replaces it.
    scope.after(800ms, [this] { finishPicture(); });
}

void DragDrop::finishPicture()
{
    for (const Clip& piece : pieces)
        piece.hide();
    // Pieces and outlines share their numbers, so the piece count covers the outlines too.
    for (int number = 1; number <= static_cast<int>(pieces.size()); ++number)
        board[activities::jigsaw::outlineOf(number)].hide();
    if (const Clip other = board.find(activities::jigsaw::other))
        other.hide();
    timelines.playOnce(board[activities::jigsaw::finished]);
    complete();
}

void DragDropAct::start()
{
    const Clip scene = openTwin();
    movie[activities::burst].gotoAndStop(1);
    scene[activities::jigsaw::finished].gotoAndStop(1).hide();
    // Only "o1" to "o4" are pieces: a name such as "logo" also has an "o" second.
    constexpr int count = 4;
    for (int number = 1; number <= count; ++number)
        scene[activities::jigsaw::pieceName(number)].gotoAndStop(1);
    layOutPieces(scene, count, scene.find(activities::jigsaw::logo));
}

void DragDropAct::onDown(const Clip& piece)
{
    // Saved before raising, which changes the index; onMiss and onSnap use it to put the piece
    // back among its siblings.
    depth = piece.index();
    piece.raise().gotoAndStop(2);
    takeSoundLabel(piece);
}

void DragDropAct::onMiss(const Clip& piece)
{
    sounds.play(sound(twin.wrong));
    board.addAt(piece.gotoAndStop(1), depth);
}

void DragDropAct::onSnap(const Clip& piece, const Clip& outline)
{
    Jigsaw::onSnap(piece, outline);
    sounds.play(rightSound);
    // The placed piece returns to its old depth, so it does not stay above pieces still to be
    // dragged.
    board.addAt(piece, depth);
}

void DragDropAct::burstOver(const Clip& outline)
{
    const Point centre = outline.position() + Point{outline.width(), outline.height()} / 2;
    // This burst belongs to the movie, not the board, so the centre goes from board to root and
    // then into the movie's coordinates.
    timelines.burst(movie[activities::burst], movie.fromRoot(board.toRoot(centre)));
}

void DragDropAct::onAllPlaced()
{
    for (int number = 1; number <= static_cast<int>(pieces.size()); ++number) {
        // Numbers start at 1 and the list at 0, hence the subtraction.
        pieces[std::size_t(number - 1)].hide();
        board[activities::jigsaw::outlineOf(number)].hide();
    }
    if (const Clip other = board.find(activities::jigsaw::other))
        other.hide();
    timelines.playOnce(board[activities::jigsaw::finished]);
    sounds.play(sound(twin.voice));
    celebrate(1000ms);
}

} // namespace zunto
