/*
 * Builds the pack of a puzzle game about four vehicles that monsters eat. The loop looks up each
 * picture by the vehicle's word and makes from it the puzzle, the food and the icon, along with
 * the word's sound. The scene is put together afterwards, over a dimmer that is promised along
 * with the pieces.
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

/// The backdrop of each vehicle's icon, in the game's order.
constexpr std::array<Colour, vehicles::vehicles.size()> backdrops{palette::sky, palette::yellow, palette::teal,
                                                                  palette::pink};

} // namespace

Pack vehiclesPuzzles()
{
    Pack pack{vehicles::pack, vehicles::key};
    std::vector<ChompPuzzle> puzzles;
    std::vector<Drawing> foods;
    for (int number = 1; const Puzzle& vehicle : vehicles::vehicles) {
        // The word doubles as the picture's name, so a new vehicle needs a picture called the
        // same.
        const Drawing& whole = foods.emplace_back(picture(vehicle.word).fitted(puzzleSide));
        puzzles.push_back({whole, std::string{vehicle.word}, vehicle.columns, vehicle.rows});
        // Items count from 1 and backdrops from 0: the third vehicle is item 3 and takes
        // backdrops[2], teal.
        pack.item(number, chompIcon(number / vehicles::perMonster, whole, backdrops[std::size_t(number - 1)]));
        pack.sound(std::string{vehicle.word} + "_Voxa", Sound::word(vehicle.word));
        ++number;
    }

    MovieBuilder& scene = pack.movie();
    scene.place(dimmer, kit::dimmer()); // Beneath the scene until the confetti.
    placeChompScene(scene, vehicles::container, pieceContainer(puzzles),
                    chompMonsters(std::vector(monsterCount, foods), {palette::yellow}, {.beckons = false}));
    pack.promise(chompPromises(vehicles::container, vehicles::vehicles).add(dimmer));

    pack.music(vehicles::music, "parade");
    return pack;
}

} // namespace zunto::content
