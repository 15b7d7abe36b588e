#pragma once

#include "games/kit/game.h"
#include "games/kit/layout.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// How one picture in pieces differs from another.
struct PicturePuzzleRules {
    std::string_view pack;
    Location music;
    std::string_view instruction; ///< Of the pack, said as the pieces are offered.
    int pictures = 1; ///< The content numbers 1 to this each give a picture; any other starts nothing.
    int (*piecesOf)(int picture) = nullptr;
    /// The sounds and the looks of the pieces. Its actions are left empty: the game's hooks take their place.
    PieceRules pieces;
    std::vector<std::string_view> fitted; ///< Children of the movie made `fitHeight` high, and centred.
    double fitHeight = 1.01;
    std::vector<Placed> placed; ///< Laid out after those.
    std::string_view confetti;
    Confetti celebration;
};

/// A picture that the content number chooses, whose pieces the child drags onto their outlines (the kit's pieces on
/// outlines, with the pieces `o1`, `o2`... of the picture). Once it is whole its sound plays, the game shows the
/// finished picture, and confetti ends the game.
class PicturePuzzle : public Game {
protected:
    /// The rules must outlive the game.
    PicturePuzzle(Stage& stage, const PicturePuzzleRules& rules);

    /// Readies the movie for the number, before the rules lay it out and the music starts.
    virtual void setUp() {}
    /// What leads up to the puzzle; by default the pieces are offered at once.
    virtual void begin() { offerPieces(); }
    /// What holds the pieces, their outlines and the picture that lacks them, if the movie has that.
    virtual Clip picture() const = 0;
    virtual void pickedUp(const Clip& piece) { (void)piece; }
    /// A piece has landed, before the picture is found whole.
    virtual void placed(const Clip& piece) { (void)piece; }
    /// Played as the picture is whole.
    virtual Location completion() const = 0;
    /// Shows the finished picture, and calls `done` once it has been seen; the confetti follows.
    virtual void celebrate(Action done) { done(); }

    /// Shows the puzzle, says the instruction and lets the pieces be taken.
    void offerPieces();

    int number = 0;
    std::vector<Clip> pieces;

private:
    void start() override;
    PieceRules withHooks(PieceRules pieceRules);

    const PicturePuzzleRules& rules;
    PiecePuzzle puzzle;
};

} // namespace zunto
