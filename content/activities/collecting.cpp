/*
 * Makes the pieces that the collecting activities build on: a clipped scene, loose pictures in
 * bubbles, their names and voices, a burst and a letter tile. placePictures and pictureName
 * together settle how a lesson's five pictures are numbered, and a basket that holds copies must
 * follow the same numbering.
 */
#include "content/activities/collecting.h"

#include "content/kit/balloon.h"
#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/spelled.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

namespace zunto::content::collecting {

ClipBuilder sceneClip(kit::Scenery place)
{
    ClipBuilder content;
    content.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    // Scenery is drawn around its own centre, while this clip starts at its top left corner.
    content.place(kit::scenery(place)).at(middle);
    return content;
}

std::string pictureName(std::string_view word, int number, bool decoy)
{
    return fmt::format("{}_{}{}", word, decoy ? zunto::activities::one_to_one::decoy : zunto::activities::picture,
                       number);
}

Drawing adrift(std::string_view word)
{
    // This pale disc lies under the bubble and the picture, and hides some of the scenery behind
    // them.
    Drawing bubble =
        Drawing{}.fill(circle({}, 78), radial(palette::white.withAlpha(0.92), palette::white.withAlpha(0.6)));
    return bubble.add(kit::bubble()).add(picture(word, 110));
}

Art loosePicture(std::string_view word, int beat)
{
    ClipBuilder clip;
    // The beat varies the floating, so that pictures side by side do not bob as one.
    clip.state("", kit::floating(adrift(word), 8, 60 + 9 * beat));
    clip.state("", bordered(picture(word, 146), 6).rotated(-8));
    return clip;
}

std::string letterWords(Pack& pack, char letter, std::span<const std::string_view> words,
                        std::span<const std::string_view> decoys)
{
    for (const auto& list : {words, decoys})
        for (const std::string_view word : list)
            pack.voice(word, word);
    const std::string name = fmt::format("{}Words", letter);
    std::string names;
    // Three words become "ant, apple and avocado". The first is tested before the last, so a
    // single word gets no "and" in front.
    for (std::size_t k = 0; k < words.size(); ++k)
        names += fmt::format("{}{}", k == 0 ? "" : k + 1 == words.size() ? " and " : ", ", words[k]);
    // Needs at least one word, as it writes to the first character.
    names[0] = char(std::toupper(names[0]));
    const char capital = char(std::toupper(letter));
    pack.sound(name, Sound::praise(letter == 'x' ? fmt::format("{}. They all end with X!", names)
                                                 : fmt::format("{}. They all begin with {}!", names, capital)));
    return name;
}

void placePictures(ClipBuilder& scene, const LetterLesson& lesson, std::span<const Point, 5> spots)
{
    // k counts places, while word and decoy each move on only when used: words land on 0, 2 and 4,
    // which are numbers 1, 3 and 5, as numberOfWord has it.
    for (int k = 0, word = 0, decoy = 0; k < 5; ++k) {
        const std::string_view shown = decoyAt[k] ? lesson.decoys[decoy++] : lesson.words[word++];
        scene.place(pictureName(shown, k + 1, decoyAt[k]), loosePicture(shown, k)).at(middle + spots[k]);
    }
}

Art rootBurst()
{
    ClipBuilder clip;
    // The box is set by hand, because the stars come only on frame 2 and frame 1 is bare.
    clip.frame({-150, -150, 300, 300});
    clip.place(kit::starBurst()).from(2);
    return clip.lasts(17);
}

Drawing letterTile(char letter, Colour colour, double side)
{
    // Works for a to z in small letters only, as the capital is found by its distance from a.
    const std::string pair{char(letter - 'a' + 'A'), letter};
    return kit::tile({side, side * 0.8}, colour)
        .add(letteringIn(Rect::centred({0, -side * 0.04}, side * 0.8, side * 0.6), pair, side * 0.42, palette::ink));
}

} // namespace zunto::content::collecting
