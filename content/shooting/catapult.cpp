/*
 * Builds the catapult scene and the two packs that use it, one for letters and one for adjectives.
 * The file's small helpers each make one part of the picture, and placeCatapultGame puts the parts
 * into a movie under the names of the games' contract. The two pack builders call it with their
 * own scene settings, then add promises, sounds and item icons. The arm, the fruit in its bucket
 * and the release marker are placed separately and agree only because they share the pivot, the
 * arm's length and bucketAt.
 */
#include "content/shooting/catapult_art.h"

#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"
#include "games/shooting/contract.h"

#include <cmath>

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::catapult;
namespace parts = shooting::catapult;

/// The fruits by number: red ones, purple ones and yellow ones share a splash.
constexpr std::array<const char*, fruits> fruitWords{"apple", "cherry",     "grapes", "banana",
                                                     "plum",  "strawberry", "lemon"};
// The order gives the numbers of the splashes: placeCatapultGame makes splash 1 purple, splash 2
// red and splash 3 yellow.
constexpr std::array<Colour, 3> splashColours{purple, red, yellow};

/// Of the catapult: the pivot of its arm, the arm's length, and its angle from upright on the frames that matter.
constexpr Point pivot{40, -30};
// Used both to draw the arm and to work out the bucket's position, so a change moves the two
// together.
constexpr double armLength = 200;
// A frame of the catapult's own timeline: the fruit in the bucket is last shown on the one before,
// 9, and the release label sits on this one.
constexpr int released = 10;

// Positive degrees lean right, because y grows downwards. At 0 the bucket is at (40, -230),
// straight above the pivot; at 25 it is at about (125, -211).
Point bucketAt(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return pivot + Point{armLength * std::sin(radians), -armLength * std::cos(radians)};
}

// A fruit's frame is its place in fruitWords, from 1, so banana is frame 4; reordering the words
// changes which fruit a frame shows. The stop holds the chosen frame instead of running through
// the fruits.
Art fruitOfEachKind(double size)
{
    std::vector<Art> pictures;
    for (const char* word : fruitWords)
        pictures.emplace_back(picture(word, size));
    return oneToAFrame(pictures).stop();
}

// Shares its origin with the whole clip, so the hub is drawn at the pivot itself, last, to cover
// the tip of the support. The wheels reach down to 116 + 34 = 150, the height of the shadow.
Drawing catapultBase()
{
    Drawing base;
    const Colour timber = Colour::rgb(0xB9773E);
    base.add(groundShadow(300).moved(0, 150));
    base.fill(rectangle({-130, 70, 260, 36}, 10), linear(lighter(timber, 0.2), timber));
    base.fill(polygon({{-20, 72}, {40, -40}, {100, 72}}), linear(lighter(timber, 0.15), darker(timber, 0.1)));
    base.fill(rectangle({-100, 30, 40, 44}, 6), darker(timber, 0.15));
    for (const double x : {-90.0, 90.0})
        base.add(shaded(circle({x, 116}, 34), Colour::rgb(0x8A5A33))).fill(circle({x, 116}, 10), grey);
    return base.fill(circle(pivot, 12), grey);
}

// Drawn upright with the pivot at the origin, so that placing it at the pivot and rotating it
// swings it about that point. The bowl's rim is at -212, just beyond the arm's length.
Drawing catapultArm()
{
    const Colour timber = Colour::rgb(0xC98A4B);
    Drawing arm;
    arm.fill(rectangle({-9, -armLength, 18, armLength + 14}, 8),
             linear(lighter(timber, 0.25), timber, {0, 0.5}, {1, 0.5}));
    return arm.add(shaded(svgPath("M-44-212C-44-176 44-176 44-212Z"), Colour::rgb(0x8A5A33)));
}

/// Wound back, then flung forward, with the fruit in its bucket until the frame of the release.
Art catapultClip(const std::function<Art(double)>& fruits)
{
    ClipBuilder clip;
    clip.place(catapultBase());
    Placing& arm = clip.place(catapultArm()).at(pivot).rotated(-55);
    arm.key(6, Ease::QuadOut).rotated(-72).key(released, Ease::QuadIn).rotated(25).key(14, Ease::QuadOut).rotated(12);
    arm.key(24, Ease::SineInOut).rotated(-55);
    // The fruit does not hang on the arm, so its keys repeat the arm's angles through bucketAt.
    // Whoever changes -55 or -72 for the arm must change them here too.
    Placing& fruit = clip.place(innerFruit, fruits(70)).frames(1, released - 1).at(bucketAt(-55) + Point{0, 4});
    fruit.key(6, Ease::QuadOut).at(bucketAt(-72)).key(released - 1, Ease::QuadIn).at(bucketAt(10));
    ClipBuilder marker;
    marker.frame(Rect::centred({}, 2, 2));
    // Marks where the bucket is at 25 degrees, the arm's angle on the frame of the release. It
    // stands on frame 1, where the clip rests, so the point is there before the throw.
    clip.place(startMarker, marker).at(bucketAt(25)).onFrame(1).passThrough();
    return clip.label(released, release).stop(1);
}

struct Points {
    Point eats;
    std::array<Point, 3> misses;
};

/// Stands with its right edge and its middle on the origin, so that the game can put it at the edge of the screen.
/// Each cheer is its own frame from 4, with the stars in another colour.
Art monsterClip(const Monster& rig, int cheers)
{
    constexpr Point feet{-200, 190};
    // The rig gives its mouth relative to its feet, so the offset of the feet is added to get a
    // point in this clip.
    const Point mouth = feet + rig.mouth;
    ClipBuilder marker;
    marker.frame(Rect::centred({}, 2, 2));
    ClipBuilder clip;
    clip.place(acting(rig, MonsterMood::Rest)).onFrame(1).at(feet);
    const std::array<Point, 3> misses{Point{-110, 20}, {-40, -300}, {-470, 170}};
    for (int k = 1; k <= 3; ++k)
        clip.place(contract::numbered(wrongPoint, k), marker).at(misses[std::size_t(k - 1)]).onFrame(1).passThrough();

    ClipBuilder eating;
    eating.place(acting(rig, MonsterMood::Hungry)).frames(1, 30);
    eating.place(acting(rig, MonsterMood::Eating)).frames(31, 60);
    clip.place(eat, eating).onFrame(2).at(feet);
    // Present on the eating frame, while the points of the misses stand on the resting frame.
    clip.place(endPoint, marker).at(mouth + Point{0, 50}).onFrame(2).passThrough();

    ClipBuilder splashed;
    splashed.place(acting(rig, MonsterMood::Sorry));
    splashed.lasts(40).label(8, "UhohLady1");
    clip.place(splat, splashed).onFrame(3).at(feet);

    constexpr std::array<Colour, 3> stars{yellow, pink, sky};
    // Colours repeat after three, so a fourth cheer would be yellow again. With one cheer the clip
    // has four frames: rest, eat, splat and win.
    for (int k = 0; k < cheers; ++k) {
        ClipBuilder winning;
        winning.place(acting(rig, MonsterMood::Pleased));
        winning.place(twinkles(Rect::centred({0, -220}, 360, 220), 6, stars[std::size_t(k) % stars.size()]));
        winning.lasts(48);
        // Only a lone cheer carries its own sound labels; with several, the win clips have none.
        if (cheers == 1)
            winning.label(3, "Boing1").label(27, "Boing1").label(14, "Whistle3");
        clip.place(win, winning).onFrame(4 + k).at(feet);
    }
    // Each frame is a state of the monster, so each needs a stop; otherwise the timeline would run
    // on from one state into the next.
    for (int frame = 1; frame <= 3 + cheers; ++frame)
        clip.stop(frame);
    return clip;
}

// The text field spans -4 to 100 in height, leaving the upper part of the card to the fruit.
Art cardClip(const CatapultScene& scene)
{
    ClipBuilder clip;
    clip.place(card({230, 220}, orange));
    clip.place(cardFruit, scene.fruits(84)).at(0, -54);
    clip.place(cardText, textField(Rect::centred({0, 48}, 214, 104), scene.textSize, ink));
    return clip;
}

// The tufts stand 64 apart, the first 32 and the last 1504 from the left edge; a wider scene needs
// more of them.
Drawing groundStrip()
{
    Drawing strip;
    strip.fill(rectangle({-wideScene / 2, -70, wideScene, 150}), linear(Colour::rgb(0x7DCB5A), Colour::rgb(0x5AAE45)));
    for (int i = 0; i < 24; ++i)
        strip.fill(ellipse({-wideScene / 2 + 32 + i * 64.0, -66}, 40, 12), Colour::rgb(0x8BD666));
    return strip;
}

} // namespace

// Parts are placed from back to front, so the flying fruit passes over the monster and cards, and
// the banner and the hand lie above these. What waits for its moment starts hidden.
void placeCatapultGame(MovieBuilder& movie, const CatapultScene& scene)
{
    movie.place(background, scenery(Scenery::Garden));
    if (scene.confettiScene)
        movie.place(ground, groundStrip());
    movie.place(sling, catapultClip(scene.fruits));
    movie.place(parts::monster, monsterClip(scene.rig, scene.cheers));
    for (int k = 1; k <= cards; ++k)
        movie.place(contract::numbered(parts::card, k), cardClip(scene));
    for (int k = 1; k <= 3; ++k)
        movie.place(contract::numbered(parts::splash, k), kit::splash(splashColours[std::size_t(k - 1)], k))
            .hidden()
            .stopped()
            .passThrough();
    movie.place(flyingFruit, scene.fruits(120)).hidden().passThrough();
    ClipBuilder banner;
    // Half of the banner's height of 120, which brings its top edge to the origin. The text moves
    // along and stays 6 above the middle.
    const double drop = scene.bannerHangs ? 60 : 0;
    banner.place(kit::banner({700, 120}, green)).at(0, drop);
    banner.place(questionText, textField(Rect::centred({0, drop - 6}, 560, 80), 52, ink));
    movie.place(question, banner).passThrough();
    movie.place(parts::hand, kit::hand()).hidden().passThrough();
    if (scene.confettiScene) {
        movie.place(parts::dimmer, kit::dimmer()).hidden();
        movie.place(parts::confetti, kit::confetti()).hidden().passThrough();
    }
    movie.lasts(scene.screen).stop(1);
    // When play is on frame 1, the stop above already covers it.
    if (scene.screen != 1)
        movie.stop(scene.screen);
}

namespace {

Drawing catapultIcon(std::string_view word)
{
    Drawing tile = iconFrame(Scenery::Garden);
    tile.add(picture("apple", 70).moved(-40, -30));
    tile.add(card({110, 60}, orange).moved(20, 40)).add(letteringIn(Rect::centred({20, 40}, 96, 48), word, 36, ink));
    return tile;
}

// Shared by both packs, which differ in their instruction, words and icons.
void addPraise(Pack& pack)
{
    for (const std::string_view praise : packPraiseWords)
        pack.sound(praise, Sound::praise(praise));
    pack.music(music, "playful");
    pack.sound(loseVoice, Sound::instruction("Oops! Try again."));
}

} // namespace

Pack catapult()
{
    Pack pack{letters::key};
    pack.title = "Feed the Monster";
    // The settings left out keep their defaults: one cheer, the confetti scene and a banner placed
    // by its middle. The fruits are passed as a function because the scene asks for them at 70, 84
    // and 120.
    placeCatapultGame(pack.movie(),
                      {.screen = letters::screen, .textSize = 92, .rig = monster(1), .fruits = fruitOfEachKind});
    pack.promise(promises());
    addPraise(pack);
    pack.sound(letters::instruction, Sound::instruction("Feed the letter!"));
    // Items count from 1 in alphabet order, so the number ties an icon to its letter.
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter.front()));
        pack.item(number++, catapultIcon(letter));
    }
    pack.sound("ZED_voxa", Sound::word("zed"));
    return pack;
}

Pack catapultAdjectiveGame()
{
    Pack pack{adjectives::key};
    pack.title = "Feed the Adjectives";
    // The smaller text, 72 against the letters' 92, makes room for whole words on the same card.
    placeCatapultGame(pack.movie(),
                      {.screen = adjectives::screen, .textSize = 72, .rig = monster(4), .fruits = fruitOfEachKind});
    pack.promise(promises());
    addPraise(pack);
    pack.sound(adjectives::instruction, Sound::instruction("Feed the adjectives!"));
    for (const std::string_view word : adjectiveWordList)
        pack.voice(fmt::format("{}_Voxa", word), word);
    // One icon without a number stands for the whole game, unlike the letters, which have one
    // each.
    pack.item(catapultIcon("big"));
    return pack;
}

} // namespace zunto::content
