#include "content/kit/celebration.h"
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
    std::vector<int> numbers;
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

constexpr int okraSet = 13;

/// A ridged green pod with its stalk, lying across.
Drawing okra()
{
    Drawing pod;
    const Path body = svgPath("M-90 8C-60-34 20-46 84-30Q100-24 92-10C40 20-30 40-84 26Q-96 20-90 8Z");
    pod.fill(body, painted(lighter(green, 0.1)), darker(green, 0.35), 4);
    for (const double y : {-10.0, 6.0})
        pod.stroke(svgPath(fmt::format("M-80 {}Q0 {} 86 {}", y + 12, y - 20, y - 20)), darker(green, 0.2), 3);
    pod.fill(svgPath("M84-30Q108-44 118-38Q112-24 92-10Z"), painted(lighter(lime, 0.1)), darker(green, 0.35), 3);
    pod.fill(ellipse({-30, -10}, 26, 6, -14), white.withAlpha(0.35));
    return pod;
}

/// A globe of overlapping pointed scales, on a short stalk.
Drawing artichoke()
{
    Drawing bud;
    bud.fill(rectangle(Rect::centred({0, 84}, 28, 44), 8), painted(lighter(green, 0.05)), darker(green, 0.4), 4);
    const Colour scales = mix(green, grey, 0.25);
    // From the top row down, so that each row lies over the tips of the one above.
    constexpr std::array<std::pair<double, int>, 4> rows{{{-58, 2}, {-26, 3}, {8, 4}, {40, 3}}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto [y, count] = rows[row];
        const double spread = 150 - std::abs(double(row) - 1.6) * 30;
        for (int k = 0; k < count; ++k) {
            const double x = count == 1 ? 0 : (k - (count - 1) / 2.0) * spread / (count - 1);
            const Path scale =
                svgPath(fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Q{} {} {} {}Z", x - 36, y + 22, x - 34, y - 20, x,
                                    y - 44, x + 34, y - 20, x + 36, y + 22, x, y + 34, x - 36, y + 22));
            bud.fill(scale, painted(lighter(scales, 0.08 * double(row))), mix(darker(scales, 0.45), purple, 0.3), 3.5);
        }
    }
    bud.fill(ellipse({-24, -44}, 12, 6, -20), white.withAlpha(0.3));
    return bud;
}

Drawing veggie(int number)
{
    const ProduceSet& set = veggieSets[std::size_t(number - 1)];
    if (!set.picture.empty())
        return picture(set.picture, veggieSize);
    return number == okraSet ? okra().rotated(-45) : artichoke().scaled(0.9);
}

Drawing fruit(int number)
{
    return picture(fruitSets[std::size_t(number - 1)].picture, veggieSize);
}

struct ProducePack {
    const char* key;
    const std::array<ProduceSet, splat::produce::sets>& sets;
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
        for (const int item : set.numbers)
            scene.place(letters::copiesOf(letter) + std::to_string(item), drawn).hidden();
        for (int k = 1; k <= produce::splashes; ++k)
            scene.place(contract::numbered(produce::splashesOf(letter), k), flowerSplash(k % 5))
                .hidden()
                .stopped()
                .passThrough();
        if (set.listed)
            pack.item(number, splatIcon(drawn.scaled(0.8), lighter(*veggieTint(set.numbers[0]), 0.3), number));
    }
    scene.place(back, wipeButton()).hidden();
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(produce::promises());

    pack.music(made.music, "playful");
    pack.sound(made.instruction, Sound::instruction(made.instructionSaid));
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
