#pragma once

#include "games/kit/contract.h"

#include <array>

/// What the movies of the asteroid games hold for their drivers.
namespace zunto::shooting {

/// The strips of the sky, "bg1" to "bg3", which stand side by side and scroll.
inline constexpr const char* sky = "bg";
inline constexpr int skyStrips = 3;
inline constexpr const char* rocket = "rocket";
/// The beam that the rocket fires, which plays its child once.
inline constexpr const char* beam = "light";
inline constexpr const char* beamPlay = "lig";
/// The banner of the question: its child, and that child's text field.
inline constexpr const char* question = "question";
inline constexpr const char* questionCard = "que";
inline constexpr const char* questionText = "q_text";
/// The burst of a shot asteroid: the rock, with one frame for each look, and the prize that grows out of it.
inline constexpr const char* blast = "blast";
inline constexpr const char* looksOf = "num";
inline constexpr const char* prize = "startxt";
inline constexpr int looks = 8;
/// The dimmer of a wrong shot, and the rush of stars at the end.
inline constexpr const char* wrong = "wrong";
inline constexpr const char* victory = "victoryAnimation";
/// The asteroids, "star1" and so on; each shows one of the looks and carries a text field.
inline constexpr const char* asteroid = "star";
inline constexpr const char* asteroidText = "txt";
inline constexpr int asteroids = 10;
inline constexpr const char* confetti = contract::confetti;

/// What every asteroid movie holds, with the children that each asteroid and the burst hold.
inline contract::Promises promises(std::initializer_list<std::string_view> ofAsteroid,
                                   std::initializer_list<std::string_view> ofBlast)
{
    contract::Promises promised{rocket, beam, question, blast, wrong, victory};
    promised.addRun(sky, 1, skyStrips).add(contract::below(beam, beamPlay));
    promised.add(contract::below(contract::below(question, questionCard), questionText));
    promised.addBelow(blast, ofBlast);
    for (int k = 1; k <= asteroids; ++k)
        promised.addBelow(contract::numbered(asteroid, k), ofAsteroid);
    return promised.addRun(asteroid, 1, asteroids);
}

/// Shoot the verbs: the first asteroids carry verbs, the others nouns.
namespace verbs {
inline constexpr const char* key = "RocketAstroidVerbGame";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "shoot the verbs_Voxa";
inline constexpr int verbAsteroids = 5;
/// Of an asteroid: the mark of a noun that was shot.
inline constexpr const char* wrongMark = "wrongAnim";
/// Of the prize: its text field.
inline constexpr const char* prizeText = "txt";
inline constexpr const char* popup = "victoryPopup";

inline contract::Promises promises()
{
    contract::Promises promised =
        shooting::promises({looksOf, asteroidText}, {looksOf, prize}).add(popup).add(confetti);
    promised.add(contract::below(contract::below(blast, prize), prizeText));
    for (int k = 1; k <= asteroids; ++k)
        promised.add(contract::below(contract::numbered(asteroid, k), wrongMark));
    return promised;
}
} // namespace verbs

/// Five asteroids of one letter, which each carries.
namespace letters {
inline constexpr const char* key = "ShootTheAsteroid";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "shoot the asteroids_Voxa";
inline constexpr const char* praise = "Bravo!_Voxa";

inline contract::Promises promises()
{
    return shooting::promises({looksOf, prize}, {looksOf}).add(confetti);
}
} // namespace letters

/// Five asteroids of one colour.
namespace colours {
inline constexpr const char* key = "ShootTheAsteroidColors";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "shoot the asteroids_Voxa";
/// By content number, which is also the frame of each colour's look.
inline constexpr std::array<const char*, 4> words{"brown", "red", "green", "blue"};
/// Of an asteroid's looks: the clip of the colours. Of the burst: the clip that plays, with the colour and the word.
inline constexpr const char* tint = "blast";
inline constexpr const char* burst = "star";
inline constexpr const char* burstTint = "tt";
inline constexpr const char* burstText = "txt";

inline contract::Promises promises()
{
    contract::Promises promised = shooting::promises({looksOf}, {burst});
    for (int k = 1; k <= asteroids; ++k)
        promised.add(contract::below(contract::below(contract::numbered(asteroid, k), looksOf), tint));
    promised.addBelow(contract::below(blast, burst), {burstTint, prize});
    return promised.add(contract::below(contract::below(contract::below(blast, burst), prize), burstText));
}
} // namespace colours

/// Steer a rocket over four lanes, collect the stars of the sight words and keep clear of the stones.
namespace adventures {
inline constexpr const char* key = "SpaceAdventures";
inline constexpr const char* pack = "SightWords";
inline constexpr const char* music = "Rocket Asteroid Game";
inline constexpr const char* pick = "Sfx pick";
inline constexpr const char* instruction = "Collect the word";
inline constexpr const char* chime = "SfxWindChime1";
inline constexpr const char* explosion = "explosion-blast";
/// Shown and spoken.
inline constexpr std::array<const char*, 4> vict_arr{"Amazing", "Bravo", "Great Job", "Superb"};

/// The rocket: intact on frame 1, hit on frame 2, sooty on frame 3. On every frame its explosion, which rests on its
/// first frame and holds the box that the rocket is hit by.
inline constexpr int intact = 1;
inline constexpr int hit = 2;
inline constexpr int sooty = 3;
inline constexpr const char* explosionClip = "blast";
inline constexpr const char* hitBox = "rkt_hit";
inline constexpr int explosionEnd = 13;
/// The stars and stones take three looks each, one to a frame.
inline constexpr int looks = 3;
inline constexpr int ofEachKind = 10;
inline constexpr const char* star = "star";
inline constexpr const char* stone = "stone";
/// Of a star: its word plate, and below it the clip of the field.
inline constexpr const char* plate = "num";
inline constexpr const char* plateClip = "blast";
inline constexpr const char* plateText = "num_txt";
/// Of the burst, which takes the look of the star on its frame: the star that plays once, and the word that grows
/// out of it.
inline constexpr const char* burst = "star";
inline constexpr const char* burstWord = "startxt";
inline constexpr const char* burstText = "txt";
inline constexpr int burstEnd = 34;
/// The praise, with its field; the game ends on its frame 50.
inline constexpr const char* praiseText = "vict_text";
inline constexpr int praiseEnd = 50;
/// The flash of a stone that hits.
inline constexpr int flashEnd = 13;
/// The hand of the two swipes that start the game, pressing on its frames 1 to 9.
inline constexpr const char* hand = "tapHand";
inline constexpr int handPressed = 9;
inline constexpr const char* score = "scoretxt";
inline constexpr const char* scoreText = "txt";

inline contract::Promises promises()
{
    using contract::below;
    contract::Promises promised{rocket, blast, victory, wrong, hand, score};
    promised.addRun(sky, 1, skyStrips);
    promised.add(below(below(rocket, explosionClip), hitBox));
    promised.add(below(below(blast, burst), burstWord)).add(below(below(below(blast, burst), burstWord), burstText));
    promised.add(below(victory, praiseText)).add(below(score, scoreText));
    for (int k = 1; k <= ofEachKind; ++k) {
        promised.add(contract::numbered(stone, k));
        promised.add(below(below(below(contract::numbered(star, k), plate), plateClip), plateText));
    }
    return promised.addRun(star, 1, ofEachKind);
}
} // namespace adventures

/// Throw the ball into the flower pot that shows an adjective.
namespace pots {
inline constexpr const char* key = "ThrowingBallAdjective";
inline constexpr const char* music = "Bg10";
inline constexpr const char* instruction = "tap on the correct answer_Voxa";
/// Everything stands in it.
inline constexpr const char* allObjects = "AllObjects";
/// "Target1" and so on. A pot shows its word on frame 1; it grows a flower on the frame "FlowerAnim", where the word
/// springs up in `txtAnim`; it wilts on the frame "NoAnim".
inline constexpr const char* target = "Target";
inline constexpr int potCount = 3;
inline constexpr const char* potText = "txt";
inline constexpr const char* grows = "FlowerAnim";
inline constexpr const char* wordSpring = "txtAnim";
inline constexpr const char* springCard = "check";
inline constexpr const char* wilts = "NoAnim";
/// The ball rests on frame 1. On frame 2d it flies into pot d, in its child `Right`; on frame 2d + 1 it bounces off
/// pot d, in its child `Wrong`.
inline constexpr const char* ball = "ball";
inline constexpr const char* intoThePot = "Right";
inline constexpr const char* offThePot = "Wrong";
inline constexpr const char* hand = "hand1";
/// A cover over the pots that takes every tap while it shows.
inline constexpr const char* cover = "alphaObject";
inline constexpr const char* praise = "victryAnimatin";
inline constexpr const char* confetti = "cnfity";
inline constexpr const char* dimmer = contract::dimmer;

inline contract::Promises promises()
{
    using contract::below;
    contract::Promises promised{allObjects};
    for (const char* child : {ball, hand, cover, praise, confetti, dimmer})
        promised.add(below(allObjects, child));
    for (int k = 1; k <= potCount; ++k)
        promised.add(below(allObjects, contract::numbered(target, k)))
            .add(below(below(allObjects, contract::numbered(target, k)), potText));
    return promised;
}
} // namespace pots

/// The archer at the lower left, and the three bubbles at the right edge that the arrow bursts.
namespace archery {
inline constexpr const char* background = "bg";
/// The archer, with these labels: its bow, the arrow whose head hits, the dots of the aim, and its animations.
inline constexpr const char* player = "player";
inline constexpr const char* idle = "idle";
inline constexpr const char* aiming = "shooting";
inline constexpr const char* waiting = "waitng";
inline constexpr const char* right = "right";
inline constexpr const char* wrong = "wrong";
inline constexpr const char* success = "success";
inline constexpr const char* bow = "bow";
inline constexpr const char* hands = "hands";
inline constexpr int drawFrames = 100; ///< Frame n shows the bow drawn by n / 2.
inline constexpr const char* tapHand = "tapHand";
inline constexpr const char* arrow = "arrow";
inline constexpr const char* head = "head";
inline constexpr const char* dot = "dot";
inline constexpr int dots = 48;
inline constexpr const char* rightAnswer = "rightAnswer";
inline constexpr const char* wrongAnswer = "wrongAnswer";
/// "opt1" to "opt3": whole on frame 1, then they burst and stay burst on the last frame. Below: `abc`, `bub`, `txt`.
inline constexpr const char* bubble = "opt";
inline constexpr int bubbles = 3;
inline constexpr const char* bubbleCard = "abc";
inline constexpr const char* bubbleInner = "bub";
inline constexpr const char* bubbleText = "txt";
/// The banner of the question, with its field.
inline constexpr const char* question = "disp";
inline constexpr const char* questionText = "txt";
/// The score, where a game keeps one.
inline constexpr const char* score = "scoretxt";
inline constexpr const char* scoreText = "txt";
/// The end, where a game has confetti.
inline constexpr const char* confetti = contract::confetti;

inline contract::Promises promises()
{
    using contract::below;
    contract::Promises promised{background, player, question};
    promised.add(below(question, questionText));
    for (const char* part : {bow, arrow})
        promised.add(below(player, part));
    promised.add(below(below(player, arrow), head)).addRun(dot, 1, dots, player);
    for (int k = 1; k <= bubbles; ++k)
        promised.add(contract::numbered(bubble, k))
            .add(below(below(below(contract::numbered(bubble, k), bubbleCard), bubbleInner), bubbleText));
    return promised;
}

/// Draw the bow to send the arrow at the word that is asked for.
namespace words {
inline constexpr const char* key = "ShootTheWords";
inline constexpr const char* pack = "SightWords";
inline constexpr const char* music = "archery";
inline constexpr const char* instruction = "Shoot the word";
inline constexpr const char* pop = "BalloonBurst6";
inline constexpr const char* rightSound = "Right";
inline constexpr const char* wrongSound = "UhohLady1";
inline constexpr const char* successSound = "BalloonBurst2";
inline constexpr const char* win = "Cheerkids1";
using archery::score;
using archery::scoreText;

inline contract::Promises promises()
{
    return archery::promises()
        .add(score)
        .add(contract::below(score, scoreText))
        .add(contract::below(player, hands))
        .add(contract::below(player, tapHand));
}
} // namespace words

/// Tap the bubble of the letter that is asked for, and the archer shoots at it.
namespace letters {
inline constexpr const char* key = "ShootTheLetters";
inline constexpr const char* music = "Bg20";
inline constexpr const char* instruction = "Shoot the letter ____Voxa";
/// The bow shows the release from this frame to its last.
inline constexpr int release = 96;
using archery::confetti;
inline constexpr const char* dimmer = contract::dimmer;

inline contract::Promises promises()
{
    return archery::promises().add(confetti).add(dimmer);
}
} // namespace letters
} // namespace archery

/// Drag the card with the right word or letter onto the catapult, which flings its fruit into the monster's mouth.
namespace catapult {
inline constexpr const char* background = "bg";
inline constexpr const char* ground = "ground";
/// "opt1" to "opt3", each with its field and its fruit, one to a frame.
inline constexpr const char* card = "opt";
inline constexpr int cards = 3;
inline constexpr const char* cardText = "txt";
inline constexpr const char* cardFruit = "fruits";
inline constexpr int fruits = 7;
/// The catapult: played through at each drop, the fruit leaving on the frame "release".
inline constexpr const char* sling = "correct";
inline constexpr const char* release = "release";
inline constexpr const char* startMarker = "startMarker";
inline constexpr const char* innerFruit = "innerfruit";
/// The monster: at rest on frame 1, eating on frame 2, splashed on frame 3, winning on frame 4.
inline constexpr const char* monster = "monster";
inline constexpr const char* wrongPoint = "wrongPoint";
inline constexpr const char* endPoint = "endPoint";
inline constexpr const char* eat = "eat";
inline constexpr const char* splat = "splat";
inline constexpr const char* win = "win";
inline constexpr const char* flyingFruit = "fruit";
/// The splashes of a fruit that misses short, by its colour.
inline constexpr const char* splash = "wrongans";
inline constexpr const char* question = "qtn";
inline constexpr const char* questionText = "txt";
inline constexpr const char* hand = "dragHand";
inline constexpr const char* confetti = contract::confetti;
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* music = "MonsterfruitBG";
inline constexpr const char* loseVoice = "oops try again";

/// With `confettiScene`, a ground strip, and the confetti with its dimmer.
inline contract::Promises promises(bool confettiScene = true)
{
    using contract::below;
    contract::Promises promised{background, sling, monster, flyingFruit, question, hand};
    if (confettiScene)
        promised.add(ground).add(confetti).add(dimmer);
    promised.add(below(sling, startMarker)).add(below(sling, innerFruit)).add(below(question, questionText));
    promised.addRun(card, 1, cards).addRun(splash, 1, 3).addRun(wrongPoint, 1, 3, monster);
    for (int k = 1; k <= cards; ++k)
        promised.addBelow(contract::numbered(card, k), {cardText, cardFruit});
    return promised;
}

/// The letter of the item, among two others.
namespace letters {
inline constexpr const char* key = "Catapult";
inline constexpr const char* instruction = "Feed the letter ______Voxa";
inline constexpr int screen = 2; ///< The movie's frame.
} // namespace letters

/// An adjective, among two nouns.
namespace adjectives {
inline constexpr const char* key = "CatapultAdjectiveGame";
inline constexpr const char* instruction = "feed the adjectives_Voxa";
inline constexpr int screen = 1;
} // namespace adjectives
} // namespace catapult

/// Fire the vowel cannons into the blanks of a word, left to right.
namespace vowels {
inline constexpr const char* key = "shootthevowels";
inline constexpr const char* pack = "SpellingGames";
inline constexpr int screen = 2; ///< The movie's frame.
inline constexpr const char* background = "bg";
inline constexpr const char* base = "base";
inline constexpr const char* foreground = "fg";
/// The cannons, named by their vowels, each with its letter and, while it fires, its blast and spark.
inline constexpr const char* container = "container";
inline constexpr std::array<const char*, 5> cannons{"a", "e", "i", "o", "u"};
inline constexpr const char* vowelText = "vowelText";
inline constexpr const char* vowelField = "txt";
inline constexpr const char* action = "action";
inline constexpr const char* spark = "spark";
/// "box", "box2" to "box5": a letter each, highlighted on frame 2.
inline constexpr const char* box = "box";
inline constexpr int boxes = 5;
inline constexpr const char* boxText = "textFields";
/// The picture of the word, on the frame of its label.
inline constexpr const char* cloud = "cloud";
inline constexpr const char* hand = "tapHand";
inline constexpr const char* stars = "victoryAnimation";
inline constexpr const char* end = "victoryAnimationEnd";
inline constexpr const char* confetti = "confity";
inline constexpr const char* music = "shootthevowelsbgmusic";
inline constexpr const char* instruction = "Tap on the correct vowels!";
inline constexpr const char* pop = "cannonpop";
inline constexpr const char* wrongCannon = "wrongcannon";
inline constexpr const char* shot = "cannonshot";
inline constexpr const char* starEffect = "stareffect";
inline constexpr const char* cheer = "Cheerkids1";

// clang-format off
inline constexpr auto levelOneWords = std::to_array<std::string_view>({
    "rat", "cat", "fan", "jam", "sun", "tap", "boy", "leg", "man", "pug", "bug", "cub", "nut", "cup", "bed", "box",
    "log", "cap", "jug", "map", "rug", "can", "pan", "hat", "pot", "two", "pig", "bat", "net", "bag", "jet", "van",
    "bus", "car", "cow", "bun", "dog"});
inline constexpr auto levelThreeWords = std::to_array<std::string_view>({
    "seal", "tube", "tree", "leaf", "cage", "moon", "lion", "kite", "coat", "rose", "home", "door", "page", "cake",
    "boat", "goat", "fire", "book", "cube", "bear", "bone", "pipe", "road", "coin", "woman"});
// clang-format on

inline std::string boxName(int k)
{
    return k == 1 ? std::string{box} : contract::numbered(box, k);
}

inline contract::Promises promises()
{
    using contract::below;
    contract::Promises promised{background, base, foreground, container, cloud, hand, stars, end};
    promised.add(below(end, confetti));
    for (const char* cannon : cannons)
        promised.add(below(container, cannon)).add(below(below(container, cannon), vowelText));
    for (int k = 1; k <= boxes; ++k)
        promised.add(boxName(k)).add(below(boxName(k), boxText));
    return promised;
}
} // namespace vowels

} // namespace zunto::shooting
