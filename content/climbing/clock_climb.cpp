#include "content/climbing/mr_clock.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/climbing/contract.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto::content {
namespace {

using kit::Scenery;

constexpr double panelWidth = 1280;
/// The game scrolls the scenery by a share of its height, so it is far taller than the part that is ever seen. At 4:3,
/// where it sinks the furthest for its width, the fourth landing brings 2010 units of it into sight.
constexpr double panelHeight = 12000;
constexpr double seenHeight = 2400;

/// A beanstalk that climbs the left edge of a panel, with a leaf to perch on at each of `perches`.
Drawing beanstalk(const std::vector<double>& perches)
{
    const Colour green = palette::lighter(kit::leafGreen, 0.1);
    std::vector<Point> stem;
    for (int turn = 0; turn * 170 < seenHeight + 170; ++turn)
        stem.push_back({turn % 2 ? 66.0 : 26.0, -20.0 - turn * 170});
    Drawing stalk;
    for (int k = 0; 260 + k * 150 < seenHeight; ++k)
        stalk.add(kit::leaf(green).scaled(0.95).rotated(k % 2 ? 52 : -55).moved(46, -260 - k * 150));
    for (const double y : perches)
        stalk.add(kit::leaf(palette::darker(green, 0.12)).scaled(0.8, 1.9).rotated(86).moved(40, y + 16));
    stalk.stroke(curve(stem), palette::darker(green, 0.25), 40).stroke(curve(stem), green, 30);
    return stalk.add(Drawing{}.stroke(curve(stem), palette::lighter(green), 7).moved(-7, 0))
        .add(kit::bush(green).moved(50, -10));
}

/// A landscape under a very high sky, between two beanstalks. Its origin is its bottom left corner.
Art panel(Scenery place)
{
    const Drawing land = kit::scenery(place, panelWidth);
    const Colour zenith = land.figures().front().fill.stops.front().colour;
    Drawing view;
    view.fill(rectangle({0, -seenHeight, panelWidth, seenHeight}),
              linear(palette::lighter(palette::purple, 0.5), zenith, {0.5, 0}, {0.5, 0.65}));
    view.add(land.moved(panelWidth / 2, -kit::sceneHeight / 2));
    view.add(kit::rainbow().scaled(1.7).faded(0.55).moved(panelWidth / 2, -1180));
    for (const double x : {270, 1010})
        view.add(kit::cloud(1).scaled(1.5).moved(x, -1180));
    for (int k = 0; k < 9; ++k)
        view.add(kit::cloud(k % 3).faded(0.6).scaled(0.6 + k % 3 * 0.2).moved(150 + k * 430 % 1000, -720 - k * 135));
    const std::vector<double> left{-330, -820, -1330};
    const std::vector<double> right{-420, -1020, -1560};
    view.add(beanstalk(left)).add(beanstalk(right).mirrored().moved(panelWidth, 0));

    const Rect whole{0, -panelHeight, panelWidth, panelHeight};
    ClipBuilder clip;
    clip.clipTo(rectangle(whole));
    clip.place(view);
    constexpr std::string_view birds[] = {"bird", "parrot", "dove"};
    for (std::size_t k = 0; k < left.size(); ++k) {
        const auto perched = [](const Drawing& animal) { return kit::hop(animal.moved(0, -56), 60); };
        clip.place(fmt::format("bird{}", k + 1), perched(picture(birds[k], 116, Facing::Right))).at(160, left[k]);
        clip.place(fmt::format("owl{}", k + 1), perched(picture("owl", 116))).at(panelWidth - 160, right[k]);
    }
    return clip;
}

/// A word on a board that a cloud carries. The origin is where the clock's feet land.
Art platform(Colour colour, double textSize)
{
    const auto board = [](Colour border) {
        return kit::cloud(0).scaled(1.02, 0.8).moved(0, 76).add(kit::card({196, 84}, border).moved(0, 40));
    };
    ClipBuilder word;
    word.place(climbing::clock::word, textField(Rect::centred({}, 168, 64), textSize, palette::ink));

    ClipBuilder clip;
    clip.place(board(colour)).frames(1, 26).key(14).at(0, 4).key(26).at(0, 0);
    clip.place(board(palette::green).add(kit::rightMark().scaled(0.46).moved(88, 78))).onFrame(27);
    clip.place(climbing::clock::wordBox, word).at(0, 37).key(14).at(0, 41).key(26).at(0, 37);
    return clip.goToAndPlay(27, 1);
}

/// Three platforms. The origin is the bottom left corner.
Art row(double textSize)
{
    ClipBuilder clip;
    clip.frame({0, -116, 680, 116}).passThrough();
    for (int k = 0; k < 3; ++k)
        clip.place(contract::numbered(climbing::clock::platform, k + 1), platform(palette::bright(4 + k), textSize))
            .at(112 + k * 228, -114)
            .startFrame(1 + 8 * k);
    return clip;
}

/// The game sizes these by their first frame, so a small frame there lets a large burst follow.
Art burstFrom(double firstHeight, int firstFrame)
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, firstHeight, firstHeight));
    clip.place(kit::starBurst()).frames(firstFrame, firstFrame + 15);
    return clip;
}

/// The sky at the top of the climb, under a rainbow, about its middle.
Drawing summit(Size size)
{
    Drawing sky;
    sky.fill(rectangle(Rect::centred({}, size.width, size.height)),
             radial(palette::cream, palette::lighter(palette::sky, 0.15), {0.5, 0.5}, 0.6));
    sky.add(kit::rainbow().scaled(1.5).moved(0, 170));
    for (const double side : {-1, 1}) {
        sky.add(kit::cloud(1).scaled(1.5).moved(side * 310, 160)).add(kit::cloud(2).moved(side * 420, -130));
        for (double x = 700; x < size.width / 2 + 100; x += 360)
            sky.add(kit::cloud(int(x) % 3).scaled(1.3).moved(side * x, 150 - int(x) % 2 * 260));
    }
    return sky.add(kit::cloud(0).scaled(1.9, 1.2).moved(0, 160));
}

/// The top of the climb: a sky of its own closes over the scene, and the clock dances on a cloud under the rainbow.
Art victory(Colour colour)
{
    const Size size{1100, 840};
    ClipBuilder clip;
    clip.clipTo(rectangle(Rect::centred({}, size.width, size.height)));
    clip.place(summit(size)).alpha(0).key(6).alpha(1);
    clip.place(kit::confettiShower(3)).from(2).scaled(1.2);
    clip.place(kit::bouncing(mrClock(kit::Mood::Laughing, colour, true), 30))
        .from(5)
        .at(0, 135)
        .scaled(0)
        .key(15, Ease::BackOut)
        .scaled(1.1);
    return clip.lasts(kit::confettiFrames);
}

/// The mark on an item's icon: the clock beside a card with a sample of what he climbs by.
Art icon(std::string_view sample, Colour colour, double textSize = 62)
{
    Drawing motif =
        kit::card({230, 90}, palette::purple).add(lettering(sample, textSize, palette::ink).moved(0, -3)).moved(0, 42);
    return kit::icon(motif.add(mrClock(kit::Mood::Laughing, colour, true)), Scenery::Sky);
}

/// Everything but the words and the end. A lettered clock climbs by letters, which the platforms show larger.
Pack clockClimb(const std::string& name, Scenery place, Colour colour, bool lettered = false)
{
    Pack pack{name};
    auto& scene = pack.movie();
    const Art scenery = panel(place);
    scene.place(contract::numbered(climbing::clock::scenery, 2), scenery);
    scene.place(contract::numbered(climbing::clock::scenery, 1), scenery);
    Drawing ground = Drawing{}.frame({-640, -90, 1280, 90});
    for (int k = 0; k < 16; ++k)
        if (k < 6 || k > 9)
            ground.add(
                (k % 2 ? kit::flower(palette::bright(k)) : kit::grassTuft().scaled(1.4)).moved(-600 + k * 80, -4));
    scene.place(climbing::clock::ground, ground).passThrough();
    const double textSize = lettered ? 62 : 50;
    scene.place(contract::numbered(climbing::clock::row, 1), row(textSize));
    scene.place(contract::numbered(climbing::clock::row, 2), row(textSize));
    scene.place(climbing::clock::player, mrClockPlayer(colour, lettered)).passThrough();

    ClipBuilder hand;
    hand.place(kit::pulsing(kit::hand(), 0.15)).at(10, -118);
    scene.place(climbing::clock::hint, hand).passThrough();
    scene.place(climbing::clock::wrong, kit::shake(kit::wrongMark(), 18)).passThrough();
    scene.place(climbing::clock::star, burstFrom(40, 2)).passThrough();
    scene.place(climbing::clock::landing, burstFrom(6, 3)).passThrough();
    scene.place(climbing::clock::scorePanel, Drawing{}.frame({0, 0, 120, 60})).hidden();
    pack.promise(climbing::clock::promises());
    pack.music(climbing::clock::music, "skipping");
    return pack;
}

Pack wordClimb(const std::string& name, WordList words, Scenery place, Colour colour, std::string_view sample)
{
    Pack pack = clockClimb(name, place, colour);
    pack.movie().place(climbing::clock::victory, victory(colour)).passThrough();
    pack.promise(contract::Promises{climbing::clock::victory});
    for (const std::string_view word : words)
        pack.voice(fmt::format("{}_Voxa", word), word);
    pack.item(icon(sample, colour));
    return pack;
}

} // namespace

Pack mrClockVerbGame()
{
    using namespace climbing::clock;
    Pack pack = wordClimb(verbs.key, verbWordList, Scenery::Meadow, palette::red, "jump");
    pack.sound(voiceOf(verbInstructions[0]), Sound::instruction("Jump on the verbs!"));
    pack.sound(voiceOf(verbInstructions[1]), Sound::instruction("Tap on the correct answer."));
    return pack;
}

Pack mrClockAdjectiveGame()
{
    using namespace climbing::clock;
    Pack pack = wordClimb(adjectives.key, adjectiveWordList, Scenery::Farm, palette::blue, "happy");
    pack.sound(voiceOf(adjectiveInstructions[0]), Sound::instruction("Tap on the adjectives!"));
    return pack;
}

/// The clock climbs by a letter, and ends leaping in the confetti over the dimmed scene.
Pack mrClock()
{
    Pack pack = clockClimb(climbing::letters::key, Scenery::Garden, palette::orange, true);
    pack.promise(climbing::letters::promises());
    auto& scene = pack.movie();
    // The clock leaps without squashing, so that he is only moved over the dimmed scene, never drawn again.
    scene.place(climbing::letters::dimmer, kit::dimmer()).hidden();
    scene
        .place(climbing::clock::confetti,
               kit::confetti(kit::leaping(mrClock(kit::Mood::Laughing, palette::orange, true), 30)))
        .hidden();
    pack.sound(climbing::clock::voiceOf(climbing::letters::instruction), Sound::instruction("Jump on the letter"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter[0]));
        pack.item(number++, icon(letter, palette::orange, 80));
    }
    return pack;
}

} // namespace zunto::content
