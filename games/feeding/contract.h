#pragma once

#include "games/kit/contract.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"

#include <array>
#include <span>
#include <string>

/// What the movies of the feeding games hold for their drivers.
namespace zunto::feeding {

/// The scene's children.
inline constexpr const char* background = "bg";
inline constexpr const char* table = "table";
inline constexpr const char* homeScreen = "HomeScreen";
inline constexpr const char* confetti = contract::confetti;
/// Of the games that dim the scene for their confetti: the dimmer, which stands beneath the scene until then.
inline constexpr const char* dimmer = contract::dimmer;

/// The monsters behind the table, "Monster0" to "Monster3" of this clip.
inline constexpr const char* monsters = "Monsters";
inline constexpr const char* monster = "Monster";
inline constexpr int monsterCount = 4;

/// The parts of a monster, each a clip of its own that plays from its frame 1.
inline constexpr const char* popping = "poppingAnimation";
inline constexpr const char* hungry = "hungryAnimation";
inline constexpr const char* eating = "eatingAnimation";
inline constexpr const char* retreat = "retreatAnimation";
inline constexpr const char* staticEyes = "staticEyes";
inline constexpr const char* mouth = "mouth";
/// The pupils, "eye1" and "eye2", which follow a food that is dragged.
inline constexpr const char* eye = "eye";
inline constexpr int eyes = 2;
/// Where a food must be let go to be eaten.
inline constexpr const char* mouthArea = "hitArea";
/// Of the eating clip: every food, one on each frame, the first food on frame 1.
inline constexpr const char* eatenFood = "eatingfruit";
/// Of the eating clip: the splashes of juice, "Juice1" and so on, and the one that most games show.
inline constexpr const char* splash = "Juice";
inline constexpr const char* juice = "Juice2";
/// The labels of the frames at which the eating and retreating clips make their sounds.
inline constexpr const char* firstCue = "Sound";
inline constexpr const char* secondCue = "Sound1";

/// In a puzzle's container, picture n has its pieces "o<n>_1" and so on, each with its outline "<piece>Target", the
/// picture without them, and the whole picture that is fed to the monster.
inline std::string pieceStem(int picture)
{
    return "o" + std::to_string(picture) + "_";
}
inline std::string piece(int picture, int number)
{
    return contract::numbered(pieceStem(picture), number);
}
inline constexpr const char* outlineMark = "Target";
/// Where each picture has a clip of its own, its pieces are "o1" and so on, and its whole picture is this.
inline constexpr const char* activityPieceStem = "o";
inline constexpr const char* activityWhole = "fruit";
inline constexpr const char* incomplete = "incompletePiece";
inline constexpr const char* whole = "real";

/// A picture that is put together, and the voice that names it once it is whole.
struct Puzzle {
    std::string_view word;
    std::string_view title; ///< A common voice.
    int columns;
    int rows;

    int pieces() const { return columns * rows; }
};

/// What every chomp movie holds: the scene, the monsters and their parts, and the pieces of each puzzle, whose
/// picture numbers begin at `firstPicture`. With `splashes` the monsters have the splashes "Juice1" onwards.
inline contract::Promises chompPromises(std::string_view container, std::span<const Puzzle> puzzles,
                                        int firstPicture = 1, int splashes = 0)
{
    contract::Promises promised{background, table, homeScreen, confetti, monsters, container};
    for (int k = 0; k < monsterCount; ++k) {
        const std::string who = contract::below(monsters, contract::numbered(monster, k));
        const std::string eatingClip = contract::below(who, eating);
        promised.add(who).addBelow(who, {popping, hungry, eating, retreat, staticEyes, mouth, mouthArea});
        promised.addRun(eye, 1, eyes, who).addBelow(eatingClip, {eatenFood});
        if (splashes == 0)
            promised.addBelow(eatingClip, {juice});
        else
            promised.addRun(splash, 1, splashes, eatingClip);
    }
    for (int number = firstPicture; const Puzzle& puzzle : puzzles) {
        for (int k = 1; k <= puzzle.pieces(); ++k) {
            promised.add(contract::below(container, piece(number, k)));
            promised.add(contract::below(container, piece(number, k) + outlineMark));
        }
        promised.add(contract::below(container, contract::numbered(incomplete, number)));
        promised.add(contract::below(container, contract::numbered(whole, number++)));
    }
    return promised;
}

/// What a movie holds in which each picture has a clip of its own, "<activity><n>": its puzzle, its pictures and its
/// monster's parts, all as children of that clip.
inline contract::Promises activityPromises(std::string_view activity, std::span<const Puzzle> puzzles, int first = 1)
{
    contract::Promises promised{background, confetti};
    for (int number = first; const Puzzle& puzzle : puzzles) {
        const std::string clip = contract::numbered(activity, number++);
        promised.add(clip).addBelow(
            clip, {incomplete, activityWhole, popping, hungry, eating, retreat, staticEyes, mouth, mouthArea});
        promised.addRun(eye, 1, eyes, clip).addRun(activityPieceStem, 1, puzzle.pieces(), clip);
        for (int k = 1; k <= puzzle.pieces(); ++k)
            promised.addBelow(clip, {contract::numbered(activityPieceStem, k) + outlineMark});
    }
    return promised;
}

/// Munchy vegetables: the content number picks the vegetable, and every fifth brings the next monster.
namespace munchy {

inline constexpr const char* key = "MunchyVegetables";
inline constexpr const char* pack = "VegetableGames";
inline constexpr const char* music = "MunchyVegetablesBG";
inline constexpr const char* instruction = "complete the puzzle_Voxa";
inline constexpr const char* container = "Vegetables";
inline constexpr std::array<Puzzle, 6> vegetables{{
    {"onion", "Onion Wenno", 2, 2},
    {"radish", "Radish Wenno", 1, 3},
    {"cucumber", "Cucumber Wenno", 3, 1},
    {"potato", "Potato Wenno", 2, 2},
    {"celery", "Celery Wenno", 1, 3},
    {"asparagus", "Asparagus Wenno", 1, 3},
}};
inline constexpr int monsterOf(int contentNumber)
{
    return contentNumber / 5;
}

} // namespace munchy

/// Tasty alphabets: the content number is the letter, and a table gives the letter's picture. Each monster eats the
/// letters of seven pictures in a row.
namespace alphabets {

inline constexpr const char* key = "TastyAlphabets";
inline constexpr const char* pack = "TastyAlphabets";
inline constexpr const char* music = "TastyAlphabetsBG";
inline constexpr const char* instruction = "complete the puzzle_Voxa";
inline constexpr const char* container = "Alphabets";
inline constexpr int perMonster = 7;
/// The picture of each letter, from A.
inline constexpr std::array<int, 26> totalObjs{7,  6,  14, 8, 15, 13, 16, 17, 9,  21, 1, 10, 0,
                                               18, 19, 23, 2, 5,  11, 20, 12, 25, 22, 4, 24, 3};
/// The letters by picture number, from 0. A letter with a long stroke across it is cut into three bands, so that
/// every piece holds some of it.
inline constexpr std::array<Puzzle, 26> letters{{
    {"M", "", 2, 2}, {"K", "", 2, 2}, {"Q", "", 2, 2}, {"Z", "", 2, 2}, {"X", "", 2, 2}, {"R", "", 2, 2},
    {"B", "", 2, 2}, {"A", "", 2, 2}, {"D", "", 2, 2}, {"I", "", 1, 3}, {"L", "", 1, 3}, {"S", "", 2, 2},
    {"U", "", 2, 2}, {"F", "", 1, 3}, {"C", "", 2, 2}, {"E", "", 2, 2}, {"G", "", 2, 2}, {"H", "", 2, 2},
    {"N", "", 2, 2}, {"O", "", 2, 2}, {"T", "", 1, 3}, {"J", "", 1, 3}, {"W", "", 2, 2}, {"P", "", 1, 3},
    {"Y", "", 1, 3}, {"V", "", 2, 2},
}};
inline constexpr int monsterOf(int picture)
{
    return picture / perMonster;
}

} // namespace alphabets

/// Juicy shapes: the content number is the shape, from 0, and the one monster eats them all. The game celebrates with
/// a clip of its own.
namespace juicy {

inline constexpr const char* key = "JuicyShapes";
inline constexpr const char* pack = "JuicyShapes";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "complete the puzzle_Voxa";
inline constexpr const char* container = "Shapes";
inline constexpr const char* celebration = "conf";
/// The shapes by picture number, from 0. Their voices are the pack's.
inline constexpr std::array<Puzzle, 3> shapes{{{"square", "", 1, 3}, {"heart", "", 2, 2}, {"pentagon", "", 2, 2}}};

} // namespace juicy

/// Vehicles puzzles: the content number is the vehicle, and every fourth brings the next monster. The pack's voices
/// name them.
namespace vehicles {

inline constexpr const char* key = "VehiclesPuzzles";
inline constexpr const char* pack = "VehiclesPuzzles";
inline constexpr const char* music = "vehiclePuzzlesBG";
inline constexpr const char* container = "Vehicles";
inline constexpr int perMonster = 4;
inline constexpr std::array<Puzzle, 4> vehicles{{
    {"ship", "", 2, 2},
    {"bicycle", "", 3, 1},
    {"boat", "", 1, 3},
    {"train", "", 2, 2},
}};

} // namespace vehicles

/// Chew the objects: five rounds, each with a picture drawn from twenty; every fifth picture brings the next monster,
/// which is never fed. The content number is not read.
namespace objects {

inline constexpr const char* key = "ChewTheObjects";
inline constexpr const char* pack = "ChewTheObjects";
inline constexpr const char* music = "ChewTheObjectsBG";
inline constexpr const char* container = "Objects";
inline constexpr int rounds = 5;
/// The objects by picture number, from 0. Their voices are common.
inline constexpr std::array<Puzzle, 20> objects{{
    {"guitar", "Guitar Wenno", 2, 2},
    {"xylophone", "Xylophone Wenno", 3, 1},
    {"cup", "Cup Wenno", 2, 2},
    {"star", "Star Wenno", 2, 2},
    {"shoe", "Shoe Wenno", 3, 1},
    {"water bottle", "Waterbottle Wenno", 1, 3},
    {"teddy bear", "Teddybear Wenno", 2, 2},
    {"iron", "Iron Wenno", 3, 1},
    {"school bag", "Schoolbag Wenno", 2, 2},
    {"hat", "Hat Wenno", 3, 1},
    {"drum", "Drum Wenno", 2, 2},
    {"vase", "Vase Wenno", 1, 3},
    {"kite", "Kite Wenno", 2, 2},
    {"kettle", "Kettle Wenno", 2, 2},
    {"television", "Television Wenno", 2, 2},
    {"toy", "Toy Wenno", 2, 2},
    {"pencil", "Pencil Wenno", 1, 3},
    {"phone", "Phone Wenno", 1, 3},
    {"lamp", "Lamp Wenno", 1, 3},
    {"robot", "Robot Wenno", 2, 2},
}};

} // namespace objects

/// Chomping monsters: the content number picks the fruit, each of which has a clip of its own with its own monster.
namespace fruits {

inline constexpr const char* key = "ChompingMonsters";
inline constexpr const char* pack = "FruitGames";
inline constexpr const char* music = "ChompingMonstersBG";
inline constexpr const char* instruction = "complete the puzzle_Voxa";
inline constexpr const char* activity = "activity";
inline constexpr std::array<Puzzle, 20> fruits{{
    {"apple", "Apple", 3, 1},
    {"pineapple", "Pineapple", 2, 2},
    {"banana", "Banana", 3, 1},
    {"grape", "Grape", 1, 3},
    {"watermelon", "Watermelon", 2, 2},
    {"cherry", "Cherry", 3, 1},
    {"orange", "Orange", 2, 2},
    {"strawberry", "strawberry", 1, 3},
    {"mango", "Mango", 2, 2},
    {"blackberry", "Blackberry", 3, 1},
    {"fig", "Fig", 2, 2},
    {"grapefruit", "Grapefruit", 2, 2},
    {"guava", "Guava", 2, 2},
    {"kiwi", "Kiwi", 2, 2},
    {"lime", "Lime", 2, 2},
    {"papaya", "Papaya", 2, 2},
    {"peach", "Peach", 2, 2},
    {"pear", "Pear", 2, 2},
    {"raspberry", "Raspberry", 2, 2},
    {"plum", "Plum", 2, 2},
}};

} // namespace fruits

/// Collect the jelly: the content number is the colour of every jelly, and two dinosaurs eat them by turns.
namespace jelly {

inline constexpr const char* key = "collectTheJelly";
inline constexpr const char* pack = "collectTheJelly";
inline constexpr const char* music = "Bg16";
inline constexpr const char* instruction = "collect the jellies_Voxa";
inline constexpr const char* scene = "mainMovieClip";
/// Every child of the scene with this in its name is a jelly, and no other has it. Frame n shows colour n.
inline constexpr const char* jellyMark = "j";
inline constexpr const char* dinosaur = "dino"; ///< "dino1" and "dino2".
inline constexpr int dinosaurs = 2;
inline constexpr const char* tapHand = "tapHand";
inline constexpr const char* confetti = contract::confetti;
/// The voices of the colours, by frame, from 1.
inline constexpr std::array<std::string_view, 2> colours{"orange", "black"};
/// The laugh of each dinosaur, in the pack.
inline constexpr std::array<std::string_view, dinosaurs> laughs{"Sc4 Game purple laugh", "Sc4 Game green laugh"};
/// A dinosaur's timeline: it plays from frame 1 as it rises, from `risen` when it is up, and from `swallowed` when
/// the jelly is in. Its last frame ends the swallow.
inline constexpr int risen = 55;
inline constexpr int swallowed = 90;

inline std::string jellyName(int number)
{
    return contract::numbered("jelly", number);
}

inline contract::Promises promises()
{
    contract::Promises promised{scene, confetti};
    return promised.addRun(dinosaur, 1, dinosaurs, scene).addBelow(scene, {tapHand, jellyName(1)});
}

} // namespace jelly

/// Feed by colour: the content number is the colour of the monster, which eats the three foods of its colour among
/// three of others.
namespace byColour {

inline constexpr const char* key = "FeedByColor";
inline constexpr const char* pack = "FeedByColor";
inline constexpr const char* music = "Bg10";
inline constexpr const char* instruction = "feed the monsters_Voxa";
/// The scene, measured on its frame 1 and shown on its frame 2.
inline constexpr const char* scene = "bg";
inline constexpr const char* cover = "cover";
inline constexpr const char* confetti = "confetti";
inline constexpr const char* monsters = "monsters";
inline constexpr const char* monster = "Monster1"; ///< On frame n, the monster of colour n.
inline constexpr const char* food = "fruit"; ///< In the name of every food, "fruit1" to "fruit6".
inline constexpr int foods = 6;
inline constexpr int rightFoods = 3;
/// The monster's states: a frame of this clip each, in order. A state with a name is a clip of that name.
inline constexpr const char* states = "frm1";
inline constexpr std::array<const char*, 6> stateClips{"up", "", "eating", "noAni", "victory", "down"};
enum State { PoppingUp = 1, Waiting, Eating, Refusing, Cheering, Leaving };
inline constexpr const char* mouthArea = "_hitArea"; ///< In the states' clip, on every frame.
inline constexpr const char* burpCue = "burp";
inline constexpr const char* swallowCue = "eating";
/// The colours, by number from 1. Block k of a food's frames, 5k - 4 to 5k, shows foods of colour k, each frame
/// labelled with its colour's name.
inline constexpr std::array<std::string_view, 7> colours{"green", "orange", "purple", "red", "blue", "yellow", "pink"};
inline constexpr int perColour = 5;
/// The colours that decoys are drawn from: the third onwards.
inline constexpr int firstDecoyColour = 3;
inline constexpr int cheerFrame = 8; ///< Of the confetti, which has more than that.

inline contract::Promises promises()
{
    const std::string held = contract::below(scene, monsters);
    contract::Promises promised{scene};
    promised.addBelow(scene, {cover, confetti, monsters}).addBelow(held, {monster});
    return promised.addRun(food, 1, foods, held);
}

} // namespace byColour

/// The noun and verb monsters: two monsters, each with a sign, and four foods that bear words, two rounds.
namespace nounsAndVerbs {

inline constexpr const char* key = "FeedTheVerbGame";
inline constexpr const char* pack = "FeedTheVerbGame";
/// The scene and its music are those of the colour game, which grew out of this one; its foods are "fruit1" to
/// "fruit4".
using byColour::confetti;
using byColour::cover;
using byColour::food;
using byColour::instruction;
using byColour::monsters;
using byColour::music;
using byColour::scene;
inline constexpr const char* nounMonster = "Monster1";
inline constexpr const char* verbMonster = "Monster2";
inline constexpr int foods = 4;
inline constexpr int perMonster = 2; ///< Foods of a round that each monster eats.
inline constexpr int rounds = 2;
/// A food holds `holder`, which holds `picture`: a frame for each picture, and the field `word`.
inline constexpr const char* holder = "c11";
inline constexpr const char* picture = "c1_1";
inline constexpr const char* word = "txt";
/// The monster's states, a frame of its timeline each, in order, each a clip of that name.
inline constexpr std::array<const char*, 6> stateClips{"frm1", "frm2", "frm3", "frm4", "down", "up"};
enum State { Waiting = 1, Eating, Refusing, Full, Leaving, PoppingUp };
inline constexpr const char* mouthArea = "_hitArea"; ///< In the waiting state's clip.
inline constexpr const char* swallowCue = "eating"; ///< On a frame of the eating state's clip.
/// In every state's clip, the clip whose frame is the monster's look, with its sign `label`. In the popping up of
/// the noun monster it goes by another name.
inline constexpr const char* nounLook = "m11_1";
inline constexpr const char* nounLookPopping = "maa";
inline constexpr const char* verbLook = "m12_1";
inline constexpr const char* label = "txt";
inline constexpr std::array<const char*, 2> labels{"Noun", "Verb"};
/// Looks 1 to 5 are the noun monster's, 6 to 10 the verb monster's. The foods of look k show the pictures 5k - 4 to
/// 5k, so a food's picture tells whose it is.
inline constexpr int looksEach = 5;
inline constexpr int picturesPerLook = 5;
inline constexpr int looks = 2 * looksEach;

/// The nouns but the run from "nest" to "stew", and the verbs but "cut".
inline constexpr auto NounWordsArray = without<48, 25>(nounWordList);
inline constexpr auto VerbWordArr = without<25, 1>(verbWordList);

inline contract::Promises promises()
{
    const std::string held = contract::below(scene, monsters);
    contract::Promises promised{scene};
    promised.addBelow(scene, {cover, confetti, monsters}).addBelow(held, {nounMonster, verbMonster});
    for (const char* monster : {nounMonster, verbMonster}) {
        const std::string states = contract::below(held, monster);
        for (const char* state : stateClips) {
            const bool popping = state == stateClips[PoppingUp - 1];
            const char* look = monster == verbMonster ? verbLook : popping ? nounLookPopping : nounLook;
            promised.add(contract::below(contract::below(states, state), look));
        }
        promised.add(contract::below(contract::below(states, stateClips[0]), mouthArea));
    }
    for (int k = 1; k <= foods; ++k)
        promised.add(
            contract::below(contract::below(contract::below(held, contract::numbered(food, k)), holder), picture));
    return promised;
}

} // namespace nounsAndVerbs

/// Noun cards for two eaters: two nouns among four word cards go to two eaters, and then a fruit to the first, three
/// rounds.
namespace nounCards {

inline constexpr const char* key = "FeedFruitsNouns";
inline constexpr const char* pack = "FeedFruitsNouns";
inline constexpr const char* music = "Bg5";
inline constexpr const char* instruction = "Drag the Nouns_Voxa";
inline constexpr const char* scene = "actMc";
/// The word cards "baby1" to "baby4", and "baby5", which shows a further noun on its frame `exampleFrame`.
inline constexpr const char* card = "baby";
inline constexpr int cards = 4;
inline constexpr int nounsARound = 2;
inline constexpr int exampleFrame = 3;
/// The drop zones "target1" and "target2" of the eaters "Target1" and "Target2".
inline constexpr const char* zone = "target";
inline constexpr const char* mouth = "target1"; ///< The first eater's zone, the only one that takes fruits.
inline constexpr const char* eater = "Target";
inline constexpr int eaters = 2;
enum EaterFrame { Waiting = 1, Fed, Eating };
inline constexpr const char* eating = "eating"; ///< On the first eater's frame `Eating`.
/// The fruits "f1" to "f6"; one is eaten a round.
inline constexpr const char* fruit = "f";
inline constexpr int fruits = 6;
inline constexpr const char* hand = "handMc";
inline constexpr const char* victory = "victoryAnimation";
inline constexpr int rounds = 3;

/// Where a word is written: on a card's first frame, on the example's and on a fed eater, and on the eating.
inline constexpr std::array<const char*, 4> idleText{"idle", "in1", "in2", "txt"};
inline constexpr std::array<const char*, 4> fedText{"afterEating", "in1", "in2", "txt"};
inline constexpr std::array<const char*, 4> eatingText{"in1", "in2", "in3", "txt"};

inline std::string pathOf(std::span<const char* const> names)
{
    std::string path;
    for (const char* name : names)
        path = path.empty() ? std::string{name} : contract::below(path, name);
    return path;
}

inline contract::Promises promises()
{
    contract::Promises promised{scene, contract::below(scene, contract::confetti)};
    promised.addBelow(scene, {hand, victory});
    for (int k = 1; k <= cards; ++k)
        promised.add(contract::below(contract::below(scene, contract::numbered(card, k)), pathOf(idleText)));
    promised.add(contract::below(contract::below(scene, contract::numbered(card, cards + 1)), pathOf(fedText)));
    for (int k = 1; k <= eaters; ++k) {
        promised.add(contract::below(scene, contract::numbered(zone, k)));
        promised.add(contract::below(contract::below(scene, contract::numbered(eater, k)), pathOf(fedText)));
    }
    promised.add(contract::below(contract::below(contract::below(scene, contract::numbered(eater, 1)), eating),
                                 pathOf(eatingText)));
    return promised.addRun(fruit, 1, fruits, scene);
}

} // namespace nounCards

/// Feed the monster: the child drags the word-fruit of the asked sight word onto the catapult, which throws it to the
/// monster. The catapult, the cards and the monster are named as in the catapult games.
namespace sightWords {

inline constexpr const char* key = "FeedTheMonster";
inline constexpr const char* pack = "SightWords";
inline constexpr const char* instruction = "Feed the word_v2";
/// The title, which slides down at the start.
inline constexpr const char* title = "leveltxt";
/// A board that the movie has and the game keeps out of sight.
inline constexpr const char* board = "win";
/// Played once at the end, over everything.
inline constexpr const char* finale = "victoryAnimationEnd";
/// The monster cheers on one of these frames after each word that it eats, each with its own sound.
inline constexpr int firstCheer = 4;
inline constexpr std::array<std::string_view, 3> cheers{"Boing1", "Whistle3", "SfxWindChime1"};
/// The children's cheer, as the finale starts.
inline constexpr const char* finaleCheer = "Cheerkids1";
inline constexpr int words = 3; ///< Eaten, to win.
/// The word-fruits' pictures, from 0; 0 and 1 show the same.
inline constexpr int lastFruit = 10;
/// The effects, all of them in the pack.
inline constexpr std::array<std::string_view, 7> effects{
    "Sfx pick", "Whistle18", "BubblesBoiling3", "UhohLady1", "SfxBeep8", "EatingSwallowing1", "Cheerkids1"};

inline contract::Promises promises()
{
    return shooting::catapult::promises(false).add(title).add(board).add(finale);
}

} // namespace sightWords

/// The adjective snake: the snake follows a held finger and eats the adjectives among the fruits; a noun makes it
/// flinch. Six adjectives, two to a question, win.
namespace snake {

inline constexpr const char* key = "SnakeAdjectiveGame";
inline constexpr const char* pack = "SnakeAdjectiveGame";
inline constexpr const char* music = "snakebg";
inline constexpr const char* instruction = "feed the adjectives_Voxa";
inline constexpr const char* pop = "click2 good";
inline constexpr const char* background = "bg";
/// The board at the top, which no fruit covers.
inline constexpr const char* board = "disp";
inline constexpr const char* tutorial = "tutorial";
/// At rest, swallowing and hurt, a frame each; at rotation 0 it faces down the screen.
inline constexpr const char* head = "head";
enum HeadLook { Resting = 1, Swallowing, Hurt };
/// "part1" to "part15": the body starts with five and takes the next at each adjective.
inline constexpr const char* segment = "part";
inline constexpr int segments = 15;
inline constexpr int startLength = 5;
/// "fruit1" to "fruit4", each with its word.
inline constexpr const char* fruit = "fruit";
inline constexpr int fruits = 4;
inline constexpr const char* fruitText = "txtText";
/// Played once at the new tail.
inline constexpr const char* sparkle = "sitare";
inline constexpr const char* lives = "life";
inline constexpr const char* score = "score";
inline constexpr const char* scoreText = "txt";
/// Boards that the movie has and the game keeps out of sight.
inline constexpr std::array<const char*, 2> unusedBoards{"questionBoard", "scoreBoard"};
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* confetti = "cnfity";
inline constexpr int adjectivesToWin = 6;

inline contract::Promises promises()
{
    contract::Promises promised{background, board, tutorial, head, sparkle, lives, score, dimmer, confetti};
    promised.add(contract::below(score, scoreText)).add(unusedBoards[0]).add(unusedBoards[1]);
    promised.addRun(segment, 1, segments).addRun(fruit, 1, fruits);
    for (int k = 1; k <= fruits; ++k)
        promised.addBelow(contract::numbered(fruit, k), {fruitText});
    return promised;
}

} // namespace snake

/// We love veggies: the child joins the numbered dots of a vegetable's outline, sees it whole, and then feeds the real
/// one to a monster that pops up from behind a table. The content number, from 0, is the vegetable.
namespace veggies {

inline constexpr const char* key = "WeLoveVeggies";
inline constexpr const char* pack = "VegetableGames";
inline constexpr const char* music = "WeLoveVeggiesBG";
inline constexpr const char* instruction = "join the dots_Voxa";
inline constexpr const char* homeScreen = "homeScreen";
inline constexpr const char* loading = "loading";
/// The dot picture of vegetable n is "mc_<n>", and the real vegetable that falls and is eaten "mc<n>".
inline constexpr const char* dotPicture = "mc_";
inline constexpr const char* vegetable = "mc";
inline constexpr const char* table = "_table";
inline constexpr const char* hand = "hand_exp";
/// The monsters, "Monster0" onwards, as in the other chomp games but for the name of their clip and of the mouth.
inline constexpr const char* monsters = "monsters";
inline constexpr const char* mouthArea = "_hitArea";
/// Of a dot picture: the layer of its dots "btn1" onwards, the stroke "tar<k>" from dot k to the next, and the
/// finished picture. The last "tar" is the faint outline that is seen while the child draws.
inline constexpr const char* dots = "og";
inline constexpr const char* dot = "btn";
inline constexpr const char* segment = "tar";
inline constexpr const char* finished = "done";
/// The frame of the finished picture at which the whistle is heard, for the vegetable that whistles.
inline constexpr const char* whistleLabel = "obj";
inline constexpr int whistling = 8;
/// A frame label of a monster's clip that begins so names a common sound, by its folder, name and extension.
inline constexpr std::string_view cue = "PS_";
inline constexpr int dotsPerPicture = 10;

/// By content number. Six vegetables come twice; the second is drawn facing the other way.
inline constexpr std::array<std::string_view, 20> vegetables{
    "lettuce", "okra",    "spinach", "carrot",    "artichoke", "cabbage", "turnip", "tomato", "potato",  "spinach",
    "tomato",  "rhubarb", "radish",  "asparagus", "artichoke", "celery",  "okra",   "turnip", "cabbage", "cauliflower"};

/// The common voice that names vegetable n, as in "Okra Wenno".
inline std::string titleVoice(int number)
{
    std::string name{vegetables[std::size_t(number)]};
    name[0] = char(name[0] - 'a' + 'A');
    return name + " Wenno";
}

/// Whether a vegetable of that number came earlier in the list.
inline constexpr bool repeated(std::size_t number)
{
    for (std::size_t k = 0; k < number; ++k) {
        if (vegetables[k] == vegetables[number])
            return true;
    }
    return false;
}

inline contract::Promises promises()
{
    contract::Promises promised{background, homeScreen, loading, table, hand, confetti, monsters};
    promised.add(contract::below(confetti, "victory"));
    for (int n = 0; n < int(vegetables.size()); ++n) {
        const std::string picture = contract::numbered(dotPicture, n);
        promised.add(contract::numbered(vegetable, n)).add(picture).addBelow(picture, {dots, finished});
        promised.addRun(dot, 1, dotsPerPicture, contract::below(picture, dots));
        promised.addRun(segment, 1, dotsPerPicture, picture);
    }
    for (int k = 0; k < monsterCount; ++k) {
        const std::string who = contract::below(monsters, contract::numbered(monster, k));
        promised.add(who).addBelow(who, {popping, hungry, eating, retreat, staticEyes, mouth, mouthArea});
        promised.addRun(eye, 1, eyes, who).addBelow(contract::below(who, eating), {juice});
    }
    return promised;
}

} // namespace veggies

} // namespace zunto::feeding
