#pragma once

#include "games/kit/dragging.h"
#include "games/kit/timelines.h"
#include "runtime/base/random.h"
#include "runtime/files/location.h"

namespace zunto {

/// How one puzzle of pieces on outlines differs from another.
struct PieceRules {
    Location rightDrop;
    Location wrongDrop;
    /// Pieces start at nothing and pop in one after another, each with this sound; none for pieces already there.
    std::optional<Location> popIn;
    std::optional<Location> pickUp;
    /// The placed pieces, their outlines and the picture that lacks them are hidden once the last has snapped.
    bool hideWhenSolved = true;
    /// The outline shows its piece once it is in: it waits empty on its frame 2, and goes to its frame 1 as the piece
    /// lands there and hides.
    bool fillsOutline = false;
    /// The outline hides as its piece lands on it.
    bool outlineGoes = false;
    /// A piece shows its second frame while it is held and once it has landed, and its first otherwise (a piece of
    /// one frame stays as it is).
    bool glowsWhenHeld = false;
    /// Where a piece goes, when that is not the sibling that `targetOf` names.
    std::function<Clip(const Clip& piece)> outline;
    /// A burst for each piece that lands: raised above its siblings, moved from where the piece stands by half the
    /// piece's size (to its middle, for a piece that stands on its top left corner), played once from its first frame
    /// and left there on its first frame.
    std::function<Clip(const Clip& piece)> sparkle;
    std::function<void(const Clip&)> onPickUp;
    std::function<void(const Clip&)> onPlaced; ///< After the piece has snapped and before the puzzle is solved.
    std::function<void(const Clip&)> onMissed;
};

/// A visit of puzzles one after another, each on a picture drawn among those not shown yet.
struct PieceRounds {
    int pictures = 1; ///< The pictures are numbered from 1 to this.
    int rounds = 1;
    /// Shows picture n waiting for its pieces, and gives them.
    std::function<std::vector<Clip>(int picture)> setUp;
    /// Plays once picture n is whole, and calls `next` when it is over.
    std::function<void(int picture, Action next)> solved;
    Action finished; ///< Once the last round's `solved` is over.
    Duration between = 500ms; ///< From one round's `next` to the next round.
};

/// Pieces that the child drags onto their outlines. A piece's outline is the sibling that has its name with "Target"
/// appended, unless the rules say otherwise; a piece is placed when its box touches its outline's anywhere, and then
/// snaps onto it. A miss goes back at once to where it was picked up.
class PiecePuzzle {
public:
    PiecePuzzle(Scope& scope, PieceRules rules) : scope(scope), rules(std::move(rules)) {}

    static constexpr const char* outlineMark = "Target";
    static Clip targetOf(const Clip& piece);
    /// The pieces `stem`1, `stem`2 and so on of a container.
    static std::vector<Clip> piecesOf(const Clip& container, std::string_view stem);
    /// Its pieces `stem`1 to `stem``count`.
    static std::vector<Clip> piecesOf(const Clip& container, std::string_view stem, int count);
    /// Hides the pieces, their outlines and the picture that lacks them, if there is one.
    static void hide(const std::vector<Clip>& pieces, const Clip& incomplete);

    /// Shows the puzzle and offers its pieces. When the last piece has snapped, the action runs.
    void dragAndDrop(std::vector<Clip> puzzlePieces, Clip incompletePicture, Action solved);
    /// Plays the rounds of a visit, each with `dragAndDrop`, and the pieces of a round put back where they waited.
    void playRounds(Random& random, PieceRounds visit);
    /// No piece can be picked up any more; one that is held stays where it is.
    void withdraw();
    /// Puts the pieces of the last puzzle back where they waited.
    void putBack() const;

    std::size_t placed() const { return correctDragDrop; }
    /// The pictures of the visit so far, in the order in which they came.
    const std::vector<int>& shownPictures() const { return shown; }

private:
    Clip outlineOf(const Clip& piece) const { return rules.outline ? rules.outline(piece) : targetOf(piece); }
    void fn_tweenFinish();
    void nextRound();
    Drop onUpDragDrop(const Clip& piece);

    Scope& scope;
    PieceRules rules;
    Dragging dragging{scope};
    Timelines timelines{scope};
    std::vector<Clip> pieces;
    std::vector<Point> homes;
    Clip incomplete;
    Action onSolved;
    std::size_t grown = 0; ///< Pieces that have begun to pop in.
    std::size_t correctDragDrop = 0;
    Random* draws = nullptr;
    PieceRounds series;
    std::vector<int> shown; ///< The pictures of the visit so far.
    Subscription between;
};

} // namespace zunto
