#pragma once

#include "games/kit/game.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// How one visit of picture puzzles differs from another. Places are paths of child names joined by "/": `fitted`
/// and `rested` from the movie root, the rest from the board.
struct PictureVisitRules {
    std::string_view key;
    std::string_view music; ///< Of the pack, looped through the visit.
    std::vector<std::string_view> fitted; ///< Made `fitHeight` high, and centred.
    double fitHeight = 1.01;
    std::vector<std::string_view> rested; ///< Stopped on their first frame as the visit starts.
    /// The sounds and looks of the pieces. The place of a piece is the child of the shown picture that bears its
    /// name, whatever `outline` says.
    PieceRules pieces;
    int pictures = 1; ///< Numbered from 1.
    int rounds = 1; ///< Pictures a visit, each drawn among those not shown yet.

    std::string_view board; ///< Holds the pieces, the pictures and the gallery.
    std::string_view area; ///< A frame for each picture n, which holds the picture `picture`<n>.
    std::string_view picture;
    std::string_view piece; ///< The pieces `piece`1 and so on, each a frame for each picture.
    std::string_view copyMark; ///< The board's copy of a piece bears this before its name, and stays hidden.

    /// The whole picture: it goes to this frame, where its child `shine` plays to its end and rests on frame 1.
    int wholeFrame = 2;
    std::string_view shine;
    std::function<Location(int picture)> name; ///< Said once the shine is over; none if it is empty.
    Duration beforeLeaving = 1000ms; ///< From the name to the leaving.
    /// The thing goes: the picture goes to this frame, where its child `leaving` plays from its first frame with the
    /// picture's cues. At the label `offAt` it slides to x = −W in `slide`, and rests there on its first frame.
    int leavingFrame = 3;
    std::string_view leaving; ///< Empty if the thing stays.
    std::string_view offAt;
    std::function<std::vector<Cue>(int picture)> cues;
    Duration slide = 1s;

    /// Hidden until the last round is over: then its children `galleryThing`1 and so on show the visit's pictures
    /// in the order in which they came, each on that picture's frame, and pop in one after another. Empty if none.
    std::string_view gallery;
    std::string_view galleryThing = "thing";
    Duration galleryStep = 150ms;
    std::string_view confetti;
    Confetti celebration;
};

/// A visit of picture puzzles on the kit's pieces on outlines: each round shows a picture with its places empty and
/// its pieces beside it; the child drags each piece into its place. A whole picture shines, is named and goes off
/// with its own sounds; after the last, the pictures of the visit come back as a gallery under the confetti.
class PictureVisit : public Game {
public:
    /// A visit that its rules say in full; the rules must outlive it.
    PictureVisit(Stage& stage, const PictureVisitRules& rules);

protected:
    /// Shows picture n waiting for its pieces, and gives them.
    virtual std::vector<Clip> setUp(int picture);
    /// Picture n is whole: by default it shines, is named and leaves, as the rules say; then `next`.
    virtual void solved(int picture, Action next);
    /// After the last round: the gallery and the confetti.
    virtual void finished();

    /// A place of the board, as the rules name it.
    Clip at(std::string_view path) const;
    /// The picture that is shown.
    Clip shownPicture() const;

    const PictureVisitRules& rules;
    PiecePuzzle puzzle;

private:
    void start() override;
    void leave(int picture, Action next);

    Subscription cues;
    Subscription pending;
};

} // namespace zunto
