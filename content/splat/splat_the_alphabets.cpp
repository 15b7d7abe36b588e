/*
 * Builds the pack in which capital letters with faces are splatted. letterBody() draws the plain
 * capital, which serves both the icon and, with a face and a wobble, the falling copies.
 * splatTheAlphabets() walks the letters once, giving each its copies, sound and icon in a single
 * colour, and places the shared covers first so that the letters lie in front.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/splat/splat_art.h"
#include "games/kit/content_key.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

constexpr double letterSize = 260;

/// A fat capital of the reading font in its blot's colour, rimmed in white to stand clear of the blots, with a face.
Drawing letterBody(char letter, Colour colour)
{
    const Drawing glyph = lettering({&letter, 1}, letterSize, painted(lighter(colour, 0.08))).centred();
    // The inner rim is a darker line of 5, and the white one of 14 goes round the outside of both.
    return rimmed(rimmed(glyph, darker(colour, 0.25), 5), white, 14);
}

Art fallingLetter(char letter, Colour colour, int k)
{
    constexpr std::array moods{Mood::Happy, Mood::Laughing, Mood::Surprised, Mood::Happy, Mood::Singing};
    const Drawing body = letterBody(letter, colour);
    const Rect box = body.bounds();
    const double faceWidth = box.height * 0.5;
    ClipBuilder item;
    item.frame(box).passThrough();
    // Copies count from 1, so the first gets moods[1], Laughing, and the fifth wraps round to
    // Happy. The wobble's last value also grows with k, 44 and then 48, which keeps the copies
    // from moving alike.
    item.place(wobbling(withFace(body, box.centre(), faceWidth, moods[k % moods.size()], k), 6, 40 + 4 * k));
    return item;
}

} // namespace

Pack splatTheAlphabets()
{
    using namespace splat;
    Pack pack{letters::key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(Scenery::Meadow));
    placeLetterCovers(scene);

    for (int number = 1; number <= ContentKey::letters; ++number) {
        const char letter = char('A' + number - 1);
        // The tints are in alphabetical order and need an entry for each letter.
        const Colour colour = letterSplatTints[std::size_t(number - 1)];
        for (int k = 1; k <= letters::ofEachLetter; ++k)
            scene.place(contract::numbered(letters::copiesOf(letter), k), fallingLetter(letter, colour, k)).hidden();
        pack.sound(letters::voiceOf(letter), Sound::letterName(letter));
        pack.item(number, splatIcon(letterBody(letter, colour).scaled(0.7), lighter(colour, 0.35), letter % 5));
    }
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(letters::promises());

    pack.music(letters::music, "playful");
    pack.sound(letters::instruction, Sound::instruction("Splat the letter!"));
    return pack;
}

} // namespace zunto::content
