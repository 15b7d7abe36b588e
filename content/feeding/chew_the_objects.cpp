/*
 * Builds the pack of the game in which monsters eat everyday objects. One pass over the looks
 * makes both the puzzles and the lists of food for the monsters, so that picture, word and monster
 * stay in step. The shared chomp functions then turn these into the scene and its promises.
 */
#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/palette.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace feeding;

/// How each of the game's objects is drawn, in its order. The toy is not a teddy, which has a number of its own.
constexpr std::array<Straightened, objects::objects.size()> looks{{
    {"guitar"},     {"xylophone"}, {"cup"},        {"star"},  {"shoe"}, {"water bottle"}, {"teddy bear"},
    {"iron"},       {"backpack"},  {"hat"},        {"drum"},  {"vase"}, {"kite"},         {"kettle"},
    {"television"}, {"yo-yo"},     {"pencil", 45}, {"phone"}, {"lamp"}, {"robot"},
}};

} // namespace

Pack chewTheObjects()
{
    Pack pack{objects::pack, objects::key};
    std::vector<ChompPuzzle> puzzles;
    std::vector<std::vector<Drawing>> foods(monsterCount);
    for (int number = 0; const Straightened& look : looks) {
        // Looks and objects are paired by position alone, so reordering one table means reordering
        // the other.
        const Puzzle& object = objects::objects[std::size_t(number)];
        const Drawing whole = look.drawn();
        // Five objects in a row go to each monster: 0 to 4 to the first, 5 to 9 to the second. The
        // number rises here, after its last use.
        foods[std::size_t(number++ / 5)].push_back(whole);
        puzzles.push_back({whole, std::string{object.word}, object.columns, object.rows});
    }
    pack.item(chompIcon(1, picture("teddy bear", puzzleSide), palette::teal));

    MovieBuilder& scene = pack.movie();
    placeChompScene(scene, objects::container, pieceContainer(puzzles, 0),
                    chompMonsters(foods, {palette::yellow}, {.brief = true}));
    pack.promise(chompPromises(objects::container, objects::objects, 0));

    pack.music(objects::music, "carousel");
    return pack;
}

} // namespace zunto::content
