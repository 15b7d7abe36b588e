#include "content/activities/letter_sign.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/face.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

#include <array>

namespace zunto::content {
namespace {

namespace whack = activities::whack;
using enum kit::Scenery;

/// Each mole holds up the picture of a word that begins with the letter.
struct Lesson {
    char letter;
    std::string_view word;
    kit::Scenery place;
    std::array<std::string_view, 5> pictures;
};

const Lesson lessons[] = {
    {'g', "goat", Farm, {"goat", "gift", "guitar", "grapes", "goose"}},
    {'k', "kite", Meadow, {"kite", "key", "kangaroo", "koala", "kiwi"}},
    {'w', "whale", Garden, {"whale", "watch", "wolf", "web", "watermelon"}},
};

constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};
/// The holes, within what a 4:3 screen shows with room for the hand beside a mole, and clear of the host's buttons.
constexpr Point holes[] = {{-270, 70}, {0, 70}, {270, 70}, {-135, 215}, {135, 215}};
constexpr Colour fur = Colour::rgb(0x8D6E63);
constexpr Colour soil = Colour::rgb(0x7A5236);

/// Up, a while, and down again: one pop, whose last frame is down.
constexpr int riseEnd = 8;
constexpr int sinkFrom = 34;
constexpr int popFrames = 42;

Drawing holeBack()
{
    return Drawing{}.fill(ellipse({0, 0}, 92, 30), palette::darker(soil, 0.45));
}

Drawing moundFront()
{
    Drawing mound =
        kit::shaded(svgPath("M-118 6Q-100 -14 -80 2Q0 28 80 2Q100 -14 118 6Q118 40 0 44Q-118 40 -118 6Z"), soil);
    for (const double x : {-80.0, -30.0, 40.0, 90.0})
        mound.fill(circle({x, 22 + x / 20}, 7), palette::lighter(soil, 0.2));
    return mound;
}

/// A mole standing in its hole, with its picture held up in front.
Drawing moleBody(std::string_view word)
{
    Drawing body = kit::shaded(svgPath("M-62 20V-96Q-62 -172 0 -172Q62 -172 62 -96V20Z"), fur);
    body.fill(ellipse({0, -20}, 44, 60), palette::lighter(fur, 0.35));
    body.add(kit::stillFace(kit::Mood::Happy).scaled(0.8).moved(0, -118));
    body.fill(ellipse({0, -104}, 12, 9), palette::pink);
    body.add(kit::card({104, 98}, palette::yellow).moved(0, -32)).add(picture(word, 80).moved(0, -32));
    for (const double side : {-1.0, 1.0})
        body.fill(ellipse({side * 54, -40}, 16, 12), palette::lighter(fur, 0.2));
    return body;
}

/// Its own timeline is the pop, so that the game can stop it and start it. The mole hides below the mound.
Art mole(std::string_view word, int beat)
{
    ClipBuilder clip;
    clip.clipTo(rectangle({-125, -240, 250, 290}));
    clip.place(holeBack());
    clip.place(moleBody(word))
        .at(0, 240)
        .key(riseEnd, Ease::BackOut)
        .at(0, 0)
        .key(20 + beat % 3)
        .at(0, 6)
        .key(sinkFrom)
        .at(0, 0)
        .key(popFrames - 2, Ease::QuadIn)
        .at(0, 240);
    clip.place(moundFront());
    // It rests in its hole until the game pops it.
    return clip.lasts(popFrames).stop(1);
}

/// The whacked mole peeps out dizzily, under a ring of stars.
Art whacked(std::string_view word)
{
    Drawing head = kit::shaded(svgPath("M-56 10V-40Q-56 -96 0 -96Q56 -96 56 -40V10Z"), fur);
    head.add(kit::stillFace(kit::Mood::Sleepy).scaled(0.75).moved(0, -50));
    Drawing stars;
    for (int k = 0; k < 3; ++k)
        stars.add(kit::glossy(star({}, 26, 11), palette::yellow).moved(polar({}, 62, k * 120.0)));
    ClipBuilder clip;
    clip.place(holeBack());
    clip.place(head);
    clip.place(kit::spinning(stars, 30)).at(0, -120).scaled(1, 0.5);
    clip.place(moundFront());
    clip.place(picture(word, 60).rotated(-18)).at(82, 4);
    return clip;
}

Drawing whackIcon(const Lesson& lesson)
{
    Drawing motif = holeBack().scaled(1.4).moved(0, 80);
    motif.add(moleBody(lesson.word).scaled(1.1).moved(0, 90)).add(moundFront().scaled(1.4).moved(0, 80));
    return kit::icon(motif, palette::lighter(palette::bright(lesson.letter), 0.3));
}

} // namespace

Pack whackAMoleActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char capital = char(lesson.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("whack{}", capital)};
    pack.title = fmt::format("Whack a Mole {}", capital);
    constexpr int moles = std::size(holes);

    ClipBuilder content;
    content.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    content.place(kit::scenery(lesson.place).add(letterSign(lesson.letter).moved(0, -220))).at(middle);
    for (int k = 0; k < moles; ++k) {
        content.place(contract::numbered(whack::mole, k + 1), mole(lesson.pictures[k], k)).at(middle + holes[k]);
        content.place(contract::numbered(whack::whacked, k + 1), whacked(lesson.pictures[k])).at(middle + holes[k]);
    }
    content.place(whack::hint, kit::tappingHand()).passThrough();
    pack.movie().place(activities::content, content);
    pack.promise(whack::promises(moles));
    kit::placeEndScreen(pack.movie());

    const std::string bonk = "bonk";
    pack.sound(bonk, Sound::effect("boing"));
    pack.voice(lesson.word, lesson.word);
    const std::string instruction = "whack the moles";
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction("When a mole pops up, tap it quickly, before it hides!"));
    pack.item(fmt::format("{}_whack", lesson.word), whackIcon(lesson))
        .letter(lesson.letter - 'a' + 1)
        .activity(whack::key, moles, {std::string{lesson.word}, bonk}, instruction);
    return pack;
}

} // namespace zunto::content
