/*
 * Builds the packs of two games in which a tool is rubbed over three targets: a can that makes
 * flowers grow, and a brush that gives grey pictures their colours. A table row names the word,
 * scenery, tool and pictures, and the tool decides which kind of target is made, how high it
 * stands and what is said. Each target is a 30-frame clip with a speaking label on frame 25, where
 * its change is complete. The tool, its hint and the targets share one scene, which goes into the
 * movie before the end screen.
 */
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace rub = activities::rub;
using enum kit::Scenery;

constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};
constexpr Point toolHome = middle + Point{330, -150};
/// A target steps one frame at each move of the tool over it, and speaks on the frame of its label.
constexpr int growth = 30;
constexpr int speaking = 25;
// The targets stand at -300, -70 and 160 from the middle, which leaves the right side to the tool,
// at 330.
constexpr double spacing = 230;
constexpr double targetsFrom = -300;

// The code below tests for the can and treats any other value as the brush, so a third tool needs
// its own case in each of those places.
enum class Tool { WateringCan, Paintbrush };

/// The tool brings each picture to life; each speaks its word as it comes.
struct Lesson {
    std::string_view word;
    kit::Scenery place;
    Tool tool;
    std::array<std::string_view, 3> pictures;
};

// The first letter of the word gives the pack its letter, so the lesson number is not the letter's
// number here: lesson 1 is f, the sixth letter.
const Lesson lessons[] = {
    {"flower", Garden, Tool::WateringCan, {"flower", "flower", "flower"}},
    {"purple", Playroom, Tool::Paintbrush, {"pig", "pear", "penguin"}},
};

/// The tool rests on frame 1 and works on frame 2. Its rubbing area is where the water or the paint comes out.
Art tool(Tool kind)
{
    ClipBuilder clip;
    if (kind == Tool::WateringCan) {
        Drawing can = kit::glossy(rectangle({-60, -50, 120, 100}, 26), palette::teal);
        can.add(kit::glossy(polygon({{-58, -20}, {-150, -80}, {-158, -66}, {-62, 10}}, 6), palette::teal));
        can.stroke(arc({30, -50}, 40, 180, 360), palette::darker(palette::teal, 0.2), 14);
        can.add(kit::glossy(ellipse({-156, -76}, 14, 22, 30), palette::yellow));
        Drawing water;
        // Seven drops in three columns, 26 apart, each 18 lower than the last, so that they look
        // scattered.
        for (int k = 0; k < 7; ++k)
            water.fill(ellipse({-190.0 + (k % 3) * 26, 20.0 + k * 18}, 6, 11), palette::lighter(palette::sky, 0.2));
        ClipBuilder pouring;
        pouring.frame({-215, 10, 90, 150});
        pouring.place(water).key(1).key(8, Ease::Linear).at(0, 24).alpha(0.6);
        // Shown only while the can is held.
        clip.place(rub::area, pouring);
        clip.place(can).onFrame(1);
        clip.place(can.rotated(-25)).onFrame(2);
    } else {
        Drawing brush = kit::glossy(rectangle({-12, -150, 24, 140}, 10), palette::red);
        brush.add(kit::glossy(rectangle({-16, -16, 32, 30}, 6), palette::grey));
        brush.fill(svgPath("M-16 12Q-18 50 0 74Q18 50 16 12Z"), palette::wood);
        // A copy of the brush gets the paint, so the brush at rest stays dry. The paint is always
        // purple, which suits the one lesson that has a brush.
        Drawing wet = Drawing{brush}.fill(svgPath("M-15 40Q-12 62 0 76Q12 62 15 40Z"), palette::purple);
        // The brush's area has an extent but nothing to see, as the paint shows on the tip itself.
        // It lies around the tip, where the can's lies under the spout.
        clip.place(rub::area, Drawing{}.frame({-45, 30, 90, 80}));
        clip.place(brush.rotated(20)).onFrame(1);
        clip.place(wet.rotated(30)).onFrame(2);
    }
    // Both frames are stops, so the tool stays in one pose until it is sent to the other.
    return clip.stop(1).stop(2);
}

/// A flower that grows out of its pot, opens and smiles.
ClipBuilder growingFlower(int k)
{
    // Gives colours 1, 4 and 7, the same as growIcon uses, so the flowers on the icon match those
    // in the game.
    const Colour petals = palette::bright(k * 3 + 1);
    ClipBuilder clip;
    // An empty drawing with an extent of 160 by 330, there from frame 1, when the stem, leaf and
    // bloom are still scaled to almost nothing.
    clip.place(Drawing{}.frame({-80, -300, 160, 330}));
    clip.place(Drawing{}.stroke(line({{0, 0}, {0, -170}}), kit::leafGreen, 12))
        .scaled(1, 0.05)
        .key(20, Ease::QuadOut)
        .scaled(1);
    // The scale of 0 is keyed again on frame 8 to hold the leaf back until the stem has grown some
    // way; with the last key alone it would grow from frame 1. The bloom waits until frame 18 in
    // the same way and is open on 25, the speaking frame.
    clip.place(kit::leaf().scaled(0.5).rotated(60).moved(8, -80))
        .scaled(0)
        .key(8)
        .scaled(0)
        .key(16, Ease::BackOut)
        .scaled(1);
    const Drawing bloom = (k == 1 ? kit::tulip(petals) : kit::flower(petals)).scaled(1.9);
    clip.place(bloom).at(0, -185).scaled(0).key(18).scaled(0).key(speaking, Ease::BackOut).scaled(1);
    // The pot comes after the stem so that it covers its foot.
    clip.place(kit::glossy(polygon({{-62, -10}, {62, -10}, {48, 70}, {-48, 70}}, 8), palette::orange));
    clip.lasts(growth);
    return clip;
}

/// A grey picture that takes its colours, with a sparkle as it is done.
ClipBuilder paintedPicture(std::string_view word)
{
    ClipBuilder clip;
    clip.place(silhouette(picture(word, 190), palette::lighter(palette::grey, 0.3))).key(speaking).alpha(0);
    // The colours stay out until frame 5 and are full on 25, while the grey fades from the start
    // and is gone on the same frame.
    clip.place(picture(word, 190)).alpha(0).key(speaking - 20).alpha(0).key(speaking).alpha(1);
    clip.place(kit::twinkles({-110, -110, 220, 220}, 5)).from(speaking);
    clip.lasts(growth);
    return clip;
}

Drawing growIcon(const Lesson& lesson)
{
    Drawing motif;
    for (int k = 0; k < 3; ++k)
        motif.add(lesson.tool == Tool::WateringCan
                      ? kit::flower(palette::bright(k * 3 + 1)).scaled(1.8).moved(-110 + k * 110, 30)
                      : picture(lesson.pictures[k], 120).moved(-110 + k * 110, 40));
    motif.add(kit::glossy(rectangle({-40, -150, 80, 60}, 20), palette::teal));
    return kit::icon(motif, palette::lighter(palette::bright(lesson.word[0]), 0.3));
}

} // namespace

Pack dragToPlayActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char letter = lesson.word[0];
    Pack pack{"Phonics", fmt::format("grow{}", char(letter - 'a' + 'A'))};
    pack.title = lesson.tool == Tool::WateringCan ? "Grow the Flowers" : "Paint the Pictures";

    ClipBuilder bg;
    bg.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    bg.place(kit::scenery(lesson.place)).at(middle);
    // A flower's origin is the foot of its stem and it grows upwards, but a picture reaches as far
    // below its origin as above, so flowers are placed 110 units lower.
    const double groundY = middle.y + (lesson.tool == Tool::WateringCan ? 200 : 90);
    for (int k = 0; k < 3; ++k) {
        const std::string_view word = lesson.pictures[k];
        // The driver steps it on from frame 1 itself.
        ClipBuilder target = lesson.tool == Tool::WateringCan ? growingFlower(k) : paintedPicture(word);
        // The label ends in the same word under which the voice is added below; the two have to
        // stay alike.
        target.label(speaking, "PS_" + std::string{word});
        bg.place(contract::numbered(rub::target, k + 1), target).at(middle.x + targetsFrom + k * spacing, groundY);
        pack.voice(word, word);
    }
    bg.place(rub::tool, tool(lesson.tool)).at(toolHome);
    // The hand leads from the tool to the first target, 60 units above its origin.
    bg.place(rub::hint, kit::draggingHand(toolHome, {middle.x + targetsFrom, groundY - 60})).passThrough();
    pack.movie().place(rub::picture, bg);
    pack.promise(rub::promises(false, 3));
    kit::placeEndScreen(pack.movie());

    pack.voice(lesson.word, lesson.word);
    // The text depends on the tool alone, "water them all" or "paint them all". It ends the name
    // of the sound and is also handed to the activity.
    const std::string instruction = fmt::format("{} them all", lesson.tool == Tool::WateringCan ? "water" : "paint");
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction(lesson.tool == Tool::WateringCan
                                            ? "Take the watering can, and water the pots until the flowers grow!"
                                            : "Take the brush, and paint each picture until it shows its colours!"));
    pack.item(fmt::format("{}_grow", lesson.word), growIcon(lesson))
        .letter(letter - 'a' + 1)
        .activity(rub::stepping, 3, {std::string{lesson.word}}, instruction);
    return pack;
}

} // namespace zunto::content
