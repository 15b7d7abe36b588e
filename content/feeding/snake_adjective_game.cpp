/*
 * Draws and assembles a game in which a snake is fed berries that carry words. Small functions
 * make the clips for the head, body rings, berries, board and score, and the last function places
 * them under the names the game's contract gives. Placing order is stacking order, so the
 * background goes first and the confetti last. Parts that are not needed at the start are hidden
 * or parked far off the screen.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

using namespace feeding::snake;
using namespace kit;
using namespace palette;

const Colour scales = Colour::rgb(0x4FB548);
const Colour belly = Colour::rgb(0xF4E27A);

/// Looking down the screen, its snout at the bottom: at rest, with its cheeks full, and hurt.
Drawing headDrawing(HeadLook look)
{
    Drawing drawn;
    if (look == Resting) {
        const Colour tongue = Colour::rgb(0xE5475B);
        // The tongue is drawn before the head, which covers its root: the head's ellipse ends at y
        // = 84, so of the stroke from 70 to 100 just the lower part and the fork show.
        drawn.stroke(line({{0, 70}, {0, 100}}), tongue, 8);
        drawn.stroke(line({{0, 98}, {-10, 114}}), tongue, 6).stroke(line({{0, 98}, {10, 114}}), tongue, 6);
    }
    const double cheeks = look == Swallowing ? 80 : 66;
    drawn.add(shaded(ellipse({0, 8}, cheeks, 76), scales));
    drawn.fill(ellipse({0, 36}, 36, 26), lighter(scales, 0.25));
    // Both halves of the face come from one body of code, with side mirroring the x of the nostril
    // and the eye.
    for (const double side : {-1.0, 1.0}) {
        drawn.fill(circle({side * 12, 52}, 4), darker(scales, 0.5));
        const Point eye{side * 30, -12};
        if (look == Hurt) {
            drawn.stroke(line({eye + Point{-12, -12}, eye + Point{12, 12}}), ink, 7);
            drawn.stroke(line({eye + Point{-12, 12}, eye + Point{12, -12}}), ink, 7);
            // A hurt eye is a cross alone, so the eyeball, pupil and glint below are skipped.
            continue;
        }
        drawn.fill(circle(eye, 19), white, darker(scales, 0.3), 3);
        // Set 7 below the eye's centre, so that the snake looks towards its snout; the pupil
        // shrinks as it swallows.
        drawn.fill(circle(eye + Point{0, 7}, look == Swallowing ? 6 : 10), ink);
        drawn.fill(circle(eye + Point{-3, 3}, 3), white);
    }
    if (look == Swallowing)
        drawn.fill(ellipse({0, 62}, 16, 7), darker(scales, 0.4));
    return drawn;
}

Art headClip()
{
    // The order fixes the frame numbers: 1 at rest, 2 swallowing, 3 hurt.
    return oneToAFrame({headDrawing(Resting), headDrawing(Swallowing), headDrawing(Hurt)}).stop();
}

/// Two kinds of ring, which the body takes by turns.
Art segmentClip()
{
    std::vector<Art> rings;
    // The rings differ just in the colour of the spot, one colour to a frame.
    for (const Colour spot : {belly, Colour::rgb(0xF7A23B)}) {
        Drawing ring;
        ring.add(shaded(circle({}, 50), scales));
        ring.fill(circle({0, 0}, 24), spot);
        ring.fill(circle({-14, -16}, 9), lighter(scales, 0.35));
        rings.emplace_back(ring);
    }
    return oneToAFrame(rings).stop();
}

/// A round berry in one of four colours, a frame each, as high as it is wide, with its word over every frame.
Art fruitClip()
{
    ClipBuilder clip;
    int frame = 1;
    for (const Colour colour : {red, purple, orange, sky}) {
        Drawing berry;
        berry.add(glossy(circle({0, 6}, 92), colour));
        berry.fill(ellipse({-10, -88}, 26, 12, -20), Colour::rgb(0x3E9A3A));
        berry.fill(ellipse({0, 16}, 78, 40), lighter(colour, 0.75));
        clip.place(berry).onFrame(frame);
        // Each frame gets its own stop, so the clip stays on the colour it is sent to. The counter
        // moves on only after the berry and its stop have used the same number.
        clip.stop(frame++);
    }
    // Placed once and last, centred on the berry's pale patch at {0, 16}, so a change of colour
    // leaves the word where it is.
    clip.place(fruitText, textField(Rect::centred({0, 16}, 160, 70), 40, ink));
    return clip;
}

Art boardClip()
{
    ClipBuilder clip;
    // It hangs from its origin, which the game puts at the top of the screen.
    clip.place(banner({760, 130}, green)).at(0, 70);
    clip.place(lettering("Feed the snake the adjectives!", 46, ink)).centredAt({0, 64});
    return clip;
}

Art scoreClip()
{
    ClipBuilder clip;
    clip.place(scoreText, textField(Rect::centred({}, 300, 60), 36, ink));
    return clip;
}

Drawing icon()
{
    Drawing tile = iconFrame(Scenery::Jungle);
    // Runs from the tail to the neck, so that each ring overlaps the one behind it. Ring 4 lies at
    // {28, 30} and ring 1 at {-38, 20}; odd rings sit 10 higher, which makes the body wave. The
    // head then covers the front.
    for (int k = 4; k >= 1; --k)
        tile.add(shaded(circle({-60 + k * 22.0, 30 - (k % 2) * 10.0}, 16), scales));
    tile.add(headDrawing(Resting).fitted(Rect::centred({-50, 20}, 60, 60)));
    tile.add(glossy(circle({50, -30}, 30), red)).add(letteringIn(Rect::centred({50, -28}, 56, 28), "big", 22, ink));
    return tile;
}

} // namespace

Pack snakeAdjectiveGame()
{
    Pack pack{key};
    pack.title = "Feed the Snake";
    MovieBuilder& movie = pack.movie();
    movie.place(background, scenery(Scenery::Jungle));
    // An empty drawing keeps the name present in the movie with nothing to show.
    movie.place(lives, oneToAFrame({Drawing{}}).stop()).hidden();
    movie.place(score, scoreClip()).hidden();
    for (const char* unused : unusedBoards)
        movie.place(unused, signboard({400, 200})).hidden();
    // Berries and rings wait at -2000, outside the view, rather than hidden.
    for (int k = 1; k <= fruits; ++k)
        movie.place(contract::numbered(fruit, k), fruitClip()).at(-2000, -2000).passThrough();
    // Counts down so that ring 1 is placed last and lies over the rings after it, with the head
    // above them all.
    for (int k = segments; k >= 1; --k)
        movie.place(contract::numbered(segment, k), segmentClip()).at(-2000, -2000).passThrough();
    movie.place(head, headClip()).passThrough();
    movie.place(feeding::snake::sparkle, starBurst()).scaled(0.6).hidden().stopped().passThrough();
    movie.place(board, boardClip()).passThrough();
    movie.place(tutorial, draggingHand({-120, 60}, {120, -40})).hidden().passThrough();
    // The name is qualified because kit has a dimmer too, and with both namespaces in use the bare
    // name would be ambiguous. The confetti below is the same case.
    movie.place(feeding::snake::dimmer, kit::dimmer()).hidden();
    movie.place(feeding::snake::confetti, kit::confetti()).hidden().passThrough();
    pack.promise(promises());

    pack.music(music, "tiptoe");
    pack.sound(instruction, Sound::instruction("Feed the snake the adjectives!"));
    pack.sound(pop, Sound::effect("pop"));
    for (const std::string_view word : adjectiveWordList)
        pack.voice(fmt::format("{}_Voxa", word), word);
    for (const std::string_view praise : packPraiseWords)
        pack.sound(praise, Sound::praise(praise));
    pack.item(icon());
    return pack;
}

} // namespace zunto::content
