/*
 * Draws the puzzle side of the chomp games: the board with its pieces, the finished picture, the
 * table and the scene around them. Games with many puzzles call pieceContainer and hand the result
 * to placeChompScene, while chompActivity puts a single puzzle and its monster into one clip. Both
 * go through placePuzzle, which cuts the picture and places outlines and loose pieces by numbered
 * names. Puzzle positions are relative to the board's centre, and what the game shows later starts
 * hidden.
 */
#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pictures/cutter.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

constexpr Rect containerBox = Rect::centred({}, narrowScene, 448);
constexpr Point picturePlace{-212, -14};
// Starts to the right of the round plate, whose edge is at -212 + 180 = -32, so the middles of
// waiting pieces keep off it.
constexpr Rect pieceArea{-6, -208, 356, 378};

Drawing choppingBoard()
{
    const Rect top{-408, -222, 816, 414};
    const Colour timber = lighter(wood, 0.3);
    Drawing board;
    board.fill(rectangle({top.x - 4, top.y + 20, top.width + 8, top.height + 2}, 60), ink.withAlpha(0.14));
    board.fill(rectangle({top.x, top.y + 13, top.width, top.height}, 56), darker(wood, 0.2));
    board.fill(rectangle(top, 56), painted(timber)).stroke(rectangle(top.grown(-15), 43), darker(timber, 0.1), 4);
    // The remainder staggers the starts of the grain: i * 47 % 90 gives 0, 47, 4, 51, 8 and 55.
    for (int i = 0; i < 6; ++i) {
        const Point from{-20.0 + i * 47 % 90, -168.0 + i * 61};
        board.stroke(curve({from, from + Point{110, -6}, from + Point{200, 3}, from + Point{290, -2}}),
                     brown.withAlpha(0.1), 3);
    }
    board.fill(circle(picturePlace + Point{0, 7}, 180), brown.withAlpha(0.22));
    board.fill(circle(picturePlace, 180), linear(white, lighter(sky, 0.86)));
    return board.stroke(circle(picturePlace, 168), lighter(sky, 0.45), 5);
}

/// The pieces wait in the same grid as they are cut in, spread out and each in the next one's place.
Point homeOf(int index, const ChompPuzzle& puzzle)
{
    // With 3 columns and 2 rows, piece 0 waits in cell 1 and piece 5 wraps round to cell 0. Cell 1
    // has its middle at 178, 94.5 within the area, so the home is 172, -113.5.
    const int cell = (index + 1) % (puzzle.columns * puzzle.rows);
    const double zigzag = cell % 2 ? 70 : -60; // Spreads a single column or row over the board.
    const Point inGrid{pieceArea.width * (cell % puzzle.columns + 0.5) / puzzle.columns,
                       pieceArea.height * (cell / puzzle.columns + 0.5) / puzzle.rows};
    return pieceArea.origin() + inGrid + Point{puzzle.columns == 1 ? zigzag : 0, puzzle.rows == 1 ? zigzag : 0};
}

Drawing nameCard(const ChompPuzzle& puzzle)
{
    return card({270, 72}, green).add(letteringIn(Rect::centred({0, -3}, 236, 60), puzzle.caption, 48, ink));
}

/// At rest it glitters above its name; held, it is small enough to leave the monster's face in view.
Art realPicture(const ChompPuzzle& puzzle)
{
    const Drawing sticker = bordered(puzzle.picture, 6);
    // Brings the picture's lower edge to half a puzzleSide below the middle, where the shadow
    // lies; a picture that ends 20 above that line moves down by 20.
    const Point onPlate{0, puzzleSide / 2 - puzzle.picture.bounds().bottom()};
    ClipBuilder resting;
    resting.place(groundShadow(240)).at(0, puzzleSide / 2).passThrough();
    resting.place(pulsing(sticker, 0.03, 40)).at(onPlate);
    resting.place(twinkles(Rect::centred({}, 330, 300), 6, lighter(yellow, 0.3))).passThrough();
    resting.place(nameCard(puzzle)).at(0, 196).passThrough();
    return oneToAFrame({resting, sticker.scaled(0.7).moved(onPlate)});
}

/// The names of one puzzle's children.
struct PuzzleNames {
    std::string pieceStem;
    std::string incomplete;
};

void placePuzzle(ClipBuilder& container, const PuzzleNames& names, const ChompPuzzle& puzzle, const Art& board,
                 Point at = {})
{
    // The unfinished state is the board with a pale copy of the picture, in the place where the
    // outlines will lie.
    ClipBuilder incomplete;
    incomplete.place(board);
    incomplete.place(puzzle.picture.tinted(white, 0.68)).at(picturePlace);
    container.place(names.incomplete, incomplete).at(at).hidden();

    const std::vector<Piece> pieces = cut(puzzle.picture, puzzle.picture.bounds(), puzzle.columns, puzzle.rows);
    // The outlines have a loop of their own, before the pieces, so that no outline lies over a
    // loose piece. An outline bears its piece's number, from 1, with the mark added.
    for (int k = 1; const Piece& piece : pieces) {
        const Drawing target = outline(piece.art, darker(grey, 0.1), 3);
        container.place(contract::numbered(names.pieceStem, k++) + feeding::outlineMark, target)
            .at(at + picturePlace + piece.place)
            .hidden();
    }
    // Counts from 0 for homeOf and is raised in the name, so the piece at index 0 is number 1, as
    // its outline is.
    for (int k = 0; const Piece& piece : pieces) {
        const Rect extent = contour(piece.art).bounds();
        const Drawing handy = bordered(piece.art, 3).frame(extent.grown(6)); // Even a thin piece is easy to take.
        // A piece's art need not be centred on its origin. With its middle at 10, -5 and a home of
        // 172, -113.5 it is placed at 162, -108.5, which brings the middle to the home.
        const Point home = homeOf(k, puzzle) - extent.centre();
        container.place(contract::numbered(names.pieceStem, ++k), handy).at(at + home).hidden();
    }
}

} // namespace

Drawing Straightened::drawn() const
{
    // Turned before it is fitted, so that the tilted picture is what fills the puzzle's side.
    return picture(drawing).rotated(tilt).fitted(puzzleSide);
}

Drawing chompTable()
{
    // Checks that widen towards the child.
    const Rect cloth = Rect::centred({}, wideScene, 208);
    const Colour check = lighter(red, 0.2).withAlpha(0.26);
    Drawing weave;
    // Stripes 52 wide with gaps as wide. Lower corners lie 1.45 times as far from the middle, so a
    // stripe from 100 to 152 at the top runs from 145 to 220.4 at the bottom.
    for (double x = -wideScene / 2 - 26; x < wideScene / 2; x += 104)
        weave.fill(
            polygon({{x, cloth.y}, {x + 52, cloth.y}, {(x + 52) * 1.45, cloth.bottom()}, {x * 1.45, cloth.bottom()}}),
            check);
    // The bands grow deeper downwards, 20, 32 and 46, to match the widening stripes.
    for (const auto& [y, depth] : {std::pair{-90.0, 20.0}, {-44, 32}, {28, 46}})
        weave.fill(rectangle({cloth.x, y, cloth.width, depth}), check);
    weave.fill(rectangle({cloth.x, cloth.y, cloth.width, 30}), linear(brown.withAlpha(0.22), brown.withAlpha(0)));

    // Shares the picture's x, so the plate is under the picture wherever table and board have the
    // same middle. The weave is clipped below because its widened stripes run past the cloth.
    const Point plate{picturePlace.x, -14};
    Drawing table;
    table.fill(rectangle(cloth), cream)
        .add(weave.clipped(rectangle(cloth)))
        .add(groundShadow(420).moved(plate + Point{0, 30}));
    table.fill(ellipse(plate + Point{0, 7}, 180, 50), lighter(sky, 0.4)).fill(ellipse(plate, 182, 48), white);
    return table.fill(ellipse(plate, 132, 31), linear(lighter(sky, 0.72), lighter(sky, 0.9)));
}

Art pieceContainer(const std::vector<ChompPuzzle>& puzzles, int firstPicture)
{
    const Art board = choppingBoard();
    ClipBuilder container;
    container.frame(containerBox).passThrough();
    // Numbers the names from firstPicture; the number rises only in the last placing, so a
    // puzzle's pieces, unfinished picture and whole one agree.
    for (int number = firstPicture; const ChompPuzzle& puzzle : puzzles) {
        placePuzzle(container, {feeding::pieceStem(number), contract::numbered(feeding::incomplete, number)}, puzzle,
                    board);
        container.place(contract::numbered(feeding::whole, number++), realPicture(puzzle)).at(picturePlace).hidden();
    }
    return container;
}

Art chompActivity(const ChompPuzzle& puzzle, int monsterNumber, Colour juice)
{
    // Where the games that share one container and one set of monsters have them, on a screen of the scene's height.
    const Point centre{wideScene / 2, sceneHeight / 2};
    // The cloth's lowest 10 units hang below the screen, where the final clip cuts them off.
    const Point table{centre.x, sceneHeight - chompTable().bounds().height / 2 + 10};
    // Half the container's height, 224, above the lower edge, so that the box of the board ends
    // with the screen.
    const Point board{centre.x, sceneHeight - containerBox.height / 2};

    ClipBuilder activity;
    placeChompMonster(activity, monsterNumber, puzzle.picture, juice, {.splashesItself = true}, centre);
    activity.place(chompTable()).at(table);
    // Coordinates here start at the screen's corner, so the board's middle goes in as an offset,
    // which pieceContainer leaves at zero.
    placePuzzle(activity, {feeding::activityPieceStem, feeding::incomplete}, puzzle, choppingBoard(), board);
    // Held, it keeps its look, so it carries no shadow.
    ClipBuilder whole;
    whole.place(pulsing(bordered(puzzle.picture, 6), 0.03, 40))
        .at(0, puzzleSide / 2 - puzzle.picture.bounds().bottom());
    whole.place(nameCard(puzzle)).at(0, 196).passThrough();
    activity.place(feeding::activityWhole, whole).at(board + picturePlace).hidden();
    return activity.clipTo(rectangle({0, 0, wideScene, sceneHeight}));
}

// The order is the stacking, from back to front: the table covers the monsters' lower parts, the
// pieces lie on the table, and the confetti falls over everything.
void placeChompScene(MovieBuilder& scene, std::string_view container, const Art& pieces, const Art& eaters)
{
    scene.place(feeding::background, anchored(scenery(Scenery::Kitchen), {0, 0}));
    scene.place(feeding::monsters, eaters).passThrough();
    scene.place(feeding::table, chompTable());
    scene.place(std::string{container}, pieces);
    scene.place(feeding::homeScreen, Art{});
    scene.place(feeding::confetti, confetti()).hidden();
}

} // namespace zunto::content
