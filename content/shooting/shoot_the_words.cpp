/*
 * Makes the pack of an archery game played with sight words. placeRange sets up the shooting range
 * in the movie, a score card is laid over it, and then come the sounds, a voice for each word of
 * the list, and the icon.
 */
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/shooting/archery_art.h"
#include "games/kit/words/sight_words.h"
#include "games/shooting/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::archery::words;

Drawing archeryIcon(std::string_view word)
{
    Drawing tile = iconFrame(Scenery::Meadow);
    Drawing bubbleFace = Drawing{}.fill(circle({}, 62), radial(white.withAlpha(0.2), sky.withAlpha(0.5)));
    // The corners of the 100 by 60 word box lie 58.3 from the centre, and the inner edge of the
    // ring at 62 - 2.5 = 59.5, so even a word that fills the box stays inside the bubble.
    bubbleFace.stroke(circle({}, 62), white, 5).add(letteringIn(Rect::centred({}, 100, 60), word, 44, ink));
    tile.add(bubbleFace.moved(34, -20));
    return tile;
}

} // namespace

Pack shootTheWords()
{
    Pack pack{shooting::archery::words::pack, key};
    pack.title = "Shoot the Words";
    MovieBuilder& movie = pack.movie();
    placeRange(movie, Scenery::Meadow, {1, 2, 3}, 54,
               {.bowFrames = shooting::archery::drawFrames, .drawnByHand = true});
    ClipBuilder scoreLine;
    scoreLine.place(card({210, 60}, orange));
    scoreLine.place(scoreText, textField(Rect::centred({0, -2}, 190, 44), 32, ink, "Score : 0"));
    // Placed after the range, the score lies on top of it; passThrough lets a touch on the card
    // reach what is behind.
    movie.place(score, scoreLine).at(115, 180).passThrough();
    pack.promise(promises());

    pack.music(music, "skipping");
    pack.sound(instruction, Sound::instruction("Shoot the word!"));
    for (const std::string_view word : sightWordList1)
        pack.voice(word, word);
    pack.sound(pop, Sound::effect("pop").pitched(4)); // As the balloons of the same pack have it.
    pack.sound(rightSound, Sound::effect("right"));
    pack.sound(wrongSound, Sound::effect("uh-oh"));
    pack.sound(successSound, Sound::effect("burst"));
    pack.sound(win, Sound::effect("cheer"));
    pack.item(archeryIcon("the"));
    return pack;
}

} // namespace zunto::content
