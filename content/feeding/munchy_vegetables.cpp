/*
 * Builds the pack of a puzzle game about six vegetables that monsters eat. The table of looks
 * gives each vegetable its picture and icon backdrop, and the loop joins it to the game's own list
 * to make the puzzles, foods and icons. Those lists then fill the scene, whose container name is
 * also the one used in the promise.
 */
#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace feeding;

/// How each of the game's vegetables is drawn, in its order.
struct Look {
    Straightened picture;
    Colour backdrop;
};

constexpr std::array<Look, munchy::vegetables.size()> looks{{
    {{"onion", 0}, palette::teal},
    {{"radish", -14}, palette::yellow},
    {{"whole cucumber", 50}, palette::orange},
    {{"potato", 20}, palette::sky},
    {{"celery", -28}, palette::pink},
    {{"asparagus", -30}, palette::purple},
}};

} // namespace

Pack munchyVegetables()
{
    Pack pack{munchy::pack, munchy::key};
    std::vector<ChompPuzzle> puzzles;
    std::vector<Drawing> foods;
    for (int number = 1; const Look& look : looks) {
        // Items count from 1 but the array from 0, so the radish is item 2 and vegetables[1]. Both
        // tables must keep the same order.
        const Puzzle& vegetable = munchy::vegetables[std::size_t(number - 1)];
        const Drawing& whole = foods.emplace_back(look.picture.drawn());
        puzzles.push_back({whole, std::string{vegetable.word}, vegetable.columns, vegetable.rows});
        // The icon takes the plain picture by name, whereas the puzzle and the food share the
        // straightened drawing.
        pack.item(number,
                  chompIcon(munchy::monsterOf(number), picture(look.picture.drawing, puzzleSide), look.backdrop));
        ++number;
    }

    MovieBuilder& scene = pack.movie();
    // The full list of foods is copied for every monster, so it must be complete by now.
    placeChompScene(scene, munchy::container, pieceContainer(puzzles),
                    chompMonsters(std::vector(monsterCount, foods), {palette::yellow}));
    pack.promise(chompPromises(munchy::container, munchy::vegetables));

    pack.music(munchy::music, "sunny");
    pack.sound(munchy::instruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace zunto::content
