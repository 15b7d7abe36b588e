#pragma once

#include "games/kit/dragging.h"

namespace zunto {

/// The puzzle with which every chomp game begins: pieces pop in, and the child drags each onto its outline. A piece's
/// outline is the sibling that has its name with "Target" appended.
class PiecePuzzle {
public:
    explicit PiecePuzzle(Scope& scope) : scope(scope) {}

    /// The pieces `<stem>1` and so on of a container.
    static std::vector<Clip> piecesOf(const Clip& container, std::string_view stem);
    /// Hides the pieces, their outlines and the picture that lacks them.
    static void hide(const std::vector<Clip>& pieces, const Clip& incomplete);

    /// Shows the puzzle. When the last piece has snapped it is hidden again, and the action runs.
    void dragAndDrop(std::vector<Clip> puzzlePieces, Clip incompletePicture, Action solved);
    /// Puts the pieces of the last puzzle back where they waited.
    void putBack() const;

private:
    void fn_tweenFinish();
    Drop onUpDragDrop(const Clip& piece);

    Scope& scope;
    Dragging dragging{scope};
    std::vector<Clip> pieces;
    std::vector<Point> homes;
    Clip incomplete;
    Action onSolved;
    std::size_t grown = 0; ///< Pieces that have begun to pop in.
    std::size_t correctDragDrop = 0;
};

} // namespace zunto
