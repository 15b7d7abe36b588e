#include "games/puzzles/drag_drop_animal_puzzle.h"

#include "games/kit/names.h"
#include "games/puzzles/contract.h"

namespace zunto {
namespace {

using namespace puzzles::animals;

} // namespace

DragDropAnimalPuzzle::DragDropAnimalPuzzle(Stage& stage)
    : Game(stage, key, ScreenForm::Plain), puzzle(scope, {.rightDrop = commonSound("Sfx/SfxWindChime4"),
                                                          .wrongDrop = commonSound("emotions/UhohLady1"),
                                                          .pickUp = commonSound("Sfx/Sfx pick"),
                                                          .hideWhenSolved = false,
                                                          .outlineGoes = true,
                                                          .onPickUp =
                                                              [this](const Clip& piece) {
                                                                  if (number == twoFramed)
                                                                      piece.gotoAndStop(2);
                                                              },
                                                          .onPlaced = [this](const Clip& piece) { onPlaced(piece); },
                                                          .onMissed =
                                                              [this](const Clip& piece) {
                                                                  if (number == twoFramed)
                                                                      piece.gotoAndStop(1);
                                                              }})
{
}

Clip DragDropAnimalPuzzle::animal() const
{
    return movie[background][puzzles::animals::animal];
}

Clip DragDropAnimalPuzzle::optional(std::string_view part) const
{
    return animal().find(part);
}

void DragDropAnimalPuzzle::start()
{
    number = content.number();
    if (number < 1 || number > movie.frameCount())
        return;
    movie.gotoAndStop(number);
    name = movie.label();

    for (const char* each : {background, confetti, dimmer})
        fitCentred(movie[each], 1.01);
    if (const Clip real = optional(whole))
        real.gotoAndStop(1).hide();
    for (const char* part : {firstPart, secondPart}) {
        if (const Clip clip = optional(part))
            clip.hide();
    }

    music.loop(packSound(puzzles::animals::music));
    sounds.play(packSound(instruction));
    ending.hide(movie[confetti]);

    pieces = PiecePuzzle::piecesOf(animal(), piece, piecesOf(number));
    for (const Clip& each : pieces) {
        if (number == twoFramed)
            each.gotoAndStop(1);
    }
    puzzle.dragAndDrop(pieces, optional(incomplete), [this] { solved(); });
}

/// Each of the two pieces of the two-piece animal gives way to its part of the finished animal.
void DragDropAnimalPuzzle::onPlaced(const Clip& piece)
{
    if (pieces.size() != 2)
        return;
    piece.hide();
    animal()[numberOf(piece) == 1 ? firstPart : secondPart].show();
}

void DragDropAnimalPuzzle::solved()
{
    sounds.play(packSound(name));
    scope.after(800ms, [this] { GameOver(); });
}

void DragDropAnimalPuzzle::GameOver()
{
    PiecePuzzle::hide(pieces, optional(incomplete));
    for (const char* part : {other, firstPart, secondPart}) {
        if (const Clip clip = optional(part))
            clip.setVisible(part != other);
    }
    if (const Clip real = optional(whole))
        real.show().gotoAndPlay(1);
    ending.confetitycode(movie[confetti], {.ground = ending::Dimmed{}});
}

} // namespace zunto
