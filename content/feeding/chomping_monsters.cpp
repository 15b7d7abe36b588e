/*
 * Builds the pack of the fruit puzzles: over a kitchen it places one hidden activity for each
 * fruit, and then the confetti, hidden too. Words and grids come from the game's own list,
 * drawings and juices from a table here, and one running number joins the two, names the activity
 * and picks the monster.
 */
#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace feeding;

/// How each fruit is drawn, and the juice that it gives, in the game's order.
struct Look {
    Straightened picture;
    Colour juice;
};

// Rows are matched to the game's fruits by position alone. Too many rows do not compile, but rows
// in the wrong order do, and would pair a word with another fruit's picture.
constexpr std::array<Look, fruits::fruits.size()> looks{{
    {{"apple"}, palette::red},         {{"pineapple"}, palette::yellow}, {{"banana", -30}, palette::yellow},
    {{"grapes"}, palette::purple},     {{"watermelon"}, palette::red},   {{"cherry"}, palette::red},
    {{"orange"}, palette::orange},     {{"strawberry"}, palette::red},   {{"mango"}, palette::orange},
    {{"blackberry"}, palette::purple}, {{"fig"}, palette::purple},       {{"grapefruit"}, palette::pink},
    {{"guava"}, palette::pink},        {{"kiwi"}, palette::green},       {{"lime"}, palette::green},
    {{"papaya"}, palette::orange},     {{"peach"}, palette::orange},     {{"pear"}, palette::green},
    {{"raspberry"}, palette::pink},    {{"plum"}, palette::purple},
}};

} // namespace

Pack chompingMonsters()
{
    Pack pack{fruits::pack, fruits::key};
    MovieBuilder& scene = pack.movie();
    scene.place(background, kit::anchored(kit::scenery(kit::Scenery::Kitchen), {0, 0}));
    for (int number = 1; const Look& look : looks) {
        const Puzzle& fruit = fruits::fruits[std::size_t(number - 1)];
        const Drawing whole = look.picture.drawn();
        // The monsters take turns: fruit 1 gets monster 0, and so does fruit monsterCount + 1.
        const int eater = (number - 1) % monsterCount;
        scene
            .place(contract::numbered(fruits::activity, number),
                   chompActivity({whole, std::string{fruit.word}, fruit.columns, fruit.rows}, eater, look.juice))
            .hidden();
        // The icon takes the drawing without its tilt, so the banana is turned by -30 in its
        // puzzle only.
        pack.item(number, chompIcon(eater, picture(look.picture.drawing, puzzleSide), palette::bright(number + 3)));
        ++number;
    }
    scene.place(confetti, kit::confetti()).hidden();
    pack.promise(activityPromises(fruits::activity, fruits::fruits));

    pack.music(fruits::music, "sunny");
    pack.sound(fruits::instruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace zunto::content
