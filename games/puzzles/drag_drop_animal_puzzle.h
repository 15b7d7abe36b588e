#pragma once

#include "games/kit/game.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// An animal in pieces: the child drags each onto its outline, the animal's name is spoken, and the whole animal
/// shows under confetti. The content number is the frame of the movie that holds the animal.
class DragDropAnimalPuzzle : public Game {
public:
    explicit DragDropAnimalPuzzle(Stage& stage);

private:
    void start() override;
    void onPlaced(const Clip& piece);
    void solved();
    void GameOver();

    Clip animal() const;
    /// A part of the animal that the movie may leave out; it tests false then.
    Clip optional(std::string_view name) const;

    int number = 0;
    std::string name; ///< The label of the animal's frame, which names its sound.
    std::vector<Clip> pieces;
    PiecePuzzle puzzle;
};

} // namespace zunto
