/*
 * Builds the pack of a shooting game with five cannons, one to a vowel, a set of letter boxes and
 * a cloud of pictured words. Helper functions draw the parts, and shootTheVowels places them in
 * one movie under the names of the game's contract, then adds sounds and icons. The order of the
 * place calls is the stacking order, back to front. What the game moves or shows later waits at
 * rest: clips stop on frames to be chosen, boxes stand off the scene, and the hand, stars and end
 * picture start hidden.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/kit/words/word_list.h"
#include "games/shooting/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::vowels;

// Matched by index to cannons in cannonRow, so a sixth cannon needs a sixth colour here, or the
// loop reads past the end.
constexpr std::array<Colour, 5> cannonColours{red, orange, green, blue, purple};
/// A box is a tall frame, so that five stand in a row on a 4:3 screen, with its tile in its upper part.
constexpr Rect boxFrame = Rect::centred({}, 228, 440);
// From y = -198 to 6 in a frame that runs from -220 to 220, which leaves 12 free at either side
// and 22 above.
constexpr Rect tileBox = Rect::centred({0, -96}, 204, 204);

Art letterBox()
{
    ClipBuilder clip;
    clip.frame(boxFrame);
    clip.place(tile({tileBox.width, tileBox.height}, cream).moved(tileBox.centre().x, tileBox.centre().y)).onFrame(1);
    Drawing lit = glow(150, yellow.withAlpha(0.7)).moved(tileBox.centre().x, tileBox.centre().y);
    lit.add(tile({tileBox.width, tileBox.height}, yellow).moved(tileBox.centre().x, tileBox.centre().y));
    clip.place(lit).onFrame(2);
    // The field is tied to no frame, so one and the same text shows on the cream tile of frame 1
    // and on the lit tile of frame 2.
    clip.place(boxText, textField(tileBox.grown(-14), 150, ink));
    return clip.stop(1).stop(2);
}

/// Upright, pointing its mouth up; it turns about its breech, which is the origin.
Art cannon(std::string_view vowel, Colour colour)
{
    const Path barrel = svgPath("M-58 30L-50-118Q0-130 50-118L58 30Q0 46-58 30Z");
    Drawing body;
    body.add(shaded(barrel, colour)).fill(rectangle({-62, -138, 124, 30}, 12), darker(colour, 0.2));
    body.add(shaded(circle({0, 40}, 64), darker(colour, 0.25)));
    ClipBuilder letter;
    letter.place(Drawing{}.fill(circle({}, 48), cream).stroke(circle({}, 48), darker(colour, 0.3), 5));
    letter.place(lettering(std::string{vowel}, 72, ink));
    ClipBuilder blast;
    ClipBuilder glint;
    glint.place(starBurst()).scaled(0.8);
    blast.place(puff(white)).at(0, -160).scaled(0.9);
    blast.place(spark, glint.lasts(16).stop(16)).at(0, -160);
    // The vowel is placed last, so the blast can cover the barrel but not the letter. Only frame 2
    // has the blast, at y = -160, just past the muzzle ring that ends at -138.
    ClipBuilder clip;
    clip.place(body);
    clip.place(action, blast.lasts(14).stop(1)).onFrame(2);
    clip.place(vowelText, letter).at(0, -50);
    return clip.stop(1).stop(2);
}

Art cannonRow()
{
    ClipBuilder row;
    // Five cannons come to x = -400, -200, 0, 200 and 400, centred on the row's origin. The cast
    // comes before the subtraction because i is unsigned, and 0 - 2 would wrap round.
    for (std::size_t i = 0; i < cannons.size(); ++i)
        row.place(cannons[i], cannon(cannons[i], cannonColours[i])).at((double(i) - 2) * 200, 0);
    return row;
}

Art wordCloud()
{
    ClipBuilder clip;
    clip.place(kit::cloud(2).fitted(Rect::centred({}, 440, 300)));
    // Each state has the word itself as its name. The voices in shootTheVowels run through the
    // same two lists, so a list added here must be added there too.
    for (const auto& words : {WordList{levelOneWords}, WordList{levelThreeWords}})
        for (const std::string_view word : words)
            clip.state(std::string{word}, picture(word, 200)).at(0, 10);
    return clip;
}

/// As high as the scene, which the game scales it by.
Art groundBand()
{
    Drawing band;
    band.fill(rectangle({-wideScene / 2, 150, wideScene, 180}), linear(Colour::rgb(0x8BD666), Colour::rgb(0x5AAE45)));
    for (int i = 0; i < 20; ++i)
        band.add(grassTuft().scaled(1.6).moved(-wideScene / 2 + 40 + i * 78.0, 152));
    ClipBuilder clip;
    clip.frame(sceneBox());
    clip.place(band);
    return clip;
}

/// Tufts along the foot of the screen that shiver at each shot.
Art shiveringGrass()
{
    Drawing tufts;
    for (int i = 0; i < 24; ++i)
        tufts.add(grassTuft(darker(leafGreen, 0.1)).scaled(2.2).moved(-wideScene / 2 + 30 + i * 66.0, 318));
    ClipBuilder clip;
    clip.frame(sceneBox());
    // Down 6, up 4 and back to 0 by frame 9, so that the return to the rest on frame 1 shows no
    // jump.
    clip.place(tufts).key(3).moved(0, 6).key(6).moved(0, -4).key(9).moved(0, 0);
    return clip.lasts(10).stop(1);
}

Art starShower()
{
    ClipBuilder clip;
    clip.place(twinkles(Rect::centred({}, 1100, 560), 12, yellow));
    clip.place(starBurst()).scaled(3);
    return clip.lasts(30).stop(30);
}

Art endPicture()
{
    ClipBuilder clip;
    // Each frame has a shower of its own, but both bear the same name, so the confetti is found in
    // the same way whichever frame is up.
    for (int frame = 1; frame <= 2; ++frame) {
        ClipBuilder shower;
        shower.place(finale(wellDone(), frame == 1 ? 2 : 5));
        clip.place(shooting::vowels::confetti, shower.lasts(confettiFrames).stop(confettiFrames)).onFrame(frame);
    }
    return clip.stop(1).stop(2);
}

} // namespace

Pack shootTheVowels()
{
    // The contract's name is written in full because the new variable already hides it inside its
    // own initialiser.
    Pack pack{shooting::vowels::pack, key};
    pack.title = "Shoot the Vowels";
    MovieBuilder& movie = pack.movie();
    movie.place(background, scenery(Scenery::Sky));
    movie.place(base, groundBand()).passThrough();
    movie.place(shooting::vowels::cloud, wordCloud());
    // Boxes count from 1. At y = 4000 they are far below the scene, so none is seen before the
    // game brings it in.
    for (int k = 1; k <= boxes; ++k)
        movie.place(boxName(k), letterBox()).at(0, 4000);
    movie.place(container, cannonRow());
    movie.place(foreground, shiveringGrass()).passThrough();
    movie.place(shooting::vowels::hand, tappingHand()).hidden().passThrough();
    movie.place(stars, starShower()).hidden().stopped().passThrough();
    movie.place(end, endPicture()).hidden().passThrough();
    movie.lasts(screen).stop(1).stop(screen);
    pack.promise(promises());

    pack.music(shooting::vowels::music, "sunny");
    // One constant serves twice, as the name of the sound and as the sentence that is spoken.
    pack.sound(instruction, Sound::instruction(instruction));
    pack.sound(pop, Sound::effect("pop"));
    pack.sound(wrongCannon, Sound::effect("oops"));
    pack.sound(shot, Sound::effect("boom"));
    pack.sound(starEffect, Sound::effect("sparkle"));
    pack.sound(cheer, Sound::effect("cheer"));
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        pack.sound(std::string{letter}, Sound::letterName(letter));
    for (const auto& words : {WordList{levelOneWords}, WordList{levelThreeWords}})
        for (const std::string_view word : words)
            pack.voice(word, word);
    pack.item(1, icon(picture("cat", 120).moved(0, -10), Scenery::Sky));
    pack.item(2, icon(picture("moon", 120).moved(0, -10), Scenery::Sky));
    return pack;
}

} // namespace zunto::content
