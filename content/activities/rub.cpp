/*
 * Builds the scrubbing activity: a muddy picture that the child cleans with a brush. The clean
 * picture is part of the still background, and the mud lies over it as separate numbered clips, so
 * taking a spot away uncovers what is beneath. Scene, mud, finale, brush and hint are stacked in
 * that order, and flags in the lesson's row leave out the drops, the finale or the hint.
 */
#include "content/activities/scrubbing.h"
#include "content/kit/balloon.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/face.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/spelled.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace rub = activities::rub;
using enum kit::Scenery;

constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};
/// Where the tool waits, at the right of what a 4:3 screen shows and clear of the skip button.
constexpr Point toolHome = middle + Point{320, 40};

/// The picture that the child cleans, the mud spots on it and the drops that hang from it.
struct Muddy {
    char letter;
    std::string_view word;
    kit::Scenery place;
    // Adds the three hanging drops, which are not counted among the spots to clean.
    bool falls;
    bool finale;
    bool hint;
};

// Lesson number 1 is the first row; the recipe book counts three.
const Muddy muddy[] = {
    {'e', "elephant", Jungle, true, true, true},
    {'c', "car", TownRoad, false, true, true},
    {'d', "dog", Farm, true, false, false},
};

/// Where the spots lie on the picture, about its middle.
constexpr Point spots[] = {{-95, -70}, {70, -95}, {-20, 20}, {105, 55}, {-110, 85}};
// Near the lower edge of the picture, which lies 180 below its middle, so the drops seem to hang
// from it.
constexpr Point drips[] = {{-120, 150}, {10, 165}, {125, 140}};
constexpr double pictureSide = 360;
constexpr Point pictureAt = middle + Point{-130, 20};

/// The clean picture, sparkling, with its word.
Art cleanFinale(const Muddy& lesson)
{
    // This clip is placed at the middle of the scene, so the picture's position is taken relative
    // to it: (-130, 20).
    ClipBuilder clip;
    clip.place(kit::twinkles({-200, -200, 400, 400}, 10, palette::white)).at(pictureAt - middle);
    Drawing label = kit::banner({360, 100}, palette::green);
    label.add(kit::spelled(lesson.word, lesson.letter, {-110, -36, 220, 72}, 58));
    clip.place(kit::bouncing(label, 14, 36)).at(pictureAt - middle + Point{0, -235});
    return clip;
}

Drawing brushIcon(const Muddy& lesson)
{
    Drawing motif = picture(lesson.word, 230).moved(-30, 10);
    motif.add(mudSpot(1).scaled(0.8).moved(30, 40)).add(mudSpot(2).scaled(0.6).moved(-70, -30));
    return kit::icon(motif, palette::lighter(palette::bright(lesson.letter), 0.3));
}

} // namespace

Pack brushThroughActivity(int lessonNumber)
{
    const Muddy& lesson = muddy[lessonNumber - 1];
    const char capital = char(lesson.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("brush{}", capital)};
    pack.title = fmt::format("Scrub {}", capital);
    // Taken from the list of spots, so a spot added there is also drawn, promised and counted in
    // the goal.
    constexpr int targets = std::size(spots);

    ClipBuilder content;
    Drawing still = kit::scenery(lesson.place).moved(middle);
    still.add(kit::groundShadow(300).moved(pictureAt + Point{0, pictureSide / 2 - 10}));
    still.add(picture(lesson.word, pictureSide).moved(pictureAt));
    content.place(still);
    // The mud has a clip of its own because the contract's content name goes to it and not to the
    // scenery.
    ClipBuilder dirt;
    // The index also picks the form of the spot, so the five differ in shape and turn, while their
    // names count from 1.
    for (int j = 0; j < targets; ++j)
        dirt.place(contract::numbered(rub::target, j + 1), mudSpot(j)).at(pictureAt + spots[j]);
    if (lesson.falls)
        for (int j = 0; j < 3; ++j)
            dirt.place(contract::numbered(rub::fall, j + 1), mudDrop()).at(pictureAt + drips[j]);
    ClipBuilder bg;
    bg.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    bg.place(content);
    bg.place(activities::content, dirt);
    if (lesson.finale)
        bg.place(rub::finished, cleanFinale(lesson)).at(middle).passThrough();
    // Placed after the mud and the finale, so the brush is drawn over both.
    bg.place(rub::tool, scrubbingBrush()).at(toolHome);
    // The hand leads from the brush to the third spot, at (-20, 20) the nearest to the picture's
    // middle.
    if (lesson.hint)
        bg.place(rub::hint, kit::draggingHand(toolHome, pictureAt + spots[2])).passThrough();
    pack.movie().place(rub::picture, bg);
    pack.promise(rub::promises(true, targets));
    kit::placeEndScreen(pack.movie());

    const std::string scrub = "scrub scrub";
    // Kept to 400 milliseconds.
    pack.sound(scrub, Sound::effect("wipe").lasting(400ms));
    pack.voice(lesson.word, lesson.word);
    const std::string instruction = fmt::format("scrub the {}", lesson.word);
    pack.commonSound(
        "zz_Games/" + instruction,
        Sound::instruction(fmt::format("Oh no, the {} is muddy! Scrub it clean with the brush.", lesson.word)));
    pack.item(fmt::format("{}_scrub", lesson.word), brushIcon(lesson))
        .letter(lesson.letter - 'a' + 1)
        .activity(rub::brushing, targets, {scrub}, instruction);
    return pack;
}

} // namespace zunto::content
