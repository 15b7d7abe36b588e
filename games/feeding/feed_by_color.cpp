/*
 * Sets up a meal for one monster whose colour is the content number, mostly through constant
 * tables that the base classes read. Feast::start calls setUp, which turns away numbers without a
 * colour, and then deal, which serves the foods and makes the monster pop up. Picking up a food
 * plays the voice of its colour, with the speaking list keeping the same voice from overlapping
 * itself.
 */
#include "games/feeding/feed_by_color.h"

#include "games/feeding/contract.h"

#include <algorithm>

namespace zunto {

namespace colour = feeding::byColour;

namespace {

// Popping up, eating and refusing each name Waiting as what follows, and Cheering names Leaving;
// Waiting itself names nothing.
constexpr std::array<Mood, 6> moods{{{colour::PoppingUp, "up", 0, colour::Waiting},
                                     {colour::Waiting},
                                     {colour::Eating, "eating", 1, colour::Waiting},
                                     {colour::Refusing, "noAni", 0, colour::Waiting},
                                     {colour::Cheering, "victory", 1, colour::Leaving},
                                     {colour::Leaving, "down", 1, 0, true}}};
constexpr std::array<MealCue, 2> cues{
    {{colour::burpCue, "eating/Burp1"}, {colour::swallowCue, "eating/EatingSwallowing1"}}};
// Feast keeps a reference to this table, so it has static storage. It names no confetti, which
// leaves that to the meal rules below.
const FeastRules colourFeast{.pack = colour::pack,
                             .scene = colour::scene,
                             .measuredOn = 1,
                             .music = colour::music,
                             .instruction = colour::instruction};
constexpr MealRules colourMeal{.moods = moods,
                               .waiting = colour::Waiting,
                               .eating = colour::Eating,
                               .refusing = colour::Refusing,
                               .full = colour::Cheering,
                               .mouth = colour::mouthArea,
                               .cues = cues,
                               .refusesOnlyWaiting = false,
                               .confetti = colour::confetti,
                               .confettiMeasuredOn = 15,
                               .cheerFrame = colour::cheerFrame,
                               .endsFromLast = 1,
                               .cover = colour::cover,
                               .holder = colour::monsters,
                               .food = colour::food,
                               .foodScale = 0.7,
                               .perLook = colour::perColour};

} // namespace

FeedByColor::FeedByColor(Stage& stage) : MonsterMeal(stage, colourFeast, colourMeal) {}

/// A number without a colour of the monster's deals no food: the scene and its music stay, and the host's buttons
/// lead out.
bool FeedByColor::setUp()
{
    if (content.within(colour::colours.size()))
        return true;
    // As deal will not run, whatever belongs to play is hidden here by hand.
    const Clip monsters = scene[colour::monsters];
    for (int k = 1; k <= colour::foods; ++k)
        monsters.child(colour::food, k).hide();
    monsters[colour::monster].hide();
    scene[colour::cover].hide();
    scene[colour::confetti].hide();
    return false;
}

/// Three different foods of the monster's colour, and three of the decoys' colours but its own.
void FeedByColor::deal()
{
    const Clip monster = scene[colour::monsters][colour::monster].gotoAndStop(content.number());
    std::vector<int> decoys;
    // The monster's own number is skipped: were the decoys to run from 2 to 5, monster 3 would
    // leave 2, 4 and 5, and monster 1 all four.
    for (int other = colour::firstDecoyColour; other <= int(colour::colours.size()); ++other) {
        if (other != content.number())
            decoys.push_back(other);
    }
    serve({{monster[colour::states], colour::rightFoods}},
          {{0, {content.number()}, colour::rightFoods}, {-1, decoys, colour::foods - colour::rightFoods}});
    // Comes after serve, since front() needs the list of eaters to hold the monster.
    setMood(eaters.front(), colour::PoppingUp);
}

/// Each food names its colour, once at a time.
void FeedByColor::pickedUp(const Clip& food)
{
    MonsterMeal::pickedUp(food);
    const auto named = std::ranges::find(colour::colours, food.label());
    // A label that is no colour stays silent, and so does a colour still being heard; a different
    // colour speaks at once, over the first.
    if (named == colour::colours.end() || std::ranges::find(speaking, *named) != speaking.end())
        return;
    // Entered before the voice starts, so the callback at its end finds the entry to remove. It
    // captures the name by value, as the iterator is local.
    speaking.push_back(*named);
    sounds.play(packVoice(*named), [this, said = *named] { std::erase(speaking, said); });
}

} // namespace zunto
