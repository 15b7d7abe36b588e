/*
 * Builds the packs of two games, one with vegetables and one with fruits, through the same
 * producePack(). A table for each game ties a content number to a picture and its item numbers,
 * and a ProducePack carries that table with the game's drawing function, scenery and words.
 * Content numbers start at 1: number - 1 indexes the table, and the same number gives the letter
 * used in the movie's names, so 1 is 'A' and 21 is 'U'. The order of the rows therefore matters.
 */
#include "content/kit/celebration.h"
#include "content/kit/plants.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/splat/splat_art.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

#include <cmath>

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

constexpr double veggieSize = 200;

/// A set: the picture of its fruit or vegetable, and the item numbers, one item each, whose juice fits it. A set
/// that plays as an earlier one does is not listed.
struct ProduceSet {
    std::string_view picture; ///< Empty for one that is drawn here.
    // The first number also picks the tint of the icon's blot, so a listed set needs at least one,
    // and veggieTint() must have a tint for the first.
    std::vector<int> numbers;
    // False only withholds the icon and item. The pictures and splashes are still placed, since
    // the game can reach the set by its letter.
    bool listed = true;
};

/// In the order of the content numbers, whose voices name these vegetables.
const std::array<ProduceSet, splat::produce::sets> veggieSets{{
    {"celery", {1, 11, 20, 16}},
    {"eggplant", {8, 19, 5}},
    {"peas", {1, 20, 16, 11}},
    {"corn", {10, 15, 2}},
    {"broccoli", {11, 20, 6, 1}},
    {"cauliflower", {16, 2, 15}},
    {"rhubarb", {17, 4, 13, 5}},
    {"onion", {16, 2, 15}},
    {"eggplant", {8, 19, 5}, false},
    {"carrot", {12, 18, 3, 9}},
    {"cucumber", {16, 1, 11, 20}},
    {"tomato", {13, 14, 7, 4}},
    {"", {20, 11, 6, 1}},
    {"radish", {4, 17, 13, 14}},
    {"turnip", {8, 16, 5}},
    {"cabbage", {16, 1, 20, 11}},
    {"", {6, 20, 11}},
    {"celery", {1, 11, 20, 16}, false},
    {"spinach", {6, 11, 20}},
    {"potato", {9, 2, 15, 3}},
    {"asparagus", {20, 11, 6, 1}},
}};

/// In the order of the content numbers, whose voices name these fruits.
const std::array<ProduceSet, splat::produce::sets> fruitSets{{
    {"apple", {13, 14, 7, 4}},
    {"mango", {3, 9, 12}},
    {"orange", {12, 18, 3}},
    {"grapes", {8, 19, 5}},
    {"fig", {5, 8, 17}},
    {"guava", {17, 4, 16}},
    {"orange", {12, 18, 3}, false},
    {"plum", {19, 8, 5}},
    {"mango", {3, 9, 12}, false},
    {"blackberry", {19, 8}},
    {"watermelon", {4, 17, 13}},
    {"grapefruit", {4, 7, 17}},
    {"cherries", {13, 14}},
    {"peach", {3, 9, 12}},
    {"banana", {10, 15, 2}},
    {"papaya", {12, 3, 7}},
    {"raspberry", {17, 5, 13}},
    {"pineapple", {15, 10, 9}},
    {"raspberry", {17, 5, 13}, false},
    {"grapes", {8, 19, 5}, false},
    {"grapes", {8, 19, 5}, false},
}};

// A content number counted from 1, not an index into the table.
constexpr int okraSet = 13;

// A set's own picture comes first. Among the sets without one, number 13 gets the okra and any
// other the artichoke, so a further home-drawn vegetable needs a case here.
Drawing veggie(int number)
{
    const ProduceSet& set = veggieSets[std::size_t(number - 1)];
    if (!set.picture.empty())
        return picture(set.picture, veggieSize);
    return number == okraSet ? kit::okra().rotated(-45) : kit::artichoke().scaled(0.9);
}

// There is no fallback as for the vegetables, so each fruit set has to name a picture.
Drawing fruit(int number)
{
    return picture(fruitSets[std::size_t(number - 1)].picture, veggieSize);
}

// What sets one produce game apart from the other. The table is held by reference and must outlive
// the call, as the constant tables above do.
struct ProducePack {
    const char* key;
    const std::array<ProduceSet, splat::produce::sets>& sets;
    // Looks up its own table by number, so it has to belong to the same game as `sets`, or
    // pictures and item numbers part ways.
    Drawing (*drawn)(int number);
    Scenery place;
    const char* music;
    const char* instruction;
    const char* topic;
    const char* instructionSaid;
    const char* topicSaid;
};

Pack producePack(const ProducePack& made)
{
    using namespace splat;
    Pack pack{made.key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(made.place));
    for (int number = 1; number <= produce::sets; ++number) {
        const char letter = char('A' + number - 1);
        const ProduceSet& set = made.sets[std::size_t(number - 1)];
        const Drawing drawn = made.drawn(number);
        // One hidden copy for each item number, named by letter and number: set 1 of the
        // vegetables gives the copies of 'A' the endings 1, 11, 20 and 16. A number repeated
        // within a set would repeat a name.
        for (const int item : set.numbers)
            scene.place(letters::copiesOf(letter) + std::to_string(item), drawn).hidden();
        // The forms run 1, 2, 3, 4, 0 and round again, so neighbouring splashes are turned
        // differently.
        for (int k = 1; k <= produce::splashes; ++k)
            scene.place(contract::numbered(produce::splashesOf(letter), k), flowerSplash(k % 5))
                .hidden()
                .stopped()
                .passThrough();
        // Skipped sets leave gaps in the numbering: the vegetables have no item 9 or 18, and later
        // items keep their own numbers.
        if (set.listed)
            pack.item(number, splatIcon(drawn.scaled(0.8), lighter(*veggieTint(set.numbers[0]), 0.3), number));
    }
    scene.place(back, wipeButton()).hidden();
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(produce::promises());

    pack.music(made.music, "playful");
    pack.sound(made.instruction, Sound::instruction(made.instructionSaid));
    // The spoken line comes in two parts, such as "Splat the" as a sound and "veggies!" as a
    // voice.
    pack.voice(made.topic, made.topicSaid);
    return pack;
}

} // namespace

Pack splatTheVeggies()
{
    using namespace splat;
    return producePack({.key = veggies::key,
                        .sets = veggieSets,
                        .drawn = veggie,
                        .place = Scenery::Garden,
                        .music = veggies::music,
                        .instruction = veggies::instruction,
                        .topic = veggies::topic,
                        .instructionSaid = "Splat the",
                        .topicSaid = "veggies!"});
}

Pack crushTheFruits()
{
    using namespace splat;
    return producePack({.key = fruits::key,
                        .sets = fruitSets,
                        .drawn = fruit,
                        .place = Scenery::Farm,
                        .music = fruits::music,
                        .instruction = fruits::instruction,
                        .topic = fruits::topic,
                        .instructionSaid = "Crush the",
                        .topicSaid = "fruits!"});
}

} // namespace zunto::content
