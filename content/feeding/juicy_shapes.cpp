/*
 * Builds the pack of a puzzle game in which three plain shapes are put together and fed to
 * monsters. One loop pairs the game's shapes by index with the local table of looks and fills the
 * lists of puzzles, foods and juices, adding icons and word sounds as it goes. The scene is
 * assembled from those finished lists, so it has to come after the loop.
 */
#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace feeding;

struct Look {
    kit::Form form;
    Colour colour;
};

/// How each of the game's shapes is drawn, in its order.
constexpr std::array<Look, juicy::shapes.size()> looks{{
    {kit::Form::Square, palette::orange},
    {kit::Form::Heart, palette::red},
    {kit::Form::Pentagon, palette::purple},
}};

} // namespace

Pack juicyShapes()
{
    Pack pack{juicy::pack, juicy::key};
    std::vector<ChompPuzzle> puzzles;
    std::vector<Drawing> foods;
    std::vector<Colour> juices;
    for (int number = 0; const Look& look : looks) {
        const Puzzle& shape = juicy::shapes[std::size_t(number)];
        // The reference points into foods, which the next emplace_back may reallocate, so it is
        // used within this turn and not kept.
        const Drawing& sweet = foods.emplace_back(kit::shape(look.form, look.colour).fitted(puzzleSide));
        puzzles.push_back({sweet, std::string{shape.word}, shape.columns, shape.rows});
        juices.push_back(look.colour);
        // Numbers start at 0 and the backdrop runs two ahead: the heart is item 1 on bright(3).
        pack.item(number, chompIcon(0, sweet, palette::bright(number + 2)));
        pack.sound(std::string{shape.word} + "_Voxa", Sound::word(shape.word));
        ++number;
    }

    MovieBuilder& scene = pack.movie();
    placeChompScene(scene, juicy::container, pieceContainer(puzzles, 0),
                    chompMonsters(std::vector(monsterCount, foods), juices));
    // Added to the promise by hand below, since chompPromises is given just the container and the
    // shapes.
    scene.place(juicy::celebration, kit::wellDone()).hidden().stopped();
    contract::Promises promised = chompPromises(juicy::container, juicy::shapes, 0, int(juicy::shapes.size()));
    pack.promise(promised.add(juicy::celebration));

    pack.music(juicy::music, "skipping");
    pack.sound(juicy::instruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace zunto::content
