/*
 * Assembles the balloon game's pack: a sky, a set of rising balloons for each letter, the letter's
 * sound and its icon. popTheABC() places everything under names from the game's contract and
 * leaves the balloons and the confetti hidden until they are wanted. Each balloon item holds the
 * whole balloon and its burst at the same spot, so one can replace the other without a jump.
 */
#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/splat/splat_art.h"
#include "games/kit/content_key.h"
#include "games/splat/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

/// The balloon's top, which the game lets rise from just below the screen.
constexpr double top = 102;
// Measured from the balloon's own origin, not from its top, so an item's frame is 102 + 150 = 252
// high.
constexpr double stringEnd = 150;

Drawing letterBalloon(char letter, Colour colour)
{
    Drawing balloon = kit::balloon(ellipse({0, -6}, 90, 96), colour, stringEnd);
    const Drawing shown = letteringIn(balloonFace, {&letter, 1}, 120, white);
    return balloon.add(rimmed(shown, darker(colour, 0.3), 6));
}

/// The balloon bursts into shreds, and its letter leaps out and fades.
Art letterBurst(char letter, Colour colour)
{
    ClipBuilder clip;
    clip.place(balloonBurst(colour)).frames(1, 10);
    clip.place(rimmed(lettering({&letter, 1}, 120, white).centred(), darker(colour, 0.3), 6))
        .frames(1, 15)
        .at(0, -8)
        .scaled(0.9)
        .key(6, Ease::BackOut)
        .scaled(1.3)
        .at(0, -30)
        .key(15)
        .alpha(0);
    // The letter's last frame is 15, so the clip ends on an empty frame 16 and leaves nothing
    // behind.
    return clip.lasts(16);
}

/// Its origin is the balloon's top, so that it sets off out of sight below the screen.
Art risingBalloon(char letter, int k)
{
    // The copy number shifts the colour index: 'A' is 65, so its first two copies ask for
    // bright(66) and bright(67).
    const Colour colour = bright(letter + k);
    ClipBuilder item;
    item.frame({-92, 0, 184, top + stringEnd});
    item.place(splat::balloons::whole, wobbling(letterBalloon(letter, colour), 4, 44 + 4 * k)).at(0, top);
    item.place(splat::balloons::burst, letterBurst(letter, colour)).at(0, top).hidden().stopped();
    return item;
}

} // namespace

Pack popTheABC()
{
    using namespace splat;
    Pack pack{balloons::key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(Scenery::Sky));
    // An empty picture still puts the name in the movie.
    scene.place(back, Art{}).hidden();
    placeLetterCovers(scene);

    for (int number = 1; number <= ContentKey::letters; ++number) {
        const char letter = char('A' + number - 1);
        for (int k = 1; k <= letters::ofEachLetter; ++k)
            scene.place(contract::numbered(letters::copiesOf(letter), k), risingBalloon(letter, k)).hidden();
        pack.sound(letters::voiceOf(letter), Sound::letterName(letter));
        pack.item(number, icon(letterBalloon(letter, bright(number)).scaled(0.6).moved(0, -20), Scenery::Sky));
    }
    // Placed last, so that it falls in front of the balloons.
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(balloons::promises());

    pack.music(balloons::music, "playful");
    pack.sound(balloons::instruction, Sound::instruction("Pop the balloons!"));
    return pack;
}

} // namespace zunto::content
