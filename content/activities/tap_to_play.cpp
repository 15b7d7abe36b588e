/*
 * Builds the pack for a phonics lesson in which three pictures that begin with the letter play
 * when tapped, among two decoys that only speak. A row of `lessons` supplies the letter, the words
 * and the scenery, and `tapToPlayActivity` turns it into one content clip. `playing` and `still`
 * make the two kinds of picture, both resting on frame 1. A lesson with `producer` set also gets a
 * chest, a shell to tap and a closing banner. The sounds are registered beside the pictures that
 * need them, under names built from the same words and letters.
 */
#include "content/activities/letter_sign.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/spelled.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

#include <array>

namespace zunto::content {
namespace {

namespace play = activities::play;
using enum kit::Scenery;

constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};

/// The pictures say their words; the decoys, whose words begin otherwise, say their own letters.
struct Lesson {
    // Lower case, since the capital and the alphabet number are both worked out from its distance
    // to 'a'.
    char letter;
    std::string_view word;
    kit::Scenery place;
    // The first is also the picture in the icon and the one that the hand points at.
    std::array<std::string_view, 3> rights;
    std::array<std::pair<char, std::string_view>, 2> decoys;
    // Whether the lesson has the parts named `producer`, `target` and `finished`.
    bool producer;
};

const Lesson lessons[] = {
    {'a', "ant", Garden, {"ant", "apple", "alligator"}, {{{'b', "bee"}, {'c', "cat"}}}, false},
    {'o', "octopus", SeaBed, {"octopus", "oyster", "orca"}, {{{'c', "crab"}, {'f', "fish"}}}, true},
};

constexpr int playFrames = 30;
constexpr int speaks = 14; ///< Where the picture says its letter again.
// Offsets from `middle`, handed out in order: the first three to the rights, the last two to the
// decoys. There are just enough for the five pictures, so one more picture needs one more spot.
constexpr Point spots[] = {{-320, 120}, {-110, 60}, {100, 120}, {300, 50}, {-20, 210}};

/// Rests on frame 1, hops and turns, says its letter half way, and rests again on the frame before its last.
ClipBuilder playing(std::string_view word, char letter)
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, 170, 170));
    // The hop peaks on frame 6 and lands, squashed, on 12, where the star burst starts. The turn
    // is over by 26, so the picture stands still for the last frames before the clip ends at 30.
    clip.place(picture(word, 150))
        .key(6, Ease::QuadOut)
        .at(0, -70)
        .rotated(-10)
        .key(12, Ease::QuadIn)
        .at(0, 0)
        .scaled(1.15, 0.85)
        .rotated(0)
        .key(18, Ease::BackOut)
        .scaled(1)
        .key(22)
        .rotated(10)
        .key(26)
        .rotated(0);
    clip.place(kit::once(kit::starBurst())).from(12).passThrough();
    // The label ends in the lesson's letter, which is also the name that `tapToPlayActivity` gives
    // the letter's sound. It comes two frames after the landing.
    clip.label(speaks, fmt::format("PS_{}", letter));
    return clip.lasts(playFrames).stop(1);
}

/// A decoy never plays: it only speaks.
ClipBuilder still(std::string_view word)
{
    ClipBuilder clip;
    clip.place(kit::wobbling(picture(word, 140), 4));
    return clip.lasts(2).stop(1);
}

/// A chest that opens and shuts, while the next may be tapped.
Art chest()
{
    Drawing box = kit::glossy(rectangle({-80, -70, 160, 80}, 12), palette::brown);
    box.add(kit::glossy(rectangle({-14, -60, 28, 30}, 6), palette::yellow));
    ClipBuilder clip;
    clip.place(Drawing{}.fill(ellipse({0, -70}, 70, 14), palette::yellow.withAlpha(0.8)));
    // The lid rises by frame 8, and the empty key on 16 holds it open until then; by 24 it is
    // shut, back at its first place and angle. It lies between the yellow glow and the box, so the
    // box covers its lower edge.
    clip.place(kit::glossy(rectangle({-80, -30, 160, 34}, 14), palette::darker(palette::brown, 0.1)))
        .at(0, -70)
        .key(8, Ease::BackOut)
        .rotated(-35)
        .at(-30, -95)
        .key(16)
        .key(24, Ease::QuadIn)
        .rotated(0)
        .at(0, -70);
    clip.place(box);
    return clip;
}

Drawing playIcon(const Lesson& lesson)
{
    Drawing motif = picture(lesson.rights[0], 200).moved(-40, 10);
    motif.add(kit::glossy(star({}, 40, 18), palette::yellow).moved(90, -80));
    // The letter's character code serves as the colour number, 97 for 'a' and 111 for 'o', so the
    // lessons need no colour of their own.
    return kit::icon(motif, palette::lighter(palette::bright(lesson.letter), 0.3));
}

} // namespace

Pack tapToPlayActivity(int lessonNumber)
{
    // Lessons are counted from 1, and the number is not checked: it has to be 1 or 2 with the two
    // rows above.
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char capital = char(lesson.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("play{}", capital)};
    pack.title = fmt::format("Tap and Play {}", capital);

    ClipBuilder content;
    content.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    content.place(kit::scenery(lesson.place).add(letterSign(lesson.letter).moved(0, -220))).at(middle);
    // Runs on through both loops, so the decoys start at `spots[3]`, where the rights left off.
    int spot = 0;
    for (int k = 0; k < 3; ++k) {
        content.place(play::pictureNamed(lesson.rights[k], k + 1), playing(lesson.rights[k], lesson.letter))
            .at(middle + spots[spot++]);
        pack.voice(lesson.rights[k], lesson.rights[k]);
    }
    for (const auto& [letter, word] : lesson.decoys) {
        content.place(play::decoyNamed(letter), still(word)).at(middle + spots[spot++]);
        // The braces make a string of the one character, so the decoy 'b' has its sound under the
        // name "b".
        pack.sound(std::string{letter}, Sound::letterSound(letter));
    }
    pack.sound(std::string{lesson.letter}, Sound::letterSound(lesson.letter));
    // Beside the first right picture: (-320, 120) + (30, 60) puts the hand at (-290, 180) from the
    // middle.
    content.place(play::hint, kit::tappingHand()).at(middle + spots[0] + Point{30, 60}).passThrough();
    if (lesson.producer) {
        content.place(play::producer, chest()).at(middle + Point{330, 230});
        content.place(play::target, kit::once(kit::spinning(picture("shell", 90), 24))).at(middle + Point{-190, 255});
        Drawing banner = kit::banner({420, 110}, palette::teal);
        // The box for the word runs from -130 to 130 and from -40 to 40, which centres it on the
        // banner and leaves a margin inside its 420 by 110.
        banner.add(kit::spelled(lesson.word, lesson.letter, {-130, -40, 260, 80}, 64));
        content.place(play::finished, kit::bouncing(banner, 16, 30)).at(middle + Point{0, -120}).passThrough();
    }
    pack.movie().place(activities::content, content);
    pack.promise({activities::content});
    kit::placeEndScreen(pack.movie());

    pack.voice(lesson.word, lesson.word);
    const std::string instruction = fmt::format("tap and play {}", lesson.letter);
    pack.commonSound(
        "zz_Games/" + instruction,
        Sound::instruction(fmt::format("Tap the pictures, and hear them: which begin with /{}/?", lesson.letter)));
    // The 3 is the number of right pictures placed above; the decoys are not counted.
    pack.item(fmt::format("{}_play", lesson.word), playIcon(lesson))
        .letter(lesson.letter - 'a' + 1)
        .activity(play::key, 3, {std::string{lesson.word}}, instruction);
    return pack;
}

} // namespace zunto::content
