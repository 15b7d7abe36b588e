#pragma once

#include "games/kit/contract.h"
#include "games/kit/words/balloon_words.h"

#include <array>
#include <string_view>

/// What the movies of the balloon games hold for their drivers.
namespace zunto::balloons {

inline constexpr const char* background = "bg";
inline constexpr const char* confetti = contract::confetti;
/// The balloons: "bub<n>_<k>" for kind n, several of each, or "bub<k>" where each is of a kind of its own.
inline constexpr const char* balloon = "bub";
/// Of a balloon: the label, and the child on it, of the balloon whole, and of its burst.
inline constexpr const char* whole = "bub";
inline constexpr const char* burst = "blast";

/// "bub<kind>_", which begins the names of that kind's balloons and no other's.
inline std::string kindStem(int kind)
{
    return contract::numbered(balloon, kind) + "_";
}
/// "bub<kind>_<k>".
inline std::string balloonOf(int kind, int k)
{
    return contract::numbered(kindStem(kind), k);
}

/// Where each balloon is "bub<kind>_0" to "bub<kind>_<count - 1>" for each kind, and each has both its parts.
inline contract::Promises promisesOfKinds(int kinds, int ofEachKind)
{
    contract::Promises promised{background, confetti};
    for (int kind = 1; kind <= kinds; ++kind) {
        for (int k = 0; k < ofEachKind; ++k)
            promised.add(balloonOf(kind, k)).addBelow(balloonOf(kind, k), {whole, burst});
    }
    return promised;
}

/// Pop the shapes: the content number picks the shape.
namespace shapes {
inline constexpr const char* key = "PopTheShapesBalloons";
inline constexpr const char* music = "Bg5";
inline constexpr const char* instruction = "pop the balloons_Voxa";
inline constexpr int ofEachKind = 8;
/// Covers that the game puts away unseen.
inline constexpr const char* victory = "victoryAnimation";
inline constexpr const char* home = "homeBg";
inline constexpr const char* loading = "loadingScreen";
} // namespace shapes

/// Pop the animals: the content number picks the animal, whose balloons their own timelines carry.
namespace animals {
inline constexpr const char* key = "PopTheAnimals";
inline constexpr const char* music = "PopTheAnimalsBG";
inline constexpr int ofEachKind = 6;
inline constexpr const char* dimmer = contract::dimmer;
} // namespace animals

/// Pop the sight words: "bub1" and so on, one for each word.
namespace sightWords {
inline constexpr const char* key = "PopTheSightWords";
inline constexpr const char* pack = "SightWords";
inline constexpr const char* music = "PopTheSightWordsBG";
inline constexpr const char* cheer = "Cheerkids1";
/// The score, in the text field "txt".
inline constexpr const char* score = "scoretxt";
inline constexpr const char* scoreField = "txt";
inline constexpr const char* victory = "victoryAnimationEnd";

inline contract::Promises promises()
{
    contract::Promises promised{background, score, contract::below(score, scoreField), victory};
    for (int k = 1; k <= int(aryWord1.size()); ++k)
        promised.add(contract::numbered(balloon, k)).addBelow(contract::numbered(balloon, k), {whole, burst});
    return promised;
}
} // namespace sightWords

/// Pop the correct letter: on the root's frame 2, "Balloon1" and on, each with a colour on each of its frames.
namespace correctLetter {
inline constexpr const char* key = "PopTheCorrectLetter";
inline constexpr const char* music = "Bg4";
inline constexpr const char* instruction = "Pop the balloons with_Voxa";
inline constexpr const char* instructionEnd = "on them_Voxa";
inline constexpr int playFrame = 2;
inline constexpr const char* balloon = "Balloon";
inline constexpr int balloons = 6;
inline constexpr int colours = 9;
/// Of a balloon: its idle sway, in which the letter's holder stands, with the letter and the area that must not
/// overlap another balloon's or the banner.
inline constexpr const char* sway = "Inside1";
inline constexpr const char* holder = "Inside2";
inline constexpr const char* letter = "balloonText";
inline constexpr const char* hitArea = "hitObject";
/// The banner, and its text.
inline constexpr const char* banner = "Problem";
inline constexpr const char* question = "queText";
inline constexpr const char* burst = "blast";
inline constexpr const char* wrongMark = "wrong";
inline constexpr const char* dimmer = contract::dimmer;

inline contract::Promises promises()
{
    contract::Promises promised{background, banner,  contract::below(banner, question), burst, wrongMark,
                                dimmer,     confetti};
    for (int k = 1; k <= balloons; ++k) {
        const std::string name = contract::numbered(balloon, k);
        const std::string inner = contract::below(contract::below(name, sway), holder);
        promised.add(name).add(contract::below(name, sway)).add(inner).addBelow(inner, {letter, hitArea});
    }
    return promised;
}
} // namespace correctLetter

/// Letter bubbles before the fish: everything lies in `mainAct`, and the root stays on its first frame.
namespace fishBubbles {
inline constexpr const char* key = "FishBubbles";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "Pop the balloons with_Voxa";
inline constexpr const char* instructionEnd = "on them_Voxa";
inline constexpr const char* scene = "mainAct";
/// The groups "bub1" to "bub9", each with one bubble on its first frame and, on the frame "rightClick", the pop
/// `rightClick` in its place. No other child of the scene has "bub" in its name, and no other child of a group a "b".
inline constexpr const char* group = "bub";
inline constexpr int groups = 9;
inline constexpr const char* bubbleMark = "b";
inline constexpr const char* bubble = "bubble";
inline constexpr const char* popped = "rightClick";
/// Of a bubble: its face `bub`, with the letter and the part that flashes red.
inline constexpr const char* face = "bub";
inline constexpr const char* letter = "n";
inline constexpr const char* tinted = "tintObj";
/// The fish, on a frame of each mood that shows the clip of the same name: at rest on its first frame.
inline constexpr const char* fish = "fish";
inline constexpr const char* intro = "fishB";
inline constexpr const char* pleased = "RytAnim";
inline constexpr const char* sulking = "WrongAnim";
/// The frame of the sulk on which the fish grumbles.
inline constexpr const char* grumble = "Sound";
/// Over the bubbles: while it shows, they take no taps.
inline constexpr const char* cover = "TransObj";
inline constexpr const char* question = "questext";
inline constexpr const char* dimmer = contract::dimmer;

inline std::string groupOf(int k)
{
    return contract::numbered(group, k);
}

inline contract::Promises promises()
{
    const std::string fishPath = contract::below(scene, fish);
    contract::Promises promised{scene,
                                fishPath,
                                contract::below(scene, cover),
                                contract::below(scene, question),
                                contract::below(scene, dimmer),
                                contract::below(scene, confetti)};
    for (int k = 1; k <= groups; ++k) {
        const std::string face =
            contract::below(contract::below(contract::below(scene, groupOf(k)), bubble), fishBubbles::face);
        promised.add(face).addBelow(face, {letter, tinted});
    }
    return promised;
}
} // namespace fishBubbles

/// Surprise eggs: the field `AllObject` holds the eggs, every child whose name has "egg" in it. An egg is whole on its
/// first frame; on the frame "egg" its inner clip `egg` cracks, and on each of its frames holds `letter`, which holds
/// the reveal `anim` on each of its own.
namespace eggs {
inline constexpr const char* field = "AllObject";
inline constexpr const char* arrow = "tapArrow";
inline constexpr const char* egg = "egg";
inline constexpr const char* letter = "letter";
inline constexpr const char* reveal = "anim";
inline constexpr const char* instruction = "tap the eggs_Voxa";
inline constexpr const char* dimmer = contract::dimmer;

inline std::string eggOf(int k)
{
    return contract::numbered(egg, k);
}

inline contract::Promises promisesOf(int eggs)
{
    contract::Promises promised{field, contract::below(field, arrow), dimmer, confetti};
    return promised.addRun(egg, 1, eggs, field);
}

/// The letter comes out of every egg: `letter` has a frame for each, and `anim` the frame "stop", at which the egg
/// may be tapped once more, and the frame on which the letter is spoken. The character `char` waits unseen.
namespace letters {
inline constexpr const char* key = "tapOnEgg";
inline constexpr const char* music = "SplatTheAlphabetsBG";
inline constexpr int eggs = 4;
inline constexpr const char* halt = "stop";
inline constexpr int voiceFrame = 20;
inline constexpr const char* character = "char";
inline constexpr const char* idle = "idle";
inline constexpr const char* idleStop = "IdleStop";
inline constexpr const char* finale = "finalAnim";

inline contract::Promises promises()
{
    return promisesOf(eggs).add(contract::below(field, character));
}
} // namespace letters

/// An animal comes out of both eggs: the root has a frame for each, labelled with the name of its sound, and the inner
/// `egg` the frame "playAnim" on which it comes out.
namespace animals {
inline constexpr const char* key = "SurpriseEggAnimals";
inline constexpr const char* music = "SurpriseVehiclesBG";
inline constexpr int eggs = 2;
inline constexpr const char* comesOut = "playAnim";
inline constexpr std::array<std::string_view, 6> animals{"hippo", "cat", "sheep", "dog", "tiger", "elephant"};
} // namespace animals
} // namespace eggs

/// The surprise vehicle: one egg comes in, takes three taps, one for each crack, and bursts to let the vehicle out.
namespace vehicles {
inline constexpr const char* key = "SurpriseVehicles";
inline constexpr const char* music = "SurpriseVehiclesBG";
/// The eggs, "egg1" and on, of which the game plays one. Each comes in, and knocks on landing at `knockFrame`.
inline constexpr const char* egg = "egg";
inline constexpr int eggs = 1;
inline constexpr int knockFrame = 10;
/// The egg waits on the frame "stop", and on the two frames after, each with a rattle that rattles on its "stop".
inline constexpr const char* waiting = "stop";
inline constexpr std::array<const char*, 3> rattles{"soundcheck", "soundcheck2", "soundcheck3"};
/// So many frames before the egg's last, the vehicle comes out where the egg is.
inline constexpr int comesOutBeforeEnd = 12;
/// The vehicles "anim1" to "anim3": each says its word on `voiceFrame`, chimes on "effect" and makes its noise on
/// "stop".
inline constexpr const char* vehicle = "anim";
inline constexpr int voiceFrame = 15;
inline constexpr const char* chime = "effect";
inline constexpr const char* noise = "stop";
inline constexpr std::array<std::string_view, 3> words{"helicopter", "taxi", "motorbike"};
inline constexpr std::array<std::string_view, 3> noises{"vehicle/Helicopter1", "vehicle/CarHorn2",
                                                        "vehicle/MotorcycleEngine1"};
inline constexpr const char* dimmer = contract::dimmer;

inline contract::Promises promises()
{
    contract::Promises promised{background, dimmer, confetti};
    promised.addRun(egg, 1, eggs);
    return promised.addRun(vehicle, 1, int(words.size()));
}
} // namespace vehicles

/// Letter balloons in two rows: `bg` holds the scene. Each balloon has a colour on each of its first frames, and as
/// its first child its burst, which shows the letter in `balloon_num`, a letter on each frame.
namespace revealLetter {
inline constexpr const char* key = "PopBalloonsRevealLetter";
inline constexpr const char* music = "Bg4";
inline constexpr const char* instruction = "pop the balloons_Voxa";
inline constexpr const char* balloon = "balloon_";
inline constexpr int balloons = 10;
inline constexpr int colours = 7;
inline constexpr const char* letters = "balloon_num";
/// A burst counts as finished so many frames before its end.
inline constexpr int finishedBeforeEnd = 15;
inline constexpr const char* arrow = "tapArrow";
/// The monster rises from the bottom for its `victory`.
inline constexpr const char* monster = "Monster";
inline constexpr const char* victory = "victory";
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* gameover = "gameover";

inline contract::Promises promises()
{
    contract::Promises promised{background};
    for (const char* part : {arrow, monster, confetti, dimmer, gameover})
        promised.add(contract::below(background, part));
    promised.add(contract::below(contract::below(background, monster), victory));
    return promised.addRun(balloon, 1, balloons, background);
}
} // namespace revealLetter

/// Shape balloons into the basket: seven balloons, each with a shape on each of its frames, behind opening clouds.
namespace funShapes {
inline constexpr const char* key = "FunWithShapeBalloons";
inline constexpr const char* music = "Bg7";
inline constexpr const char* instruction = "drag the correct shape balloons to the basket_Voxa";
/// The shapes in the order of the frames, each with its voice "<shape>_Voxa".
inline constexpr std::array<std::string_view, 7> shapes{"circle", "square", "oval",   "triangle",
                                                        "star",   "heart",  "diamond"};
inline constexpr const char* balloon = "ballon";
/// The basket shows on frame k + 1 the k balloons "matchBalloon1" and on in it, and its badge `matchObj`, a shape
/// on each frame, whose `shape` shines on its frame 2 when the basket is full.
inline constexpr const char* basket = "Basket";
inline constexpr const char* inBasket = "matchBalloon";
inline constexpr const char* badge = "matchObj";
inline constexpr const char* badgeShape = "shape";
inline constexpr int full = 8;
inline constexpr const char* sky = "sky4";
inline constexpr const char* hand = "drag";
/// The clouds that cover the balloons, and on their frame 2 `cloud2`, which opens them.
inline constexpr const char* clouds = "clouds";
inline constexpr const char* opening = "cloud2";
inline constexpr const char* sparkle = "stars";

inline contract::Promises promises()
{
    contract::Promises promised{basket, contract::below(basket, badge), sky, hand, clouds, sparkle, confetti};
    return promised.addRun(balloon, 1, int(shapes.size()));
}
} // namespace funShapes

/// Pop and run: "char<set>_<k>" hang from balloons on frame 1, fall on frame 2 and run off on frame 3, behind the
/// foreground `tumbo`.
namespace popAndRun {
inline constexpr const char* key = "PopAndRunAnimals";
inline constexpr const char* music = "PopAndRunBG";
inline constexpr std::array<std::string_view, 3> animals{"dog", "tiger", "elephant"};
inline constexpr int perSet = 8;
inline constexpr int rising = 1;
inline constexpr int falling = 2;
inline constexpr int running = 3;
inline constexpr const char* fall = "falling";
inline constexpr const char* burst = "blast";
inline constexpr const char* runner = "runner";
inline constexpr const char* front = "tumbo";
inline constexpr const char* loading = "loadingScreen";
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr int toEnd = 6;

inline std::string animalOf(int set, int k)
{
    return contract::numbered("char" + std::to_string(set) + "_", k);
}

inline contract::Promises promises()
{
    contract::Promises promised{background, front, loading, dimmer, confetti};
    for (int set = 1; set <= int(animals.size()); ++set)
        for (int k = 0; k < perSet; ++k)
            promised.add(animalOf(set, k));
    return promised;
}
} // namespace popAndRun

/// Spelling with balloons, in the spelling games' pack, on the root's frame 2.
namespace spellingBalloon {
inline constexpr const char* key = "spellingballoon";
inline constexpr const char* pack = "SpellingGames";
inline constexpr const char* music = "balloonburstbgmusic";
inline constexpr const char* instruction = "Pop the balloons to make the correct spelling!";
inline constexpr const char* pop = "balloonpop";
inline constexpr const char* wrong = "balloonwrongtap";
inline constexpr const char* star = "stareffect";
inline constexpr const char* cheer = "Cheerkids1";
inline constexpr int playFrame = 2;
/// The cloud, with the picture of each word on the frame that is labelled with it.
inline constexpr const char* cloud = "cloud";
/// The boxes "target1" and on: frame 1 plain, 2 lit; and the balloons "Inside1" and on, each with its skin and
/// letter in `Inside2`.
inline constexpr const char* box = "target";
inline constexpr int boxes = 4;
inline constexpr const char* boxText = "boxText";
inline constexpr const char* border = "bord";
inline constexpr const char* balloon = "Inside";
inline constexpr int balloons = 6;
inline constexpr const char* holder = "Inside2";
inline constexpr const char* skin = "balloon";
inline constexpr const char* letter = "balloonText";
inline constexpr const char* burst = "blast";
inline constexpr const char* hand = "tapHand";
inline constexpr const char* wordComplete = "wordCompleteAnim";
/// Two frames, each with its `confity`.
inline constexpr const char* levelComplete = "levelCompleteAnim";
inline constexpr const char* endScreen = "endScreen";
inline constexpr std::array<const char*, 3> endButtons{"goHome", "playAgain", "nextLevel"};
inline constexpr const char* endText = "txt";
inline constexpr int words = 3;

inline contract::Promises promises()
{
    contract::Promises promised{background, cloud, burst, hand, wordComplete, levelComplete, endScreen};
    promised.add(contract::below(levelComplete, confetti)).add(contract::below(endScreen, endText));
    for (const char* button : endButtons)
        promised.add(contract::below(endScreen, button));
    for (int k = 1; k <= boxes; ++k)
        promised.addBelow(contract::numbered(box, k), {boxText, border});
    for (int k = 1; k <= balloons; ++k) {
        const std::string inner = contract::below(contract::numbered(balloon, k), holder);
        promised.add(inner).addBelow(inner, {skin, letter});
    }
    return promised;
}
} // namespace spellingBalloon

} // namespace zunto::balloons
