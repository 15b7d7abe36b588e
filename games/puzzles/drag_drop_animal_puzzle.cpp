/*
 * Supplies what an animal puzzle adds to PicturePuzzle: a table of rules, and hooks that work on
 * the clip inside the movie's current frame. Setting up picks that frame and hides the finished
 * artwork, each drop may reveal part of it, and the celebration swaps the pieces for the whole.
 */
#include "games/puzzles/drag_drop_animal_puzzle.h"

#include "games/kit/names.h"
#include "games/puzzles/contract.h"

namespace zunto {
namespace {

using namespace puzzles::animals;

const PicturePuzzleRules animalRules{.pack = key,
                                     .music = soundOfPack(key, music),
                                     .instruction = instruction,
                                     .pictures = count,
                                     .piecesOf = piecesOf,
                                     .pieces = {.rightDrop = commonSound("Sfx/SfxWindChime4"),
                                                .wrongDrop = commonSound("emotions/UhohLady1"),
                                                .pickUp = commonSound("Sfx/Sfx pick"),
                                                .hideWhenSolved = false,
                                                .outlineGoes = true,
                                                .glowsWhenHeld = true},
                                     .fitted = {background, confetti, dimmer},
                                     .confetti = confetti,
                                     .celebration = {.ground = ending::Dimmed{}}};

} // namespace

DragDropAnimalPuzzle::DragDropAnimalPuzzle(Stage& stage) : PicturePuzzle(stage, animalRules) {}

Clip DragDropAnimalPuzzle::picture() const
{
    return movie[background][animal];
}

/// The movie's frame is the animal's; its finished picture and the two parts of the two-piece animal wait hidden.
void DragDropAnimalPuzzle::setUp()
{
    // The jump comes first, since both the label and the clips found below belong to the frame
    // shown.
    movie.gotoAndStop(number);
    name = movie.label();
    for (const char* part : {whole, firstPart, secondPart}) {
        // Not every animal has all three clips, so a missing one is skipped.
        if (const Clip clip = picture().find(part))
            clip.gotoAndStop(1).hide();
    }
}

/// Each of the two pieces of the two-piece animal gives way to its part of the finished animal.
void DragDropAnimalPuzzle::placed(const Clip& piece)
{
    // Piece 1 reveals firstPart and any other number secondPart; animals with more pieces keep
    // them in view.
    if (pieces.size() == 2)
        picture()[numberOf(piece.hide()) == 1 ? firstPart : secondPart].show();
}

void DragDropAnimalPuzzle::celebrate(Action done)
{
    scope.after(800ms, [this, done = std::move(done)] {
        PiecePuzzle::hide(pieces, picture().find(incomplete));
        // Compares pointers, not text: other is hidden, while both parts are shown.
        for (const char* part : {other, firstPart, secondPart}) {
            if (const Clip clip = picture().find(part))
                clip.setVisible(part != other);
        }
        if (const Clip real = picture().find(whole))
            real.show().gotoAndPlay(1);
        // Runs as soon as the whole animal starts to play, without waiting for it to finish, and
        // also when there is none.
        done();
    });
}

} // namespace zunto
