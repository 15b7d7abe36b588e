#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"

namespace zunto::content {
namespace {

struct Vegetable {
    const char* word;
    const char* drawing;
    double tilt; ///< Straightens a slanting picture, so that it cuts into even pieces.
    int columns;
    int rows;
    Colour backdrop;
};

constexpr std::array<Vegetable, 6> vegetables{{
    {"onion", "onion", 0, 2, 2, palette::teal},
    {"radish", "radish", -14, 1, 3, palette::yellow},
    {"cucumber", "whole cucumber", 50, 3, 1, palette::orange},
    {"potato", "potato", 20, 2, 2, palette::sky},
    {"celery", "celery", -28, 1, 3, palette::pink},
    {"asparagus", "asparagus", -30, 1, 3, palette::purple},
}};

} // namespace

Pack munchyVegetables()
{
    Pack pack{"VegetableGames", "MunchyVegetables"};
    std::vector<ChompPuzzle> puzzles;
    std::vector<Drawing> foods;
    for (int number = 1; const Vegetable& vegetable : vegetables) {
        const Drawing& whole =
            foods.emplace_back(picture(vegetable.drawing).rotated(vegetable.tilt).fitted(puzzleSide));
        puzzles.push_back({whole, vegetable.word, vegetable.columns, vegetable.rows});
        pack.item(number, chompIcon(number / 5, picture(vegetable.drawing, puzzleSide), vegetable.backdrop));
        ++number;
    }

    MovieBuilder& scene = pack.movie();
    scene.place("bg", kit::anchored(kit::scenery(kit::Scenery::Kitchen), {0, 0}));
    scene.place("Monsters", chompMonsters(foods, palette::yellow)).passThrough();
    scene.place("table", chompTable());
    scene.place("Vegetables", pieceContainer(puzzles));
    scene.place("HomeScreen", Art{});
    scene.place("confity", kit::confetti()).hidden();

    pack.music("MunchyVegetablesBG", "sunny");
    pack.sound("complete the puzzle_Voxa", Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace zunto::content
