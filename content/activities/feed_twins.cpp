/*
 * Builds three feeding packs: two with an otter, and one that holds a scene for each of five
 * animals. The foods are two-frame clips, at rest and lifted, and the eating animal is a timeline,
 * either with one meal for all foods or with a labelled meal for each. Each pack puts its scenes
 * into the movie and then promises the named parts in them, so the promised paths have to follow
 * the way the clips are nested. Drawings, names and chewing are shared; the spots, sounds and
 * icons are each pack's own.
 */
#include "content/kit/endings.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace feed = activities::feed;
using enum kit::Scenery;

// The number keeps names apart, and the middle part tells a food from a decoy.
std::string foodName(std::string_view word, int number, bool decoy = false)
{
    return fmt::format("{}_{}{}", word, decoy ? feed::decoy : activities::picture, number);
}

/// At rest on frame 1, and lifted on frame 2.
Art food(std::string_view word, int beat)
{
    ClipBuilder clip;
    // The beat sets the length of the breathing, 40 for beat 0 and 65 for beat 5, so that foods
    // side by side do not move in step.
    clip.state("", kit::breathing(kit::groundShadow(100).moved(0, 50).add(picture(word, 110)), 40 + 5 * beat));
    clip.state("", bordered(picture(word, 130), 5).rotated(-8));
    return clip;
}

/// The animal waits on frame 1, then munches with its whole body, is pleased, and ends at its last frame. Cues name
/// the sounds of its chews.
Art eater(const Drawing& animal, std::string_view cue = {})
{
    ClipBuilder clip;
    clip.state("", kit::breathing(animal, 48));
    // The body starts on frame 2, leaving frame 1 to the waiting animal. It is held by reference
    // because the keys below are added to the body already in the clip.
    Placing& body = clip.place(animal).from(2);
    for (int chew = 0; chew < 4; ++chew) {
        // The chews start on frames 2, 9, 16 and 23. Each is flattest 3 frames later and back in
        // shape after 6, so the last ends on 29, before the jump that begins on 31.
        const int at = 2 + chew * 7;
        body.key(at).scaled(1).key(at + 3, Ease::QuadOut).scaled(1.07, 0.92).key(at + 6, Ease::QuadIn).scaled(1);
        // Labels fall on the flattest frames, 5, 12, 19 and 26. Without a cue there are none, as
        // for the animals of feedingAnimals.
        if (!cue.empty())
            clip.label(at + 3, std::string{"PS_"} + std::string{cue});
    }
    // The key on 31 repeats the resting place; without it the rise would be spread over the
    // earlier frames instead of starting here.
    body.key(31).at(0, 0).key(36, Ease::QuadOut).at(0, -40).key(41, Ease::BounceOut).at(0, 0);
    return clip.lasts(42);
}

/// One meal for each food, from the label of its name to a rest labelled "stop".
Art mealsOf(const Drawing& animal, const std::vector<std::string>& foods)
{
    ClipBuilder clip;
    clip.state("", kit::breathing(animal, 48));
    for (const std::string& name : foods) {
        ClipBuilder chewing;
        Placing& body = chewing.place(animal);
        // Inside its own clip a meal counts from frame 1: chews start on 1, 8, 15 and 22, and the
        // last ends on 28, the length given to the section. A change to the number of chews or to
        // the 7 frames of each needs that 28 changed too.
        for (int chew = 0; chew < 4; ++chew)
            body.key(1 + chew * 7)
                .scaled(1)
                .key(chew * 7 + 4, Ease::QuadOut)
                .scaled(1.07, 0.92)
                .key(chew * 7 + 7, Ease::QuadIn)
                .scaled(1);
        clip.section(name, 28, chewing);
        clip.state(feed::rest, kit::breathing(animal, 48));
    }
    return clip;
}

struct Animal {
    std::string_view word;
    kit::Scenery place;
    std::array<std::string_view, 6> foods;
    Colour colour;
};

// The order here is the order of the movie's frames and of the item numbers: goat is 1 and rabbit
// is 5. The first two foods of a row also appear on its icon.
const Animal animals[] = {
    {"goat", Farm, {"hay", "carrot", "apple", "lettuce", "cabbage", "corn"}, palette::lime},
    {"mouse", Kitchen, {"cheese", "nut", "corn", "bread", "apple", "cookie"}, palette::grey},
    {"panda", Forest, {"leaf", "apple", "pear", "carrot", "plum", "bun"}, palette::green},
    {"monkey", Jungle, {"banana", "mango", "coconut", "peach", "grapes", "nut"}, palette::orange},
    {"rabbit", Meadow, {"carrot", "lettuce", "cabbage", "radish", "apple", "clover"}, palette::pink},
};

/// The animal with two of its foods coming to it: a meal, and not the puzzle that shows the same animal.
Drawing animalIcon(const Animal& animal)
{
    Drawing motif = picture(animal.word, 230).moved(50, 10);
    motif.add(picture(animal.foods[0], 96).moved(-120, -60)).add(picture(animal.foods[1], 84).moved(-105, 75));
    return kit::icon(motif, palette::lighter(animal.colour, 0.4));
}

/// The scene of one animal: a feeding bowl in front of it takes the foods.
Art animalScene(const Animal& animal)
{
    ClipBuilder bg;
    bg.clipTo(rectangle(kit::sceneBox()));
    bg.place(kit::scenery(animal.place));
    // The animal goes in before the bowl, and the bowl before the foods, so that the bowl lies in
    // front of the animal and a food can be seen above the bowl.
    bg.place(feed::animal, eater(picture(animal.word, 300))).at(190, 40);
    Drawing bowl = kit::groundShadow(230).moved(0, 46);
    bowl.add(kit::glossy(svgPath("M-110 0H110C104 40 70 60 0 60C-70 60-104 40-110 0Z"), animal.colour));
    bowl.fill(ellipse({0, 0}, 110, 16), palette::darker(animal.colour, 0.3));
    bg.place(feed::dropArea, bowl).at(190, 230);
    // Six spots for the six foods of a row; they keep to the left and middle, clear of the animal
    // and bowl at x = 190.
    const Point spots[] = {{-340, -150}, {-170, -190}, {-10, -150}, {-320, 40}, {-150, 10}, {-330, 210}};
    for (int k = 0; k < 6; ++k)
        bg.place(foodName(animal.foods[std::size_t(k)], k + 1), food(animal.foods[std::size_t(k)], k)).at(spots[k]);
    // The celebration sits inside each animal's scene here, and feedingAnimals promises the
    // confetti below the scene. The otter packs place theirs on the movie itself and promise it
    // there.
    kit::placeCelebration(bg);
    return bg;
}

} // namespace

Pack otterFeeding()
{
    Pack pack{"activityWateranimals", "otterFeeding"};
    ClipBuilder scene;
    scene.clipTo(rectangle(kit::sceneBox()));
    scene.place(kit::scenery(Beach));
    scene.place(feed::animal, eater(picture("otter", 280), "eating/Chew13.mp3")).at(190, 110);
    const Point spots[] = {{-310, -140}, {-140, -190}, {-300, 60}, {-110, 20}};
    // k counts from 1 because it goes into the names; the spots are read at k - 1.
    int k = 1;
    for (const std::string_view word : {"fish", "shrimp", "crab"}) {
        scene.place(foodName(word, k, false), food(word, k)).at(spots[k - 1]);
        ++k;
    }
    // After the loop k is 4, so the shoe takes the fourth spot and the decoy's form of the name.
    scene.place(foodName("shoe", k, true), food("shoe", k)).at(spots[k - 1]);
    pack.movie().place(activities::collect_twin::content, scene);
    kit::placeCelebration(pack.movie());
    pack.promise(contract::Promises{activities::collect_twin::content, contract::confetti}.add(
        contract::below(activities::collect_twin::content, feed::animal)));
    pack.sound("Feeding_Time", Sound::instruction("Feeding time! The otter is hungry."));
    // On the beach, where it is given a fish: what the child does in this game.
    Drawing motif = picture("otter", 200);
    motif.add(picture("fish", 90).moved(-95, -40)).add(picture("shrimp", 70).moved(-100, 55));
    pack.item(fmt::format("{}_3", feed::otter), kit::icon(motif, Beach));
    return pack;
}

Pack otterMeals()
{
    Pack pack{"activityWateranimals", "otterMeals"};
    ClipBuilder scene;
    scene.clipTo(rectangle(kit::sceneBox()));
    scene.place(kit::scenery(SeaBed));
    const Point spots[] = {{-310, -140}, {-140, -190}, {-300, 60}, {-110, 20}};
    std::vector<std::string> names;
    for (int k = 1; const std::string_view word : {"fish", "shrimp", "crab", "oyster"}) {
        // The names are kept so that mealsOf labels its meals with exactly those of the placed
        // foods. A meal with another spelling or number would not match its food.
        names.push_back(foodName(word, k));
        scene.place(names.back(), food(word, k)).at(spots[k - 1]);
        ++k;
    }
    const Drawing otter = picture("otter", 280);
    scene.place(feed::animal, mealsOf(otter, names)).at(190, 110);
    // The hearts are added to a copy, so they breathe with the fed otter while the hungry one
    // stays without them. It is placed at the same point, hidden.
    Drawing fed = otter;
    for (int k = 0; k < 3; ++k)
        fed.add(picture("heart", 56).moved(-90 + k * 90.0, -170 - (k % 2) * 30));
    scene.place(feed::fed, kit::breathing(fed, 40)).at(190, 110).hidden();
    scene.place(feed::perFood, Drawing{}).hidden();
    pack.movie().place(activities::collect_twin::content, scene);
    kit::placeCelebration(pack.movie());
    pack.promise(contract::Promises{activities::collect_twin::content, contract::confetti}.add(
        contract::below(activities::collect_twin::content, feed::animal)));
    pack.sound("Feeding_Time", Sound::instruction("Feeding time! The otter is hungry."));
    // Under the sea, fed and loving it, with the oyster that this game adds to its meals.
    Drawing motif = picture("otter", 200);
    for (int k = 0; k < 3; ++k)
        motif.add(picture("heart", 44).moved(-60 + k * 60.0, -120 - (k % 2) * 18));
    motif.add(picture("oyster", 80).moved(-100, 60));
    pack.item(fmt::format("{}_4", feed::otter), kit::icon(motif, SeaBed));
    return pack;
}

Pack feedingAnimals()
{
    Pack pack{feed::animals};
    // One frame for each animal, each holding its scene under the same name, so the single promise
    // below covers them all.
    for (const Animal& animal : animals)
        pack.movie().state("", animalScene(animal), feed::scene);
    pack.promise(contract::Promises{feed::scene}.addBelow(
        feed::scene, {feed::animal, feed::dropArea, contract::confetti, contract::dimmer}));
    pack.music("PopTheAnimalsBG", "farm");
    pack.sound("feeding time_Voxa", Sound::instruction("Feeding time!"));
    // Numbers follow the same table as the frames above, so item 2 belongs to frame 2, the mouse.
    for (int number = 1; const Animal& animal : animals) {
        pack.voice(fmt::format("{}_Voxa", animal.word), animal.word);
        pack.item(number++, animalIcon(animal));
    }
    return pack;
}

} // namespace zunto::content
