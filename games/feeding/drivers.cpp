/*
 * Holds the rule tables for feeding games that are set up by data, and registers the feeding games
 * under their keys. In each block small tables come first and larger rules refer to them, up to
 * the objects that addFeedingDrivers passes along with a key. Games without such an object are
 * registered by class alone. The tables are constants at namespace scope and live as long as the
 * program, which matters where one rule stores the address of another. Designated fields must keep
 * their declared order, and a field left out takes its default.
 */
#include "games/drivers.h"

#include "games/feeding/chomp_games.h"
#include "games/feeding/contract.h"
#include "games/feeding/feed_the_verb_game.h"
#include "games/feeding/monster_meal.h"
#include "games/feeding/snake_adjective_game.h"
#include "games/feeding/we_love_veggies.h"
#include "games/kit/driver_registry.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/sight_words.h"
#include "games/shooting/catapult_game.h"

#include <limits>

namespace zunto {

namespace {

namespace colour = feeding::byColour;

/// A monster of the content number's colour pops up beside six foods: three of its colour, which it eats, and three
/// of others, which it refuses. Each food names its colour when it is picked up. After the third the monster cheers
/// and goes, and the confetti ends the game.
constexpr std::array<Mood, 6> colourMoods{{{colour::PoppingUp, "up", 0, colour::Waiting},
                                           {colour::Waiting},
                                           {colour::Eating, "eating", 1, colour::Waiting},
                                           {colour::Refusing, "noAni", 0, colour::Waiting},
                                           {colour::Cheering, "victory", 1, colour::Leaving},
                                           {colour::Leaving, "down", 1, 0, true}}};
// Pairs a cue name of the scene with the sound played for it. The size is written out, so a third
// cue does not compile until the 2 is raised, and raising it without a new entry leaves a blank
// cue at the end.
constexpr std::array<MealCue, 2> colourCues{
    {{colour::burpCue, "eating/Burp1"}, {colour::swallowCue, "eating/EatingSwallowing1"}}};
// The only monster is done after rightFoods foods, three by the note above. No look range or word
// list is set, unlike in the verb seats, as the colour comes from the content number.
constexpr std::array<Seat, 1> colourSeat{
    {{.monster = colour::monster, .moods = colour::states, .wants = colour::rightFoods}}};
// Covers the setting only: pack, scene, music and instruction. The play itself is in colourMeal,
// and the two are registered together.
const FeastRules colourFeast{.pack = colour::pack,
                             .scene = colour::scene,
                             .measuredOn = 1,
                             .music = colour::music,
                             .instruction = colour::instruction};
// The mood fields name states that colourMoods describes. PoppingUp, Eating and Refusing lead back
// to Waiting, while Cheering leads to Leaving. Of six foods three are right, which leaves 6 - 3 =
// 3 decoys, with looks from firstDecoyColour up to the number of colours. The decoys follow a
// change to foods or rightFoods by themselves, but the seat's wants must stay the same rightFoods
// that is subtracted here.
constexpr MealRules colourMeal{.moods = colourMoods,
                               .seats = colourSeat,
                               .decoys = colour::foods - colour::rightFoods,
                               .firstDecoyLook = colour::firstDecoyColour,
                               .lastDecoyLook = int(colour::colours.size()),
                               .contentLooks = int(colour::colours.size()),
                               .entering = colour::PoppingUp,
                               .waiting = colour::Waiting,
                               .eating = colour::Eating,
                               .refusing = colour::Refusing,
                               .full = colour::Cheering,
                               .mouth = colour::mouthArea,
                               .cues = colourCues,
                               .refusesOnlyWaiting = false,
                               .confetti = colour::confetti,
                               .confettiMeasuredOn = 15,
                               .cheerFrame = colour::cheerFrame,
                               .endsFromLast = 1,
                               .cover = colour::cover,
                               .holder = colour::monsters,
                               .food = colour::food,
                               .foodScale = 0.7,
                               .perLook = colour::perColour,
                               .namesFood = true};

namespace nv = feeding::nounsAndVerbs;

/// The noun and the verb monster, each with a look of its five and two foods that bear words of its class.
constexpr std::array<Mood, 6> verbMoods{{{nv::Waiting, "frm1"},
                                         {nv::Eating, "frm2", 1, nv::Waiting},
                                         {nv::Refusing, "frm3", 1, nv::Waiting},
                                         {nv::Full, "frm4", 1, nv::Leaving},
                                         {nv::Leaving, "down", 1, 0, true},
                                         {nv::PoppingUp, "up", 1, nv::Waiting}}};
constexpr std::array<MealCue, 1> verbCues{{{nv::swallowCue, "eating/EatingSwallowing1"}}};
constexpr std::array<const char*, 2> verbPicture{nv::holder, nv::picture};
// The look ranges must not overlap, or a look could turn up for both word classes. With looksEach
// at 5 the noun monster has looks 1 to 5 and the verb monster starts at 6 and ends at looks. The
// boundary follows looksEach by itself. Each seat also carries its word list, so the monster, its
// range and its words have to be changed together.
constexpr std::array<Seat, 2> verbSeats{{{.monster = nv::nounMonster,
                                          .wants = nv::perMonster,
                                          .firstLook = 1,
                                          .lastLook = nv::looksEach,
                                          .words = nv::NounWordsArray},
                                         {.monster = nv::verbMonster,
                                          .wants = nv::perMonster,
                                          .firstLook = nv::looksEach + 1,
                                          .lastLook = nv::looks,
                                          .words = nv::VerbWordArr}}};
const FeastRules verbFeast{.pack = nv::pack,
                           .scene = nv::scene,
                           .measuredOn = 1,
                           .cornerBack = false,
                           .music = nv::music,
                           .instruction = nv::instruction,
                           .rounds = nv::rounds};
// Here Eating, Refusing and PoppingUp lead to Waiting, and Full leads to Leaving. No decoys are
// set: two seats with two foods each make four foods, and a food that is wrong for one monster
// belongs to the other.
constexpr MealRules verbMeal{.moods = verbMoods,
                             .seats = verbSeats,
                             .entering = nv::PoppingUp,
                             .waiting = nv::Waiting,
                             .eating = nv::Eating,
                             .refusing = nv::Refusing,
                             .full = nv::Full,
                             .mouth = nv::mouthArea,
                             .cues = verbCues,
                             .refusesOnlyWaiting = true,
                             .confetti = nv::confetti,
                             .cover = nv::cover,
                             .holder = nv::monsters,
                             .food = nv::food,
                             .foodScale = 1.5,
                             .picture = verbPicture,
                             .perLook = nv::picturesPerLook,
                             .word = nv::word};

namespace nc = feeding::nounCards;

/// Two noun cards among four go to the two eaters, and then a fruit into the first one's mouth.
constexpr FeastCards nounCards{.card = nc::card,
                               .count = nc::cards,
                               .right = nc::nounsARound,
                               .rightWords = nounWordList,
                               .wrongWords = WrongWordsArray,
                               .text = nc::idleText,
                               .target = nc::zone,
                               .targets = nc::eaters,
                               .pickUp = "Sfx/Sfx pick",
                               .miss = "xtra/Wrong3",
                               .speaks = true};
constexpr FeastEaters nounEaters{.eater = nc::eater,
                                 .waiting = nc::Waiting,
                                 .fed = nc::Fed,
                                 .fedText = nc::fedText,
                                 .eatingFrame = nc::Eating,
                                 .eating = nc::eating,
                                 .eatingText = nc::eatingText,
                                 .exampleFrame = nc::exampleFrame};
// The gulp glides for 500 ms, half as long as the dinosaurs' glide, and sets no shrink time. The
// pick-up and miss sounds repeat the paths in nounCards, so a new sound has to be entered in both
// to keep them alike.
constexpr FeastFoods nounFruits{.food = nc::fruit,
                                .count = nc::fruits,
                                .mouth = nc::mouth,
                                .gulp = {.glide = std::chrono::milliseconds{500}},
                                .pickUp = "Sfx/Sfx pick",
                                .miss = "xtra/Wrong3"};
// cards, eaters and foods are stored as addresses, so those three tables must outlive these rules
// and cannot become locals of a function. The cards are played first and the fruit after them.
// risers is left unset, which sets this feast apart from the jelly one.
const FeastRules nounFeast{
    .pack = nc::pack,
    .scene = nc::scene,
    .music = nc::music,
    .instruction = nc::instruction,
    .rounds = nc::rounds,
    .interlude = nc::victory,
    .confetti = contract::confetti,
    .celebration = {.confetti = {.raised = true}, .randomLayout = false, .watch = ending::Watch::FrameScript},
    .hand = nc::hand,
    .cards = &nounCards,
    .eaters = &nounEaters,
    .foods = &nounFruits};

namespace jelly = feeding::jelly;

/// The dinosaurs take turns to come up under the tapped jelly, which goes up into the mouth in a second and down
/// its throat in a fifth.
constexpr FeastRisers dinosaurs{
    .food = jelly::jellyMark,
    .eater = jelly::dinosaur,
    .laughs = jelly::laughs,
    .risen = jelly::risen,
    .swallowed = jelly::swallowed,
    .below = 1.65,
    .up = 0.85,
    .rise = std::chrono::milliseconds{500},
    .sink = std::chrono::seconds{1},
    .gulp = {.glide = std::chrono::seconds{1}, .shrink = std::chrono::milliseconds{200}, .shrinksThere = true},
    .tap = "other sounds/tonugueclickup",
    .gone = "Sfx/SfxWindChime4"};
// Sets risers and leaves cards, eaters and foods alone, so the same Feast class plays a tapping
// game. In dinosaurs the gulp takes a glide of 1 s and a shrink of 200 ms, 1.2 s together.
const FeastRules jellyFeast{
    .pack = jelly::pack,
    .scene = jelly::scene,
    .music = jelly::music,
    .instruction = jelly::instruction,
    .confetti = jelly::confetti,
    .celebration = {.fromStart = false, .leaves = ending::Leaves::AsItStands, .watch = ending::Watch::FrameScript},
    .hand = jelly::tapHand,
    .handBlink = std::chrono::seconds{1},
    .risers = &dinosaurs,
    .names = jelly::colours,
    .fitsConfetti = true};

namespace sight = feeding::sightWords;

/// The catapult with sight words: three cards a question, and a word that misses is gone from it. The title slides
/// in, the hand shows the way until the first word is eaten, the monster cheers after each word, and after the third
/// the finale ends the game.
const CatapultRules sightCatapult{.pack = sight::pack,
                                  .screen = 1,
                                  .cardHeight = 0.16,
                                  .winningScore = 10 * sight::words,
                                  .losingTrial = std::numeric_limits<int>::max(),
                                  .back = CatapultBack::InCorner,
                                  .showsDimmer = false,
                                  .firstFruit = 0,
                                  .lastFruit = sight::lastFruit,
                                  .monsterY = 0.6,
                                  .slingY = 0.55,
                                  .questionHeight = 0.1,
                                  .questionY = {},
                                  .flyingHeight = 0.1,
                                  .hintEndX = 0.25,
                                  .confettiScene = false,
                                  .effectsFromPack = true,
                                  .cardsZoomIn = false,
                                  .missedCardReturns = false,
                                  .hintAfterLanding = true,
                                  .hintsUntilRight = true,
                                  .words = sightWordList1,
                                  .ask = "Feed the word : ",
                                  .instruction = sight::instruction,
                                  .saysCards = true,
                                  .voicesAsSpelled = true,
                                  .saysRightOnDrop = false,
                                  .unusedBoard = sight::board,
                                  .title = {.clip = sight::title, .height = 0.06},
                                  .cheers = {.firstFrame = sight::firstCheer, .effects = sight::cheers},
                                  .finale = {.clip = sight::finale, .effect = sight::finaleCheer}};

} // namespace

// Ties each key to the class that plays it, followed by the rule objects where that class takes
// them. A feeding game added to the tables above still needs its own call here.
void addFeedingDrivers(DriverRegistry& registry)
{
    registry.add<MunchyVegetables>(feeding::munchy::key);
    registry.add<TastyAlphabets>(feeding::alphabets::key);
    registry.add<JuicyShapes>(feeding::juicy::key);
    registry.add<VehiclesPuzzles>(feeding::vehicles::key);
    registry.add<ChewTheObjects>(feeding::objects::key);
    registry.add<ChompingMonsters>(feeding::fruits::key);
    // Feast is registered here and again for the noun cards, so the rules alone tell the two games
    // apart.
    registry.add<Feast>(jelly::key, jellyFeast);
    // The feast rules come before the meal rules. Both must belong to the same scene as the key,
    // since their clip names are taken from that scene's namespace.
    registry.add<MonsterMeal>(colour::key, colourFeast, colourMeal);
    registry.add<FeedTheVerbGame>(nv::key, verbFeast, verbMeal);
    registry.add<Feast>(nc::key, nounFeast);
    // These rules set the winning score to 10 * words, which is 30 for three words. The losing
    // trial is the largest int, so misses do not in practice end the game.
    registry.add<CatapultGame>(sight::key, sightCatapult);
    registry.add<SnakeAdjectiveGame>(feeding::snake::key);
    registry.add<WeLoveVeggies>(feeding::veggies::key);
}

} // namespace zunto
