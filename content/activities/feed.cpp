/*
 * Builds the pack of one letter's feeding game: a kitchen where a monster is offered three
 * pictures that begin with the letter and a fourth that does not. A table row gives the words and
 * a mode, and the mode picks the monster's timeline and the extra named parts of the scene.
 * Timeline and scene are tied by names and by the order of the foods, so a change to one has to be
 * matched in the other. The finished scene goes into the pack's movie, followed by the promises,
 * end screen, sounds and item.
 */
#include "content/activities/collecting.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace feed = activities::feed;
using collecting::middle;
using enum kit::Scenery;

// Plain has one meal that does for any food and shows none being swallowed. Requests has a meal
// for each food in table order, found by its place in the timeline. PerFood labels each meal with
// the name of its food.
enum class Mode { Plain, Requests, PerFood };

/// Three foods of the letter, and one that the animal will not take.
struct Lesson {
    Mode mode;
    std::array<std::string_view, 3> foods;
    std::string_view decoy;
};

// The row decides the letter: row 1 is a and row 13 is m, so a row moved or left out gives the
// words after it the wrong letter. A decoy has to begin with another letter than its row's, since
// the instruction asks for things that begin with that one.
const Lesson lessons[] = {
    {Mode::Plain, {"apple", "avocado", "apricot"}, "banana"},
    {Mode::Requests, {"banana", "bread", "blueberry"}, "cake"},
    {Mode::PerFood, {"cake", "carrot", "cheese"}, "pear"},
    {Mode::Plain, {"donut", "dumpling", "dessert"}, "fish"},
    {Mode::Requests, {"egg", "eggplant", "envelope"}, "lemon"},
    {Mode::PerFood, {"fish", "fries", "fig"}, "apple"},
    {Mode::Plain, {"grapes", "garlic", "guava"}, "lemon"},
    {Mode::Requests, {"honey", "hamburger", "hot dog"}, "pizza"},
    {Mode::PerFood, {"ice cream", "ice", "ink"}, "corn"},
    {Mode::Plain, {"jam", "juice", "jug"}, "cake"},
    {Mode::Requests, {"kiwi", "key", "kite"}, "egg"},
    {Mode::PerFood, {"lemon", "lime", "lettuce"}, "corn"},
    {Mode::Plain, {"mango", "melon", "milk"}, "egg"},
};

constexpr int feeds = 3;
constexpr Point animalAt = middle + Point{190, 250};
constexpr Point askingAt = middle + Point{60, -200};
// One spot more than there are foods, as the decoy takes the last. These are still offsets from
// the middle, unlike the two points above.
constexpr Point spots[] = {{-300, -135}, {-125, -195}, {-290, 55}, {-110, 10}};
constexpr double size = 0.78;

std::string foodName(std::string_view word, int number, bool decoy)
{
    return collecting::pictureName(word, number, decoy);
}

/// The food, shrinking into the open mouth.
Art swallowed(std::string_view word, const kit::Monster& monster)
{
    // The picture is down to a tenth and faded out by frame 12, and the clip stops on 14, so it is
    // swallowed once and not again during the 30 frames of chewing.
    ClipBuilder clip;
    clip.place(picture(word, 120)).at(monster.mouth + Point{0, 30}).key(12).scaled(0.1).alpha(0);
    return clip.stop(14).lasts(14);
}

/// A meal: the animal chews, then is pleased.
void meal(ClipBuilder& animal, const kit::Monster& monster, std::string label, std::string_view food = {})
{
    ClipBuilder eating;
    eating.place(kit::acting(monster, kit::MonsterMood::Eating));
    if (!food.empty())
        eating.place(swallowed(food, monster));
    animal.section(std::move(label), 30, eating);
    // This section has no label of its own: a meal is 30 frames of chewing and then 14 of
    // pleasure, 44 from its label on.
    animal.section("", 14, kit::acting(monster, kit::MonsterMood::Pleased));
}

/// The animal's timeline for the lesson's mode.
Art animalClip(const Lesson& lesson, const kit::Monster& monster)
{
    ClipBuilder animal;
    const Art hungry = kit::acting(monster, kit::MonsterMood::Hungry);
    switch (lesson.mode) {
    case Mode::Plain:
        animal.state("", hungry);
        meal(animal, monster, "");
        break;
    case Mode::Requests:
        for (int k = 0; k < feeds; ++k) {
            // The wait comes before its meal, so lesson 2 runs wait, banana, wait, bread, wait,
            // blueberry. The bubbles of requestBox follow the same order of foods.
            animal.state(feed::idle, hungry);
            meal(animal, monster, "", lesson.foods[std::size_t(k)]);
        }
        break;
    case Mode::PerFood:
        animal.state("", hungry);
        for (int k = 0; k < feeds; ++k) {
            // The label has to equal the name under which feedActivity places this food, so both
            // use the same word, k + 1 and no decoy. The resting state after it parts one meal
            // from the next.
            meal(animal, monster, foodName(lesson.foods[std::size_t(k)], k + 1, false), lesson.foods[std::size_t(k)]);
            animal.state(feed::rest, hungry);
        }
        break;
    }
    return animal;
}

/// A bubble that asks for food k on frame k, and the bubble popping up.
Art requestBox(const Lesson& lesson)
{
    std::vector<Art> asked;
    for (const std::string_view food : lesson.foods)
        asked.push_back(kit::speechBubble({190, 170}, {120, 110}).add(picture(food, 120).moved(0, -6)));
    return oneToAFrame(asked);
}

Art popping()
{
    ClipBuilder clip;
    // The bubble has the size and tail of those in requestBox and is placed at the same point, so
    // one can follow the other without a jump.
    clip.place(kit::speechBubble({190, 170}, {120, 110})).scaled(0.2).alpha(0).key(8, Ease::BackOut).scaled(1).alpha(1);
    return clip.stop(12).lasts(12);
}

Art fedAnimal(const kit::Monster& monster)
{
    ClipBuilder clip;
    clip.place(kit::acting(monster, kit::MonsterMood::Pleased));
    for (int k = 0; k < 3; ++k)
        clip.place(kit::floating(picture("heart", 60), 20, 40 + 8 * k)).at(-120 + k * 120.0, -420 + (k % 2) * 40);
    return clip;
}

} // namespace

Pack feedActivity(int lessonNumber)
{
    // Lessons count from 1, and the number must lie in 1 to 13. It gives both the row and the
    // letter: 3 is the cake row and c.
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char letter = char('a' + lessonNumber - 1);
    const char capital = char(std::toupper(letter));
    const kit::Monster monster = kit::monster(lessonNumber);

    Pack pack{"Phonics", fmt::format("feed{}", capital)};
    pack.title = fmt::format("Feed {}", capital);
    ClipBuilder content;
    content.place(kit::scenery(Kitchen)).at(middle);
    content.place(collecting::letterTile(letter, palette::bright(letter), 120)).at(middle + Point{-140, 215});
    for (int k = 0; k < feeds + 1; ++k) {
        // The last turn, k = 3, is the decoy; it gets number 4, and foods[3] is not read.
        const bool decoy = k == feeds;
        const std::string_view word = decoy ? lesson.decoy : lesson.foods[std::size_t(k)];
        content.place(foodName(word, k + 1, decoy), collecting::loosePicture(word, k)).at(middle + spots[k]);
        pack.voice(word, word);
    }
    content.place(feed::animal, animalClip(lesson, monster)).at(animalAt).scaled(size);
    // Same point and scale as the animal, so the pleased one with its hearts fits exactly over it.
    if (lesson.mode != Mode::Requests)
        content.place(feed::fed, fedAnimal(monster)).at(animalAt).scaled(size).hidden();
    if (lesson.mode == Mode::Requests) {
        content.place(feed::asking, popping()).at(askingAt).hidden().stopped();
        content.place(feed::request, requestBox(lesson)).at(askingAt).hidden();
    }
    // An empty, hidden drawing shows nothing; its name is in the scene in this mode only.
    if (lesson.mode == Mode::PerFood)
        content.place(feed::perFood, Drawing{}).hidden();
    // The hand starts at the first food, which is one the animal takes, and ends 150 units above
    // the animal's origin.
    content.place(activities::collect::hint, kit::draggingHand(middle + spots[0], animalAt + Point{0, -150}))
        .passThrough();
    ClipBuilder scene;
    scene.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    scene.place(activities::content, content);
    pack.movie().place(feed::scene, scene);
    pack.promise(feed::promises(lesson.mode == Mode::Requests));
    kit::placeEndScreen(pack.movie());

    const std::string word = fmt::format("yummy{}", capital);
    pack.sound(word,
               Sound::praise(fmt::format("Yummy! {}, {} and {}!", lesson.foods[0], lesson.foods[1], lesson.foods[2])));
    // This text is both the end of the sound's name and an argument of the activity below, so it
    // is made once: "feed a" for lesson 1.
    const std::string instruction = fmt::format("feed {}", letter);
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction(lesson.mode == Mode::Requests
                                            ? std::string{"Give the monster what it asks for!"}
                                            : fmt::format("Feed the monster the things that begin with {}!", capital)));
    Drawing motif = picture(lesson.foods[0], 150).moved(-70, 40);
    motif.add(picture(lesson.foods[1], 130).moved(70, 50));
    pack.item(word + "_feed", kit::icon(motif, palette::lighter(monster.colour, 0.4)))
        .letter(lessonNumber)
        .activity(feed::key, feeds, {}, instruction);
    return pack;
}

} // namespace zunto::content
