/*
 * Builds the verb train and the noun train with one recipe, which reads all that differs between
 * them from a TrainLook. The recipe stacks a movie from back to front: railway, train, row of word
 * boxes, row of crates, then medal, dimmer and confetti. Both rows use the same positions, so that
 * one can take over from the other, and the slots on the wagons are made by the same function as
 * the row's boxes. The rows, the slots, the medal, the dimmer and the confetti start hidden, under
 * names shared with the game.
 */
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/puzzles/word_cards.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"

#include <cmath>

namespace zunto::content {
namespace {

using namespace puzzles;
using namespace puzzles::train;
using namespace palette;

// The train and the row are drawn at the size that the game gives them on a screen 640 high.
constexpr Size boxSize{118, 78}; ///< At least 0.12 of the screen's height, as a thing to take hold of.
// Boxes 118 wide at this step stand 10 apart.
constexpr double boxStep = 128;
/// Above the host's skip button, in the bottom right corner.
constexpr double boxY = -150;
// Frame n of a box shows entry n - 1, and the wagons take their colours from the same table, so a
// change of order recolours both.
constexpr std::array<Colour, 5> looks{red, blue, green, purple, orange};

/// What tells one train from the other.
struct TrainLook {
    const char* key;
    const char* title;
    const char* instruction;
    const char* spoken;
    WordList words; ///< Each is spoken when it is loaded.
    kit::Scenery place;
    const char* tune;
    Colour cab, boiler; ///< Of the engine.
    int wagonShift; ///< The wagons' colours, among the boxes' looks.
    int rider; ///< The kind of monster on the engine.
};

// Filled by position, so the values must keep the order of the fields. The last two are both plain
// numbers, and the compiler would not notice them swapped.
const TrainLook verbTrain{verbKey,
                          "Verb Train",
                          verbInstruction,
                          "Collect the verbs!",
                          verbWordList,
                          kit::Scenery::Meadow,
                          "parade",
                          red,
                          blue,
                          2,
                          1};
const TrainLook nounTrain{nounKey,
                          "Noun Train",
                          nounInstruction,
                          "Drag the nouns!",
                          nounWordList,
                          kit::Scenery::Farm,
                          "skipping",
                          green,
                          purple,
                          0,
                          4};
// Slot n stands at entry n - 1, so `loads` must not exceed the three places here. The wheels and
// hitches have their own numbers, which must move along with these.
constexpr std::array<double, 3> wagonX{-280, -135, 10};
constexpr double slotY = -124; ///< A box in a slot stands on its wagon.
/// The rails of the scenery, which the game scales to 1.1 times the screen's height: they lie under the wheels.
constexpr double railsY = 88;

Drawing boxLook(Colour colour)
{
    return kit::tile(boxSize, colour);
}

/// A box: a look on each frame, each with the word's field. A wagon's slot is one too, to show the box it takes.
Art box()
{
    ClipBuilder each;
    for (const Colour colour : looks)
        each.state("", boxLook(colour));
    each.place(cardGames::text, textField(Rect::centred({0, -4}, boxSize.width - 22, boxSize.height - 24), 34, ink));
    return each;
}

/// A moving box of the row: a closed crate, which opens into a word box when the row has come.
Art movingBox()
{
    Drawing closed = kit::tile(boxSize, wood);
    closed.stroke(line({{-50, -20}, {50, 20}}), darker(wood, 0.3), 5)
        .stroke(line({{-50, 20}, {50, -20}}), darker(wood, 0.3), 5);
    ClipBuilder each;
    // Each frame up to `crate` has the same closed picture, so the box looks shut on whichever of
    // them it is put.
    for (int look = 1; look <= crate; ++look)
        each.state("", closed);
    return each;
}

Art rowArt()
{
    ClipBuilder row;
    row.frame(Rect{-400, -192, 800, 192});
    for (int n = 1; n <= boxes; ++n)
        row.place(contract::numbered(cardGames::card, n), box()).at((n - 3.5) * boxStep, boxY).stopped();
    return row;
}

// The frame, the step and the height match those of rowArt, so that a crate at rest covers the
// place of the word box with its number: box 1 at (1 - 3.5) * 128 = -320, box 6 at 320.
Art rowMovingArt()
{
    ClipBuilder row;
    row.frame(Rect{-400, -192, 800, 192});
    for (int n = 1; n <= boxes; ++n) {
        const double x = (n - 3.5) * boxStep;
        // The whole-number division staggers the arrivals: box 1 lands at rowArrives - 4, boxes 2
        // and 3 a frame later, 4 and 5 one after that. The key at rowArrives + 2 repeats the place
        // to hold the crate still; without it the crate would begin to drift away as soon as it
        // landed. All leave together.
        row.place(contract::numbered(cardGames::card, n), movingBox())
            .stopped()
            .at(x + 900, boxY)
            .key(rowArrives - 4 + n / 2, Ease::BackOut)
            .at(x, boxY)
            .key(rowArrives + 2)
            .key(rowArrives + 22, Ease::QuadIn)
            .at(x - 1100, boxY);
    }
    // Ends on the last frame, with the crates moved off to the left, instead of bringing them in
    // again.
    return row.stop(row.frames());
}

Drawing wheelArt(double radius)
{
    Drawing wheel;
    wheel.fill(circle({}, radius), darker(red, 0.35), ink, 4);
    wheel.fill(circle({}, radius * 0.35), yellow);
    // 1.5708 is a quarter turn in radians, so the four spokes stand at right angles.
    for (int k = 0; k < 4; ++k)
        wheel.stroke(line({{0, 0}, {radius * 0.85 * std::cos(k * 1.5708), radius * 0.85 * std::sin(k * 1.5708)}}),
                     yellow, 4);
    return wheel;
}

Drawing wagon(Colour colour)
{
    Drawing body;
    body.fill(rectangle(Rect{-66, -86, 132, 70}, 12), linear(lighter(colour, 0.2), darker(colour, 0.15)),
              darker(colour, 0.4), 4);
    body.fill(rectangle(Rect{-72, -90, 144, 12}, 6), darker(colour, 0.3));
    return body;
}

// Drawn at its place in the train, from x = 110 rightwards, so trainArt adds it without moving it.
// The two large wheels and the monster are set to match: the roof runs from 110 to 240, and the
// monster stands at its middle, 175.
Drawing engineArt(const TrainLook& look)
{
    const Colour cab = look.cab;
    const Colour boiler = look.boiler;
    Drawing engine;
    engine.fill(rectangle(Rect{120, -110, 110, 96}, 14), linear(lighter(cab, 0.15), darker(cab, 0.15)),
                darker(cab, 0.4), 4);
    engine.fill(rectangle(Rect{140, -96, 70, 40}, 10), lighter(sky, 0.4), white, 3);
    engine.fill(rectangle(Rect{110, -122, 130, 16}, 8), darker(cab, 0.35));
    engine.fill(rectangle(Rect{226, -76, 110, 62}, 24), linear(lighter(boiler, 0.2), darker(boiler, 0.15)),
                darker(boiler, 0.4), 4);
    engine.fill(rectangle(Rect{290, -120, 26, 46}, 6), ink);
    engine.fill(rectangle(Rect{282, -128, 42, 12}, 5), darker(ink, 0.2));
    engine.fill(circle({334, -46}, 12), yellow, darker(yellow, 0.4), 3);
    engine.fill(svgPath("M336-22L368 6H330Z"), darker(grey, 0.2));
    return engine;
}

Art monsterOnBoard(int kind)
{
    const kit::Monster rider = kit::monster(kind);
    ClipBuilder monster;
    monster.state("", kit::breathing(kit::acting(rider, kit::MonsterMood::Rest).still()));
    monster.state(cheers, kit::hop(kit::acting(rider, kit::MonsterMood::Pleased).still(), 40, 18), cheers);
    monster.state(frowns, kit::shake(kit::acting(rider, kit::MonsterMood::Sorry).still(), 18), frowns);
    return monster;
}

Art trainArt(const TrainLook& look)
{
    ClipBuilder train;
    train.frame(Rect{-360, -224, 740, 256});
    Drawing hitches;
    for (const double x : {-207.0, -62.0, 84.0})
        hitches.fill(rectangle(Rect{x - 10, -30, 20, 8}, 3), ink);
    // Placed before the wagons, so that their bodies cover the ends of the hitches.
    train.place(hitches);
    // A shift of 2 gives green, purple and orange wagons, a shift of 0 red, blue and green; the
    // remainder wraps larger sums back to red.
    for (std::size_t k = 0; k < wagonX.size(); ++k)
        train.place(wagon(looks[(k + std::size_t(look.wagonShift)) % looks.size()])).at(wagonX[k], 0);
    train.place(engineArt(look));
    const std::array<double, wheels> wheelX{-320, -240, -175, -95, -30, 50, 170, 300};
    for (int n = 1; n <= wheels; ++n) {
        // The last two wheels carry the engine and are larger. Setting each centre at 32 - radius
        // brings every rim down to 32, the bottom of the train's frame: 10 + 22 and 2 + 30.
        const double radius = n >= 7 ? 30 : 22;
        train.place(contract::numbered(wheel, n), kit::spinning(wheelArt(radius), 12))
            .at(wheelX[std::size_t(n - 1)], 32 - radius)
            .stopped();
    }
    for (int n = 1; n <= loads; ++n)
        train.place(contract::numbered(slot, n), box()).at(wagonX[std::size_t(n - 1)], slotY).hidden().stopped();
    train.place(train::monster, monsterOnBoard(look.rider)).height(110).at(175, -112).stopped();
    return train;
}

Drawing railway(kit::Scenery place)
{
    Drawing rails = kit::scenery(place);
    rails.fill(rectangle(Rect{-768, railsY - 4, 1536, 26}), darker(sand, 0.25));
    // The last sleeper starts at 736 and ends at 762, inside the bed's edge at 768. The rail is
    // drawn afterwards, to lie on top of them.
    for (double x = -760; x < 768; x += 44)
        rails.fill(rectangle(Rect{x, railsY + 2, 26, 14}, 3), darker(brown, 0.1));
    rails.fill(rectangle(Rect{-768, railsY - 2, 1536, 6}), grey, darker(grey, 0.4), 2);
    return rails;
}

Pack wordTrain(const TrainLook& look)
{
    Pack pack{look.key};
    pack.title = look.title;
    MovieBuilder& movie = pack.movie();
    movie.place(scenery, railway(look.place));
    // Starts far off to the left: the right edge of its frame is at -2000 + 380 = -1620, while the
    // rails begin at -768.
    movie.place(engine, trainArt(look)).at(-2000, 0);
    movie.place(row, rowArt()).hidden();
    movie.place(rowMoving, rowMovingArt()).hidden().stopped();
    movie.place(victory, wordCards::roundVictory({0, -170}, 230)).hidden().stopped().passThrough();
    movie.place(cardGames::dimmer, kit::dimmer()).hidden();
    movie.place(cardGames::confetti, kit::confetti()).hidden();
    pack.promise(promises());

    pack.music(cardGames::music, look.tune);
    pack.sound(look.instruction, Sound::instruction(look.spoken));
    // A word such as "jump" gets its voice under "jump_Voxa".
    for (const std::string_view word : look.words)
        pack.voice(fmt::format("{}_Voxa", word), word);
    // The engine lies to the right of its origin, so it is centred before it goes into the icon.
    pack.item(kit::icon(engineArt(look).scaled(0.55).centred(), look.place));
    return pack;
}

} // namespace

void addWordTrains(RecipeBook& book)
{
    book.add(verbKey, [] { return wordTrain(verbTrain); });
    book.add(nounKey, [] { return wordTrain(nounTrain); });
}

} // namespace zunto::content
