/*
 * Builds a jigsaw pack in which animal cards are cut into pieces that wait beside a board. The
 * card is the common source: the pale guide, the outlines, the loose pieces and the icon are all
 * made from the same drawing, so they agree with one another. animalPuzzles gives each animal its
 * own frame, label, sound and item, all under one number. Animal numbers count from 1, while the
 * arrays of names and skies count from 0, hence the repeated number - 1.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "content/puzzles/jigsaw.h"
#include "games/puzzles/contract.h"

#include <cctype>

namespace zunto::content {
namespace {

using namespace puzzles::animals;
using namespace palette;

// The scene is drawn about its middle, 640 high: the board to the left of the middle, the pieces to the right.
constexpr Point boardPlace{-120, 10};
// The card leaves 20 of the board showing on each side. The recess in the board is 6 wider than
// the card, a gap of 3 all round.
constexpr double cardSide = 280;
constexpr double boardSide = 320;

/// Where the pieces wait, by their middles, for each count of pieces.
std::vector<Point> homesOf(int count)
{
    // The pieces look up their homes by index, so a list must have at least as many places as
    // there are pieces. The default serves five, and a cut into more needs a case of its own.
    switch (count) {
    case 2: return {{250, -90}, {250, 130}};
    case 3: return {{200, -160}, {300, 10}, {200, 180}};
    case 4: return {{180, -160}, {300, -50}, {180, 80}, {296, 186}};
    default: return {{176, -200}, {300, -110}, {176, -10}, {300, 90}, {184, 196}};
    }
}

// One sky for each animal, in the order of names. Add one here whenever count grows.
const std::array<Colour, count> skies{lighter(yellow, 0.5), lighter(sky, 0.5),   lighter(orange, 0.55),
                                      lighter(lime, 0.5),   lighter(pink, 0.55), lighter(teal, 0.5),
                                      lighter(green, 0.55), lighter(purple, 0.6)};

std::string wordOf(std::string_view name)
{
    std::string word{name};
    // Only the first letter is lowered, so Lion would become lion. The cast matters because
    // tolower is undefined for a negative char.
    word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    return word;
}

Drawing card(int number)
{
    const Rect box = Rect::centred({}, cardSide, cardSide);
    Drawing drawn;
    // The number counts from 1 and must not exceed count, as it is used unchecked to index skies
    // and names.
    drawn.fill(rectangle(box, 28), linear(white, skies[std::size_t(number - 1)]));
    drawn.fill(ellipse({0, cardSide * 0.36}, cardSide * 0.4, 22), darker(skies[std::size_t(number - 1)], 0.08));
    return drawn.add(picture(wordOf(names[std::size_t(number - 1)]), cardSide * 0.84));
}

Drawing board()
{
    const Rect box = Rect::centred({}, boardSide, boardSide);
    Drawing drawn;
    drawn.fill(rectangle({box.x - 4, box.y + 10, box.width + 8, box.height + 4}, 36), ink.withAlpha(0.15));
    drawn.fill(rectangle(box, 36), kit::painted(wood), darker(wood, 0.3), 5);
    return drawn.fill(rectangle(Rect::centred({}, cardSide + 6, cardSide + 6), 30), darker(wood, 0.25));
}

/// A sign above the board with a paw on it, which goes when the animal is whole.
Drawing pawSign()
{
    Drawing sign;
    sign.stroke(line({{-40, -34}, {0, -60}, {40, -34}}), darker(wood, 0.35), 4);
    sign.fill(rectangle(Rect::centred({}, 110, 70), 14), kit::painted(lighter(wood, 0.2)), darker(wood, 0.35), 4);
    sign.fill(ellipse({0, 10}, 18, 15), brown);
    for (const Point at : {Point{-20, -10}, {-7, -20}, {7, -20}, {20, -10}})
        sign.fill(circle(at, 7), brown);
    return sign;
}

/// The whole animal at the end: it hops and sways on its card, among glints.
Art finished(int number)
{
    const Drawing whole = card(number);
    ClipBuilder clip;
    clip.place(whole.tinted(white, 0.0)).passThrough();
    Placing& hop = clip.place(picture(wordOf(names[std::size_t(number - 1)]), cardSide * 0.84));
    // The rise of 30 and the fall of 30 cancel out, so the animal lands on its own place on the
    // card.
    hop.key(8, Ease::QuadOut).moved(0, -30).rotated(-6).key(16, Ease::BounceOut).moved(0, 30).rotated(0);
    // It leans the other way at frame 24 and is upright at 32. The bare key at 48 keeps it still
    // for 16 frames before the clip starts over.
    hop.key(24).rotated(6).key(32).rotated(0).key(48);
    clip.place(kit::twinkles(Rect::centred({}, boardSide, boardSide), 6, lighter(yellow, 0.3))).passThrough();
    clip.lasts(48);
    return clip;
}

Art animalClip(int number)
{
    ClipBuilder puzzle;
    puzzle.place(board()).at(boardPlace);
    puzzle.place(other, pawSign()).at(boardPlace + Point{0, -boardSide / 2 - 30});
    // The pale card goes in before the outlines and the pieces, so it lies beneath them as a
    // guide.
    ClipBuilder incompleteCard;
    incompleteCard.place(card(number).tinted(white, 0.75).faded(0.45));
    puzzle.place(incomplete, incompleteCard).at(boardPlace);

    const int pieces = piecesOf(number);
    const std::vector<Cutting> cuttings = cutUp(card(number), cardSide, pieces, ink.withAlpha(0.18));
    // Piece names count from 1, so k starts there. An outline shares its piece's name with
    // outlineMark added, and lies where that piece belongs on the board.
    for (int k = 1; const Cutting& cutting : cuttings)
        puzzle.place(pieceOf(k++) + outlineMark, cutting.outline).at(boardPlace + cutting.place);
    // A cut into two also gets both bare halves, already in place on the board under names of
    // their own.
    if (pieces == 2) {
        for (int k = 0; const char* part : {firstPart, secondPart}) {
            const Cutting& cutting = cuttings[std::size_t(k++)];
            puzzle.place(part, cutting.bare).at(boardPlace + cutting.place);
        }
    }
    const std::vector<Point> homes = homesOf(pieces);
    for (int k = 0; const Cutting& cutting : cuttings) {
        const Rect box = cutting.piece.bounds();
        Art art = cutting.piece;
        // Frame 1 is the piece as cut, and frame 2 is its bare form with a yellow outline.
        if (number == twoFramed) // Held or placed, the piece glows.
            art = oneToAFrame({cutting.piece, Drawing{cutting.bare}.add(outline(cutting.bare, yellow, 6))});
        // Homes are middles but a piece is placed by its corner, so half its size is taken off. A
        // piece of 100 by 60 with its home at (250, -90) goes to (200, -120).
        puzzle.place(pieceOf(k + 1), art).at(homes[std::size_t(k)] - Point{box.width / 2, box.height / 2});
        ++k;
    }
    // Placed last, so that once shown it covers the pieces.
    puzzle.place(whole, finished(number)).at(boardPlace).hidden();
    return puzzle;
}

/// The board with the animal in all its pieces but the last, which waits beside it: a puzzle, and not the feeding game
/// that shows the same animal.
Drawing puzzleIcon(int number)
{
    const std::vector<Cutting> cuttings = cutUp(card(number), cardSide, piecesOf(number), ink.withAlpha(0.18));
    Drawing motif = board().add(card(number).tinted(white, 0.75).faded(0.45));
    // Writing k + 1 < size, not k < size - 1, avoids wrapping round below zero on an empty list.
    // The call to back() below still needs at least one piece.
    for (std::size_t k = 0; k + 1 < cuttings.size(); ++k)
        motif.add(Drawing{cuttings[k].bare}.moved(cuttings[k].place));
    const Cutting& last = cuttings.back();
    // The last piece is moved 154 right and 112 down from where it belongs, so its gap shows on
    // the board.
    motif.add(Drawing{last.piece}.moved(last.place + Point{cardSide * 0.55, cardSide * 0.4}));
    return kit::icon(motif, skies[std::size_t(number - 1)]);
}

Pack animalPuzzles()
{
    Pack pack{key};
    MovieBuilder& movie = pack.movie();
    // The frame, the label, the sound and the item must keep the same number. The scenery
    // alternates: odd numbers get the meadow, even ones the jungle.
    for (int number = 1; number <= count; ++number) {
        ClipBuilder scene;
        scene.place(kit::scenery(number % 2 ? kit::Scenery::Meadow : kit::Scenery::Jungle));
        scene.place(animal, animalClip(number));
        movie.place(background, scene).onFrame(number);
        movie.label(number, std::string{names[std::size_t(number - 1)]});
        movie.stop(number);
        pack.sound(names[std::size_t(number - 1)], Sound::word(wordOf(names[std::size_t(number - 1)])));
        pack.item(number, puzzleIcon(number));
    }
    // Placed once, after the loop and without a frame, so the dimmer and the confetti serve every
    // animal and lie above the scenes.
    movie.place(dimmer, kit::dimmer()).hidden().passThrough();
    movie.place(confetti, kit::confetti()).hidden();
    pack.promise(promises());
    pack.music(music, "playful");
    pack.sound(instruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace

void addAnimalPuzzles(RecipeBook& book)
{
    book.add(key, animalPuzzles);
}

} // namespace zunto::content
