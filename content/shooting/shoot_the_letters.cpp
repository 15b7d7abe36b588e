#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/shooting/archery_art.h"
#include "games/kit/words/letters.h"
#include "games/shooting/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::archery::letters;

/// Six layouts, each with its `victory`, which bursts from its second frame and carries the labels of its two
/// sounds.
Art labelledConfetti()
{
    ClipBuilder confetti;
    for (int layout = 1; layout <= confettiLayouts; ++layout) {
        ClipBuilder victory;
        victory.place(confettiShower(layout)).from(2);
        victory.label(2, "stop1").label(30, "stop2").stop(1);
        confetti.place("victory", victory).onFrame(layout);
        confetti.stop(layout);
    }
    return confetti;
}

/// The archer aiming at the letter's bubble, with another letter's below it, so that the game is told from the fish's
/// bubbles of the same letter.
Drawing letterIcon(std::string_view letter, std::string_view other)
{
    const auto bubble = [](std::string_view shown, double radius) {
        Drawing face = Drawing{}.fill(circle({}, radius), radial(white.withAlpha(0.2), sky.withAlpha(0.5)));
        return face.stroke(circle({}, radius), white, 5)
            .add(letteringIn(Rect::centred({}, radius * 1.45, radius * 1.3), shown, radius * 1.1, ink));
    };
    Drawing motif = archer({.bowFrames = 1, .drawnByHand = false}).still().fitted({-160, -70, 150, 190});
    motif.add(bubble(letter, 70).moved(75, -45)).add(bubble(other, 50).moved(112, 95));
    return kit::icon(motif, Scenery::Forest);
}

} // namespace

Pack shootTheLetters()
{
    Pack pack{key};
    pack.title = "Shoot the Letters";
    MovieBuilder& movie = pack.movie();
    // From the top slot down, the bubbles whose fixed shots go highest to lowest.
    placeRange(movie, Scenery::Forest, {1, 3, 2}, 96, {.bowFrames = release + 8, .drawnByHand = false});
    movie.place(shooting::archery::letters::dimmer, kit::dimmer()).hidden();
    movie.place(shooting::archery::letters::confetti, labelledConfetti()).hidden().passThrough();
    pack.promise(promises());

    pack.music(music, "carousel");
    pack.sound(instruction, Sound::instruction("Shoot the letter!"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter.front()));
        pack.item(number, letterIcon(letter, alphabetLetters[std::size_t(number) % alphabetLetters.size()]));
        ++number;
    }
    return pack;
}

} // namespace zunto::content
