#pragma once

#include "games/kit/conveyor.h"
#include "games/kit/game.h"
#include "games/kit/layout.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// Panels that ride past, over ground that comes round, before the puzzle: the first panel, the puzzle's, and the
/// others in a shuffled order, side by side from the left edge and each the screen's height high. The ride stops once
/// the first panel's right edge has gone left of a mark that depends on the screen's shape, and the puzzle begins.
struct PanelRide {
    struct Row {
        std::string_view name; ///< Its pieces are the children of the ground named this and 1, 2...
        double step; ///< How far they move a frame, in the ground's units.
    };
    std::string_view ground; ///< From the movie root; empty if there is no ride.
    std::vector<Row> rows;
    std::string_view first; ///< The panel that leads, from the movie root. Every panel stands at its top left corner.
    double step = 0.03; ///< How far the panels move a frame, in the screen's heights.
    std::string_view border; ///< A child of every panel, hidden through the visit; empty if there is none.
    double outlineAlpha = 1; ///< Of the outlines of the pieces on every panel.
    /// The stop mark, in the first panel's heights from the left edge: the screen's width over its height times
    /// `markPerAspect`, plus `markBase`.
    double markPerAspect = 0;
    double markBase = 0;
    std::vector<std::string_view> hidden; ///< Children of the movie that wait hidden.
};

/// A character that rests on frame 1, waits on frame `waiting` once the puzzle begins, and cheers from frame
/// `cheerFrom` to its last as the picture is finished; then it rests again, or as soon as the finished picture has
/// been seen.
struct PuzzleCheer {
    std::string_view character; ///< From the movie root; empty if there is none.
    int waiting = 2;
    int cheerFrom = 3;
};

/// How one picture in pieces differs from another.
struct PicturePuzzleRules {
    std::string_view pack;
    Location music;
    std::string_view instruction; ///< Of the pack, said as the pieces are offered.
    int pictures = 1; ///< The content numbers 1 to this each give a picture; any other starts nothing.
    int (*piecesOf)(int picture) = nullptr;
    /// The sounds and the looks of the pieces. Its `onPlaced` is left empty: the game's hook takes its place.
    PieceRules pieces;
    std::vector<std::string_view> fitted; ///< Children of the movie made `fitHeight` high, and centred.
    double fitHeight = 1.01;
    std::vector<Placed> placed; ///< Laid out after those.
    std::string_view confetti;
    Confetti celebration;

    /// Where the pieces are, from the movie root: with `numbered`, the child of this name and the picture's number.
    std::string_view picture;
    bool numbered = false;
    /// The movie shows the picture on the frame of its number, whose label names the pack's sound once it is whole;
    /// otherwise the game says what it plays (`completion`).
    bool onFrames = false;
    /// A child of the picture that waits hidden on its first frame and plays once the picture is whole,
    /// `finishAfter` later; empty if there is none.
    std::string_view finished;
    Duration finishAfter{};
    /// The confetti waits for the finished picture's last frame; the pictures that this lists are held there.
    bool finishSeen = false;
    std::vector<int> heldAtTheEnd;
    /// As the finished picture shows, the pieces, their outlines and the picture that lacked them go, and so do
    /// these children of the picture.
    bool piecesGo = false;
    std::vector<std::string_view> goneWhenWhole;
    /// A piece of a picture that has a part named this and the piece's number gives way to that part as it lands
    /// (the part waits hidden); empty if there are none.
    std::string_view parts;

    PanelRide ride;
    PuzzleCheer cheer;
    /// What plays as the picture is whole, for its number; when it is empty, the sound that the frame's label names.
    std::function<Location(int picture)> completion;
    /// When it is set, the picture that is whole raises "Game Level Complete", with this as `levelText`.
    std::function<std::string(int picture)> levelText;
    /// On the devices that keep running in the background, leaving the game quits the whole application.
    bool quitsInTheBackground = false;
};

/// A picture that the content number chooses, whose pieces the child drags onto their outlines (the kit's pieces on
/// outlines, with the pieces `o1`, `o2`... of the picture). Once it is whole its sound plays, the game shows the
/// finished picture, and confetti ends the game.
class PicturePuzzle : public Game {
public:
    /// A game that its rules say in full; the rules must outlive it.
    PicturePuzzle(Stage& stage, const PicturePuzzleRules& rules);

protected:
    /// Readies the movie for the number, before the rules lay it out and the music starts.
    virtual void setUp() {}
    /// What leads up to the puzzle; by default the rules' ride, if there is one, and then the pieces are offered.
    virtual void begin();
    /// A piece has landed, before the picture is found whole. By default it gives way to its part, if it has one.
    virtual void placed(const Clip& piece);
    /// Played as the picture is whole: by default the rules' `completion`, or the sound that the frame's label names.
    virtual Location completion() const;
    /// Shows the finished picture as the rules say, and calls `done` once it has been seen; the confetti follows.
    virtual void celebrate(Action done);

    /// What holds the pieces, their outlines and the picture that lacks them, if the movie has that.
    Clip picture() const;

    /// Shows the puzzle, says the instruction and lets the pieces be taken.
    void offerPieces();

    int number = 0;
    std::vector<Clip> pieces;

public:
    /// The rules' `levelText` for the picture, once it is whole.
    std::string levelText;

private:
    void start() override;
    PieceRules withHooks(PieceRules pieceRules);
    void layRide();
    std::vector<Clip> panelsInTurn();
    void arrive();
    void finish(Action done);

    Clip part(const Clip& piece) const;

    const PicturePuzzleRules& rules;
    PiecePuzzle puzzle;
    Conveyor ride{scope};
    Subscription finishing;
    Subscription cheering;
};

} // namespace zunto
