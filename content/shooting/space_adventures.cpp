/*
 * Builds the pack of a space game in which a rocket collects stars that carry words, among stones
 * that do it harm. Each helper makes one clip, whose frames are either states to choose from, such
 * as the looks of a star or the condition of the rocket, or a short animation. spaceAdventures
 * places these clips back to front under the contract's names and hides those that are not wanted
 * at the start. The colours and the plate's box are shared, so that a star matches its blast and
 * the icon matches the play.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/shooting/asteroid_field.h"
#include "games/kit/words/sight_words.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::adventures;

// Looks count from 1, so both users read entry look - 1: look 2 is an orange star and also an
// orange glow in starBlast.
constexpr std::array<Colour, looks> starColours{yellow, orange, pink};
constexpr Rect plateBox = Rect::centred({0, 40}, 200, 84);

/// The plate of a star's word, which the rocket must touch.
Art wordPlate()
{
    ClipBuilder field;
    field.place(card(plateBox.size(), sky).moved(plateBox.centre().x, plateBox.centre().y));
    field.place(plateText, textField(plateBox.grown(-10), 54, ink));
    // A clip around the clip, so that the text is reached by way of plateClip and then plateText;
    // joining the two would break that path.
    ClipBuilder plate;
    plate.place(plateClip, field);
    return plate.stop();
}

/// A smiling star in each of its looks, with the word plate across its foot.
Art wordStar()
{
    ClipBuilder star;
    for (int look = 1; look <= looks; ++look) {
        const Colour colour = starColours[std::size_t(look - 1)];
        star.place(shapeWithFace(Form::Star, colour, Mood::Happy, look).still().scaled(0.7)).onFrame(look).at(0, -40);
    }
    star.place(plate, wordPlate());
    return star.stop();
}

/// A grey rock in each of its looks.
Art stoneOfEachLook()
{
    const std::array<Colour, looks> rocks{grey, mix(grey, wood, 0.5), mix(grey, purple, 0.35)};
    std::vector<Art> pictures;
    // Here look starts at 0, unlike in wordStar, because the list's first picture becomes frame 1.
    // The asteroids get 2, 3 and 4 as their second argument, a different number for each look.
    for (int look = 0; look < looks; ++look)
        pictures.emplace_back(asteroid(darker(rocks[std::size_t(look)], 0.1), look + 2, 0.5).scaled(0.8));
    return oneToAFrame(pictures).stop();
}

/// It rests on its first frame, where only the box that the rocket is hit by is there; then it bursts.
Art rocketExplosion()
{
    ClipBuilder hitArea;
    // With nothing drawn in it the clip has no size of its own, so the frame supplies one: x from
    // -80 to 40 and y from -28 to 28 around the rocket's origin.
    hitArea.frame(Rect::centred({-20, 0}, 120, 56));
    ClipBuilder explosion;
    explosion.place(hitBox, hitArea);
    // The glow swells from 0.4 to 1.1 by frame 5, then shrinks and fades to nothing at
    // explosionEnd, which must therefore come later than frame 5.
    explosion.place(glow(150, orange.withAlpha(0.75)))
        .frames(2, explosionEnd)
        .at(10, 0)
        .scaled(0.4)
        .key(5)
        .scaled(1.1)
        .key(explosionEnd, Ease::QuadIn)
        .scaled(0.6)
        .alpha(0);
    explosion.place(puff(lighter(orange, 0.3))).frames(2, explosionEnd).at(10, 0).scaled(1.2);
    explosion.place(starBurst()).frames(2, explosionEnd).at(10, 0).scaled(0.9);
    return explosion.stop(1).stop(explosionEnd);
}

/// Intact, shaken by the hit, and sooty after it.
Art rocketWithStates()
{
    const Art ship = rocket();
    Drawing soot;
    // The first entry spells out std::pair because the type of the list is deduced from it; the
    // bare braces after it are converted to that type.
    for (const auto& [at, radius] : {std::pair{Point{-60, -18}, 14.0}, {Point{-20, 16}, 11.0}, {Point{8, -8}, 8.0}})
        soot.fill(circle(at, radius), Colour::rgb(0x3A3340).withAlpha(0.55));
    ClipBuilder blackened;
    blackened.place(ship);
    blackened.place(soot);
    ClipBuilder rocketClip;
    rocketClip.place(ship).onFrame(intact);
    rocketClip.place(shake(ship)).onFrame(hit).tint(white, 0.35);
    rocketClip.place(blackened).onFrame(sooty);
    // Tied to no frame, the explosion lies over all three states, so a change from intact to hit
    // or sooty does not take it away. It stays stopped until it is started.
    rocketClip.place(explosionClip, rocketExplosion()).stopped();
    return rocketClip.stop(intact);
}

/// The burst of a star: a glow of its look, and the star that springs out with its word.
Art starBurstWithWord()
{
    ClipBuilder word;
    word.place(card({240, 100}, yellow));
    word.place(burstText, textField(Rect::centred({0, -4}, 214, 80), 62, ink));
    ClipBuilder burst;
    burst.place(starBurst()).frames(1, 17).scaled(1.3);
    burst.place(glow(120, white.withAlpha(0.8))).frames(1, 8).scaled(0.5).key(8, Ease::QuadOut).scaled(1.3).alpha(0);
    // The word pops to 1.15 at frame 8, settles to full size 30 higher at frame 24, and has shrunk
    // to nothing at burstEnd - 1. The keys must stay in rising order, so burstEnd - 1 has to be
    // greater than 24.
    burst.place(burstWord, word)
        .at(0, 0)
        .scaled(0.2)
        .key(8, Ease::BackOut)
        .scaled(1.15)
        .key(24)
        .moved(0, -30)
        .scaled(1)
        .key(burstEnd - 1, Ease::BackIn)
        .moved(0, -50)
        .scaled(0);
    // By this last frame the star burst and the glow have run out and the word has a scale of 0,
    // so the clip comes to rest with nothing on show.
    return burst.lasts(burstEnd + 2).stop(burstEnd + 2);
}

// The frame picks the colour of the glow, while the burst stands on every frame and runs on its
// own timeline, so one clip serves stars of all looks.
Art starBlast()
{
    ClipBuilder blastClip;
    for (int look = 1; look <= looks; ++look)
        blastClip.place(glow(140, starColours[std::size_t(look - 1)].withAlpha(0.6))).onFrame(look);
    blastClip.place(burst, starBurstWithWord());
    return blastClip.stop(1);
}

/// A red flash that fades.
Art stoneFlash()
{
    ClipBuilder flash;
    flash.place(Drawing{}.fill(rectangle(sceneBox()), Colour::rgb(0xFF3B30).withAlpha(0.45)))
        .alpha(1)
        .key(flashEnd, Ease::QuadIn)
        .alpha(0);
    // One frame beyond the fade, so that it halts fully clear and leaves no red over the scene.
    return flash.lasts(flashEnd + 1).stop(flashEnd + 1);
}

/// A hand that presses on its frames 1 to 9, and stays pressed while the game slides it.
Art swipingHand()
{
    ClipBuilder press;
    press.place(kit::hand()).key(handPressed, Ease::QuadOut).scaled(0.88).moved(0, 6);
    return press.lasts(handPressed);
}

/// The praise, in a banner among laughing stars, over a shower of confetti.
Art praise()
{
    ClipBuilder victoryClip;
    victoryClip.place(confettiShower(3));
    // The stars start together behind the middle of the banner and fan out above it at angles
    // -160, -132, -104, -76, -48 and -20, evenly about straight up. Their keys at frames 6, 8, 10
    // and so on to 16 make them arrive one after another.
    for (int i = 0; i < 6; ++i) {
        const Art cheering = shapeWithFace(Form::Star, bright(i), Mood::Laughing).still().scaled(0.34);
        victoryClip.place(cheering)
            .at(0, -20)
            .scaled(0.1)
            .key(6 + 2 * i, Ease::BackOut)
            .at(polar({0, -20}, 250, -160 + i * 28))
            .scaled(1);
    }
    // The banner and its text share the same start scale, key and easing, so they grow as one; a
    // change to one timing needs the same change in the other.
    victoryClip.place(banner({620, 130}, pink)).at(0, -20).scaled(0.1).key(8, Ease::BackOut).scaled(1);
    victoryClip.place(praiseText, textField(Rect::centred({0, -28}, 520, 100), 78, ink))
        .scaled(0.1)
        .key(8, Ease::BackOut)
        .scaled(1);
    return victoryClip.lasts(praiseEnd + 4);
}

Drawing adventuresIcon()
{
    Drawing star = shapeWithFace(Form::Star, yellow, Mood::Happy).still().scaled(0.62).moved(0, -34);
    star.add(card(plateBox.size(), sky).moved(plateBox.centre().x, plateBox.centre().y));
    return spaceIcon(star.add(letteringIn(plateBox.grown(-10), "toy", 54, ink)));
}

} // namespace

Pack spaceAdventures()
{
    using namespace shooting;
    Pack pack{adventures::pack, key};
    pack.title = "Space Adventures";
    MovieBuilder& scene = pack.movie();
    placeSky(scene);
    // Drawn once and placed ofEachKind times; the copies differ only in name, and the game sets
    // the look and word of each.
    const Art star = wordStar();
    const Art stone = stoneOfEachLook();
    for (int k = 1; k <= ofEachKind; ++k) {
        // The local variables star and stone hide the contract's names, so those are written with
        // adventures:: in front.
        scene.place(contract::numbered(adventures::star, k), star).hidden().passThrough();
        scene.place(contract::numbered(adventures::stone, k), stone).hidden().passThrough();
    }
    scene.place(shooting::rocket, rocketWithStates()).passThrough();
    scene.place(blast, starBlast()).hidden().stopped().passThrough();
    scene.place(wrong, stoneFlash()).hidden().stopped().passThrough();
    scene.place(adventures::hand, swipingHand()).hidden().passThrough();
    // The score is never shown.
    ClipBuilder scoreLine;
    scoreLine.place(scoreText, textField(Rect::centred({}, 300, 60), 40, white));
    // Out of sight twice over: even if the score is made visible, it lies 4000 above the scene.
    scene.place(score, scoreLine).at(0, -4000).hidden();
    scene.place(victory, praise()).hidden().passThrough();
    pack.promise(promises());

    pack.music(adventures::music, "space");
    pack.sound(pick, Sound::effect("pick"));
    pack.sound(instruction, Sound::instruction("Collect the words!"));
    pack.sound(chime, Sound::effect("magic"));
    pack.sound(adventures::explosion, Sound::effect("boom"));
    // Each phrase is both the name of its sound and the words spoken, so the array is the one
    // place to change the praise.
    for (const char* praise : vict_arr)
        pack.sound(praise, Sound::praise(praise));
    for (const std::string_view word : sightWordList6)
        pack.voice(word, word);
    pack.item(adventuresIcon());
    return pack;
}

} // namespace zunto::content
