#pragma once

#include "games/puzzles/picture_puzzle.h"

namespace zunto {

/// An animal in pieces: the child drags each onto its outline, the animal's name is spoken, and the whole animal
/// shows under confetti. The content number is the frame of the movie that holds the animal.
class DragDropAnimalPuzzle : public PicturePuzzle {
public:
    explicit DragDropAnimalPuzzle(Stage& stage);

private:
    void setUp() override;
    Clip picture() const override;
    void placed(const Clip& piece) override;
    Location completion() const override { return packSound(name); }
    void celebrate(Action done) override;

    std::string name; ///< The label of the animal's frame, which names its sound.
};

} // namespace zunto
