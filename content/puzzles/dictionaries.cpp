/*
 * Describes seven picture dictionaries as data and leaves the building of each to dictionary(). A
 * recipe gives a key, a cover picture, a colour and its pages, and a page is a scenery, optional
 * props and the words with their spots. The named spots form a common layout, and on, sized and
 * apart return altered copies of them where a thing needs something different. inTwoRows covers
 * the plain case of five things on the standard spots.
 */
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/pack/recipe_book.h"
#include "content/pictures/pictures.h"
#include "content/puzzles/dictionary.h"
#include "content/puzzles/dictionary_props.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;
using Footing = Spot::Footing;

// Things in front, up to 138 high with their feet at 246, reach up to 108, over the back row's
// foot line at 130. So the back row has its tags above.
constexpr Spot backLeft{{-104, 130}, 164, Footing::Ground, true};
constexpr Spot backRight{{104, 130}, 164, Footing::Ground, true};
// The front spots leave the footing and the side of the tag to the defaults of Spot.
constexpr Spot frontLeft{{-234, 246}, 138};
constexpr Spot front{{0, 246}, 116};
constexpr Spot frontRight{{234, 246}, 138};
// Spots for things that fly or float, clear of the two rows on the ground.
constexpr Spot highLeft{{-160, -128}, 136, Footing::Air};
constexpr Spot high{{0, -70}, 150, Footing::Air};
constexpr Spot highRight{{160, -128}, 136, Footing::Air};

constexpr Spot on(Footing footing, Spot spot)
{
    // Only the footing changes. The side of the tag is carried over, so a back spot keeps its tag
    // above.
    return {spot.foot, spot.size, footing, spot.tagAbove};
}

constexpr Spot sized(double size, Spot spot)
{
    // Only the size changes. The foot stays where it is, so two things of different sizes still
    // share a ground line.
    return {spot.foot, size, spot.footing, spot.tagAbove};
}

/// Further from the middle by `by`, to make room between two long words.
constexpr Spot apart(double by, Spot spot)
{
    // The sign of x decides the direction: with 20, backLeft goes from -104 to -124 and backRight
    // from 104 to 124. A spot at x 0 counts as right and would move to 20.
    return {
        {spot.foot.x < 0 ? spot.foot.x - by : spot.foot.x + by, spot.foot.y}, spot.size, spot.footing, spot.tagAbove};
}

/// Five things in two rows, which come up from side to side.
std::vector<DictionaryEntry> inTwoRows(std::array<const char*, 5> words, Footing footing = Footing::Ground)
{
    // The order of the spots is the order of the words, so the first word stands back left, the
    // second front right and the fifth in front. Give exactly five words: a sixth does not
    // compile, and a missing one would leave a null pointer in the array.
    const std::array spots{backLeft, frontRight, backRight, frontLeft, front};
    std::vector<DictionaryEntry> entries;
    for (std::size_t i = 0; i < words.size(); ++i)
        entries.push_back({words[i], on(footing, spots[i])});
    return entries;
}

// clang-format off
Pack animals()
{
    // The pages with animals of very different sizes are written out by hand. In the jungle the
    // giraffe gets 230 and the elephant 180 instead of the usual 164 of the back row.
    return dictionary("animalPD", picture("elephant"), orange, {
        {Farm, {}, inTwoRows({"cow", "pig", "horse", "sheep", "hen"})},
        {Jungle, {}, {{"elephant", sized(180, backRight)}, {"lion", frontLeft}, {"giraffe", sized(230, backLeft)},
                      {"zebra", frontRight}, {"monkey", front}}},
        {Forest, {}, inTwoRows({"bear", "fox", "deer", "rabbit", "squirrel"})},
        {SeaBed, {}, {{"whale", {{-90, 10}, 190, Footing::Air}}, {"crab", frontRight}, {"dolphin", highRight},
                      {"turtle", frontLeft}, {"octopus", {{20, 230}, 150, Footing::Air}}}}});
}

Pack constructionSite()
{
    // A page need not have five words: the workbench has six. Its hammer, saw and wrench have Air
    // as their footing, since they are not on the ground. On the road page the two things at the
    // back are moved 20 outwards, which widens the space between their middles from 208 to 248.
    return dictionary("constructionsitePD", picture("excavator"), yellow, {
        {BuildingSite, {}, inTwoRows({"excavator", "bulldozer", "crane", "dump truck", "cone"})},
        {BuildingSite, workbench(), {{"hammer", {{-100, -108}, 124, Footing::Air}}, {"drill", sized(130, frontRight)},
                                     {"saw", {{100, -108}, 124, Footing::Air}}, {"hard hat", sized(140, frontLeft)},
                                     {"wrench", {{0, 56}, 104, Footing::Air}}, {"toolbox", front}}},
        {TownRoad, countryRoad(), {{"cement mixer", apart(20, backLeft)}, {"roller", frontRight}, {"loader", apart(20, backRight)},
                                    {"forklift", frontLeft}, {"wheelbarrow", front}}}});
}

Pack fruits()
{
    // All fifteen words use the standard layout, so the pages differ only in scenery, props and
    // words.
    return dictionary("fruitPD", picture("apple"), red, {
        {Meadow, picnicBlanket(red), inTwoRows({"apple", "pear", "watermelon", "grapes", "strawberry"})},
        {Beach, marketStall(teal), inTwoRows({"pineapple", "coconut", "banana", "mango", "kiwi"})},
        {Kitchen, kitchenTable(), inTwoRows({"orange", "lemon", "peach", "cherries", "plum"})}});
}

Pack insects()
{
    // The dragonfly's spot is written out in full because no helper changes the side of the tag:
    // it is high with the tag above. The mosquito borrows the place of frontLeft but hangs in the
    // air.
    return dictionary("insectPD", picture("butterfly"), lime, {
        {Garden, tallFlowers(), {{"butterfly", highLeft}, {"caterpillar", frontRight}, {"bee", highRight},
                                 {"ladybug", frontLeft}, {"ant", {{0, 230}, 150}}}},
        {Forest, tallFlowers(), {{"dragonfly", {high.foot, high.size, Footing::Air, true}}, {"grasshopper", frontLeft},
                                 {"beetle", frontRight}, {"wasp", {{-96, 52}, 120, Footing::Air}},
                                 {"mantis", {{60, 230}, 170}}}},
        {Night, {}, {{"firefly", highLeft}, {"cricket", frontRight}, {"moth", {{60, 40}, 160, Footing::Air}},
                     {"mosquito", on(Footing::Air, frontLeft)}, {"fly", front}}}});
}

Pack shapes()
{
    using enum kit::Form;
    // The word is taken from the form itself, so a name and its drawing cannot disagree. Unlike
    // the other recipes, this one hands over a finished drawing with each entry.
    const auto shape = [](kit::Form form, Colour colour, Spot spot) {
        return DictionaryEntry{kit::nameOf(form), spot, kit::shapeWithFace(form, colour, kit::Mood::Happy, int(form))};
    };
    // Pages of four, five and four shapes. In space the front spots are turned into Air, so
    // nothing there stands on the ground.
    return dictionary("shapePD", kit::shape(Triangle, yellow), purple, {
        {Playroom, {}, {shape(Circle, red, sized(126, frontLeft)), shape(Square, blue, sized(118, frontRight)),
                        shape(Triangle, yellow, backLeft), shape(Rectangle, green, backRight)}},
        {Space, {}, {shape(Star, yellow, highLeft), shape(Oval, teal, on(Footing::Air, frontRight)),
                     shape(Crescent, orange, highRight), shape(Diamond, sky, on(Footing::Air, frontLeft)),
                     shape(Heart, pink, {{0, 110}, 170, Footing::Air})}},
        {Snow, {}, {shape(Pentagon, purple, frontLeft), shape(Hexagon, orange, frontRight),
                    shape(Semicircle, green, backLeft), shape(Octagon, red, sized(150, backRight))}}});
}

Pack vegetables()
{
    // Five words to a page on the standard spots, as with the fruits. The props are chosen to suit
    // the scenery.
    return dictionary("vegetablePD", picture("carrot"), green, {
        {Garden, vegetableBeds(), inTwoRows({"cabbage", "carrot", "pumpkin", "potato", "radish"})},
        {Farm, marketStall(red), inTwoRows({"corn", "eggplant", "broccoli", "peas", "tomato"})},
        {Kitchen, kitchenTable(), inTwoRows({"celery", "cucumber", "cauliflower", "pepper", "onion"})}});
}

Pack vehicles()
{
    // On the second page the ship, the sailboat and the canoe have Water as their footing, to go
    // with the openWater props, while the airplane and the helicopter take the high spots.
    return dictionary("vehiclePD", picture("car"), sky, {
        {TownRoad, countryRoad(), inTwoRows({"bus", "car", "fire truck", "ambulance", "bicycle"})},
        {Sky, openWater(), {{"ship", {{0, 170}, 190, Footing::Water}}, {"airplane", highRight},
                            {"sailboat", on(Footing::Water, frontLeft)}, {"helicopter", highLeft},
                            {"canoe", on(Footing::Water, frontRight)}}},
        {Farm, countryRoad(), {{"tractor", backLeft}, {"motorcycle", frontLeft}, {"truck", backRight},
                                {"van", frontRight}, {"scooter", front}}}});
}
// clang-format on

} // namespace

void addDictionaries(RecipeBook& book)
{
    // Each key is written twice, here and in the recipe's own call to dictionary(). Change both
    // together, so that a pack goes by the key it is filed under.
    book.add("animalPD", animals);
    book.add("constructionsitePD", constructionSite);
    book.add("fruitPD", fruits);
    book.add("insectPD", insects);
    book.add("shapePD", shapes);
    book.add("vegetablePD", vegetables);
    book.add("vehiclePD", vehicles);
}

} // namespace zunto::content
