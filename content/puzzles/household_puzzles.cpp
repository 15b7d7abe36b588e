#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/pictures/cutter.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/puzzles/contract.h"

#include <cmath>

namespace zunto::content {
namespace {

using namespace puzzles::things;
using namespace palette;

constexpr double side = 300; ///< Of a whole picture.
/// Where each piece waits beside the picture, crosswise from its place so that none waits by its own.
constexpr std::array<Point, pieces> waiting{{{290, 110}, {-290, 110}, {290, -110}, {-290, -110}}};
/// Where the visit's first four pictures come back at the end, beside the frame that takes the fifth.
constexpr std::array<Point, perVisit - 1> shownAgain{{{-290, -110}, {290, -110}, {-290, 110}, {290, 110}}};

Drawing card(std::string_view word, int number)
{
    const Colour backdrop = bright(number);
    Drawing drawn;
    drawn.fill(rectangle(Rect::centred({}, side, side), 22), radial(lighter(backdrop, 0.8), lighter(backdrop, 0.45)));
    const std::string shown = word == "toy" ? "toy helicopter" : std::string{word}; // The toy that flies off.
    return drawn.add(picture(shown, 240).centred());
}

/// Where the pieces go: their shapes, faint, with white rims.
Drawing emptyPlaces(const std::vector<Piece>& cut)
{
    Drawing places;
    for (const Piece& piece : cut) {
        const Matrix there = Matrix::translation(piece.place);
        places.add(silhouette(piece.art, lighter(wood, 0.55)).faded(0.8), there);
        places.stroke(piece.edge.transformed(there), white, 3);
    }
    return places;
}

/// An empty place is judged by its box: a small one in the middle of its cell, so that a piece counts only when it
/// lies over its own cell, and not when it lies over a neighbour whose tab reaches into it.
Art hole()
{
    ClipBuilder empty;
    empty.frame(Rect::centred({}, 60, 60));
    return empty;
}

/// The finished picture sparkles and swells once, then rests.
Art shining(const Drawing& whole)
{
    ClipBuilder shine;
    shine.place(kit::rays(250, yellow.withAlpha(0.5), 14))
        .alpha(0)
        .key(6)
        .alpha(1)
        .rotated(30)
        .key(30)
        .alpha(0)
        .rotated(70);
    shine.place(whole).key(6, Ease::BackOut).scaled(1.12).key(16).scaled(1).key(22).scaled(1.05).key(30).scaled(1);
    shine.place(kit::starBurst()).frames(2, 17).passThrough();
    for (int k = 0; k < 6; ++k)
        shine.place(kit::sparkle(14))
            .at(std::sin(k * 1.05) * 175, std::cos(k * 1.05) * 175)
            .alpha(0)
            .key(4 + k * 3)
            .alpha(1)
            .key(12 + k * 3)
            .alpha(0);
    return shine.stop(30);
}

/// The thing crouches, hops with its own sound, leans back with a whoosh, and waits to dash off to the left.
Art leaving(const Drawing& whole)
{
    ClipBuilder going;
    going.place(whole)
        .key(4, Ease::QuadOut)
        .scaled(1.06, 0.92)
        .key(8, Ease::QuadOut)
        .at(0, -60)
        .scaled(0.96, 1.06)
        .key(14, Ease::QuadIn)
        .at(0, 0)
        .scaled(1)
        .key(20, Ease::SineInOut)
        .at(40, 0)
        .rotated(8)
        .key(26, Ease::BackOut)
        .at(30, 0)
        .rotated(-6);
    going.place(kit::puff()).frames(14, 26).at(-160, 130).passThrough();
    going.label(8, soundsItself).label(20, whooshes).label(27, outOfScreen).stop(27);
    return going;
}

Art pictureArt(const Drawing& whole, const std::vector<Piece>& cut)
{
    ClipBuilder building;
    building.place(emptyPlaces(cut)).onFrame(1);
    for (int n = 1; n <= pieces; ++n) {
        const Piece& piece = cut[std::size_t(n - 1)];
        ClipBuilder place;
        place.state("", piece.art);
        place.state("", hole());
        building.place(contract::numbered(puzzles::things::piece, n), place).at(piece.place).onFrame(1);
    }
    building.place(effect, shining(whole)).onFrame(2);
    building.place(goingOut, leaving(whole)).onFrame(3).stopped();
    for (int frame = 1; frame <= 3; ++frame)
        building.stop(frame);
    return building;
}

/// A piece of every picture, a frame for each, as "f<n>".
Art pieceArt(const std::vector<std::vector<Piece>>& cuts, int n)
{
    ClipBuilder each;
    for (int number = 1; const std::vector<Piece>& cut : cuts)
        each.state("", bordered(cut[std::size_t(n - 1)].art, 3), contract::numbered(art, number++));
    return each;
}

Drawing frameBehind()
{
    Drawing board;
    board.fill(rectangle(Rect::centred({0, 8}, side + 56, side + 56), 30), darker(wood, 0.35).withAlpha(0.35));
    board.fill(rectangle(Rect::centred({}, side + 48, side + 48), 28), linear(lighter(wood, 0.15), darker(wood, 0.1)),
               darker(brown, 0.15), 5);
    board.fill(rectangle(Rect::centred({}, side + 8, side + 8), 24), cream);
    return board;
}

/// The pictures of the visit again, small around the frame and the last one in it, each a frame for each picture.
Art galleryArt(const std::vector<Art>& wholes)
{
    const ClipBuilder each = oneToAFrame(wholes);
    ClipBuilder shown;
    for (int k = 1; k <= perVisit; ++k) {
        Placing& thing = shown.place(contract::numbered(galleryThing, k), each);
        if (k < perVisit)
            thing.at(shownAgain[std::size_t(k - 1)]).scaled(0.58);
    }
    return shown;
}

Pack householdPuzzles()
{
    Pack pack{key};
    std::vector<std::vector<Piece>> cuts;
    std::vector<Art> wholes;
    ClipBuilder total;
    for (int number = 1; const Thing& thing : objects) {
        const Drawing whole = card(thing.word, number);
        wholes.emplace_back(Drawing{whole}.stroke(rectangle(Rect::centred({}, side, side), 22), white, 6));
        const std::vector<Piece>& cut = cuts.emplace_back(zunto::content::cut(whole, whole.bounds(), 2, 2));
        total.state("", pictureArt(whole, cut), pictureOf(number++));
    }

    ClipBuilder overView;
    overView.place(kit::scenery(kit::Scenery::Playroom));
    overView.place(frameBehind());
    overView.place(puzzles::things::total, total);
    for (int n = 1; n <= pieces; ++n) {
        const Art each = pieceArt(cuts, n);
        const Point at = waiting[std::size_t(n - 1)];
        overView.place(contract::numbered(piece, n), each).at(at);
        overView.place(std::string{copy} + contract::numbered(piece, n), each).at(at).hidden();
    }
    overView.place(puzzles::things::gallery, galleryArt(wholes)).hidden();

    MovieBuilder& movie = pack.movie();
    movie.place(overview, overView);
    movie.place(loadingScreen, ClipBuilder{}).stopped();
    movie.place(confetti, kit::confetti()).hidden();
    pack.promise(promises());

    pack.music(music, "carousel");
    // The board with three pieces of the teddy bear in their places and the fourth waiting beside it, so that the
    // puzzles are told from the feeding game that shows the same bear.
    const Drawing teddy = card("teddy bear", 5);
    const std::vector<Piece> teddyCut = zunto::content::cut(teddy, teddy.bounds(), 2, 2);
    Drawing motif = frameBehind().add(emptyPlaces(teddyCut));
    for (std::size_t k = 0; k + 1 < teddyCut.size(); ++k)
        motif.add(teddyCut[k].art, Matrix::translation(teddyCut[k].place));
    motif.add(bordered(teddyCut.back().art, 3).centred().rotated(-10).moved(Point{side * 0.62, side * 0.5}));
    pack.item(kit::icon(motif, kit::Scenery::Playroom));
    return pack;
}

} // namespace

void addHouseholdPuzzles(RecipeBook& book)
{
    book.add(key, householdPuzzles);
}

} // namespace zunto::content
