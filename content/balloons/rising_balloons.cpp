/*
 * Builds three packs whose balloons go up and burst: shapes, sight words and animals. Shapes and
 * words use a floater, a clip with one state for the whole balloon and one for the burst, whose
 * position is left to the game. Animals use a drifter, which has the whole climb on its own
 * timeline. Both kinds name their two parts balloons::whole and balloons::burst, and both let the
 * word out through the same popped word clip.
 */
#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/face.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/balloons/contract.h"

namespace zunto::content {
namespace {

using kit::Scenery;

/// A word that leaps out of a burst and stays long enough to be read.
Art poppedWord(std::string_view word, Colour colour, double size)
{
    // The bare key on frame 18 holds the full-sized word; without it the fade would stretch from
    // frame 6 to frame 23. Frame 24 is left empty, so nothing lingers if the clip rests on its
    // end.
    ClipBuilder clip;
    clip.place(kit::balloonBurst(colour)).frames(1, 10);
    clip.place(rimmed(lettering(word, size, palette::ink), palette::white, size / 9))
        .frames(1, 23)
        .passThrough()
        .scaled(0.6)
        .key(6, Ease::BackOut)
        .scaled(1)
        .key(18)
        .key(23)
        .alpha(0);
    return clip.lasts(24);
}

/// A balloon that the game moves: whole at the label "bub", and bursting at "blast".
Art floater(const Art& whole, const Art& burst, int beat)
{
    ClipBuilder clip;
    // The last argument steps through 44, 48, 52, 56 and 60 and then repeats, so that neighbours
    // differ: beat 7 gives 44 + 2 * 4 = 52.
    clip.state(balloons::whole, kit::wobbling(whole, 5, 44 + beat % 5 * 4), balloons::whole);
    clip.state(balloons::burst, burst, balloons::burst);
    return clip;
}

/// The game makes it 0.45 H high and may send it up 0.11 H from the edge, so a long ribbon keeps it slim enough.
Drawing wordBalloon(std::string_view word, Colour colour, double stringEnd = 262)
{
    // The outline is 180 wide, just enough for the 166 of the cream label. The pack's icon passes
    // a smaller stringEnd, 140, for a shorter ribbon.
    Drawing balloon =
        kit::balloon(svgPath("M0-112C56-112 90-68 90-14C90 48 44 104 0 110C-44 104-90 48-90-14C-90-68-56-112 0-112Z"),
                     colour, stringEnd);
    balloon.fill(rectangle(Rect::centred({0, -6}, 166, 90), 40), palette::cream);
    return balloon.add(letteringIn(Rect::centred({0, -9}, 148, 84), word, 74, palette::ink));
}

/// The animal rides in a basket under a bunch of balloons.
Drawing balloonRide(std::string_view animal, int beat)
{
    // The clipping is in the basket's own units, so it must come before the scaling. What is kept,
    // from -75 to 125, ends up between 38.5 and 138.5.
    const auto basket = [](const Drawing& half) {
        return half.clipped(rectangle({-200, -75, 400, 200})).scaled(0.72, 0.5).moved(0, 76); // Without its handle.
    };
    // The order of drawing seats the animal: ropes, balloons, back of the basket, animal, and last
    // the front, which hides its lower part.
    Drawing ride;
    for (const double side : {-1, 0, 1})
        ride.stroke(line({{side * 78, 50}, {side * 62, -90}}), palette::lighter(palette::brown), 3);
    // The beat moves on with each balloon, so beat 2 gives colours 2, 3 and 4 and leaves 5 for the
    // basket. It is this function's own copy; the caller's beat stays as it was.
    for (const Point place : {Point{-62, -128}, {62, -128}, {0, -160}})
        ride.add(kit::balloon(ellipse({}, 82, 92), palette::bright(beat++), 112).scaled(0.62).moved(place));
    ride.add(basket(kit::basketBack()));
    ride.add(bordered(picture(animal, 150), 3).moved(0, 8));
    return ride.add(basket(kit::basketFront(palette::bright(beat))));
}

/// A ride that carries itself up the screen. Its origin lies at its foot, so it sets off just out of sight.
Art drifter(std::string_view animal, int beat)
{
    const Drawing ride = balloonRide(animal, beat);
    const double height = ride.bounds().height;
    // Lifts the art so that its lowest edge lies at 0: a bottom of 138 gives a foot of -138. It is
    // measured, since the height can vary with the animal's picture.
    const double foot = -ride.bounds().bottom();

    // It sinks as fast as the ride goes on rising, and so seems to hang in the air.
    ClipBuilder blast;
    blast.place(picture(animal, 150).moved(0, 12)).onFrame(1);
    // The same colour as the first balloon of the bunch.
    blast.place(kit::balloonBurst(palette::bright(beat))).at(0, -110).scaled(0.7).frames(2, 11);
    blast.place(kit::hop(picture(animal, 150), 30))
        .frames(2, 25)
        .at(0, 12)
        .key(8, Ease::BackOut)
        .at(0, 20)
        .scaled(1.4)
        .key(19, Ease::Linear)
        .at(0, 70)
        .key(25, Ease::BackIn)
        .at(0, 100)
        .scaled(0);
    // Frames 2 to 25 are 24 frames, exactly the length of the popped word, so it plays through
    // once.
    blast.place(poppedWord(animal, palette::bright(beat + 1), 64))
        .frames(2, 25)
        .at(0, -160)
        .key(25, Ease::Linear)
        .at(0, -80);

    ClipBuilder clip;
    // Both parts get the same keys, so the burst happens wherever the ride has got to. A ride 300
    // high climbs 3.4 * 300 = 1020 in the 189 steps from frame 1 to 190.
    for (const auto& [name, art] :
         {std::pair{balloons::whole, kit::wobbling(ride, 4, 60)}, {balloons::burst, Art{blast.lasts(26)}}})
        clip.place(name, art).at(0, foot).key(190, Ease::Linear).at(0, foot - 3.4 * height);
    return clip;
}

} // namespace

Pack popTheShapesBalloons()
{
    using namespace balloons;
    Pack pack{shapes::key};
    auto& scene = pack.movie();
    scene.place(balloons::background, kit::livelyScenery(Scenery::Meadow));
    // In step with soundArray, which is used to index it: the order must match, and each further
    // shape needs a form here.
    const kit::Form forms[] = {kit::Form::Triangle, kit::Form::Diamond};
    for (int number = 1; const std::string_view shape : balloons::soundArray) {
        // Reads number by reference, so number may go up only after the last balloon of the round
        // is made, the icon's included.
        const auto balloon = [&](int k) {
            return kit::balloon(kit::outlineOf(forms[number - 1]), palette::bright(k), 155);
        };
        const Point faceAt{0, number == 1 ? 32.0 : 0};
        for (int k = 0; k < shapes::ofEachKind; ++k) {
            const Art face = kit::withFace(balloon(k), faceAt, 84, kit::Mood::Happy, k);
            scene.place(balloonOf(number, k), floater(face, poppedWord(shape, palette::bright(k), 64), k)).hidden();
        }
        pack.voice(fmt::format("{}_Voxa", shape), shape);
        pack.item(number, kit::icon(balloon(number == 1 ? 0 : 4).add(kit::stillFace().scaled(0.84).moved(faceAt)),
                                    Scenery::Sky));
        ++number;
    }
    // Covers that this game puts away unseen.
    for (const char* cover : {shapes::victory, shapes::home, shapes::loading})
        scene.place(cover, Drawing{}.frame(kit::sceneBox())).hidden();
    scene.place(balloons::confetti, kit::confetti(kit::once(kit::wellDone()))).hidden();
    // These counts must stay equal to those of the loops above, and each cover placed is added by
    // name.
    pack.promise(promisesOfKinds(int(soundArray.size()), shapes::ofEachKind)
                     .add(shapes::victory)
                     .add(shapes::home)
                     .add(shapes::loading));
    pack.music(shapes::music, "skipping");
    pack.sound(shapes::instruction, Sound::instruction("Pop the balloons!"));
    return pack;
}

Pack popTheSightWords()
{
    using namespace balloons;
    Pack pack{sightWords::pack, sightWords::key};
    auto& scene = pack.movie();
    scene.place(balloons::background, kit::livelyScenery(Scenery::Beach));
    for (int k = 1; const std::string_view word : balloons::aryWord1) {
        const Colour colour = palette::bright(k);
        scene.place(contract::numbered(balloon, k), floater(wordBalloon(word, colour), poppedWord(word, colour, 80), k))
            .hidden();
        // The voice goes by the bare word, without the "_Voxa" ending that the shapes and animals
        // have.
        pack.voice(word, word);
        ++k;
    }

    ClipBuilder score;
    score.place(kit::banner({330, 64}, palette::orange));
    score.place(sightWords::scoreField, textField(Rect::centred({0, -4}, 200, 50), 34, palette::ink));
    scene.place(sightWords::score, score).at(350, 52).passThrough();

    ClipBuilder end;
    end.place(kit::dimmer());
    // Frame 1 has the dimmer alone. The finale starts on frame 2, so the clip is one frame longer
    // than confettiFrames to give it that many in full.
    end.place(kit::finale(kit::once(kit::wellDone()), 2)).from(2);
    scene.place(sightWords::victory, end.lasts(kit::confettiFrames + 1)).hidden().stopped();
    pack.promise(sightWords::promises());

    pack.music(sightWords::music, "playful");
    pack.sound(sightWords::cheer, Sound::effect("cheer"));
    // The pitch goes up before it is used, so the pops sound at 0, 2, 4 and so on.
    for (double pitch = -2; const std::string_view burst : balloons::randomSound)
        pack.sound(burst, Sound::effect("pop").pitched(pitch += 2));
    pack.item(kit::icon(wordBalloon("the", palette::red, 140), Scenery::Beach));
    return pack;
}

Pack popTheAnimals()
{
    using namespace balloons;
    Pack pack{animals::key};
    auto& scene = pack.movie();
    scene.place(balloons::background, kit::livelyScenery(Scenery::Garden));
    for (int number = 1; const std::string_view animal : CharSndArr) {
        // Stopped as well as hidden, unlike the floaters: a drifter's timeline is its climb, and
        // it has to wait on the first frame to set off from the foot.
        for (int k = 0; k < animals::ofEachKind; ++k)
            scene.place(balloonOf(number, k), drifter(animal, k)).hidden().stopped();
        pack.voice(fmt::format("{}_Voxa", animal), animal);
        const Drawing motif =
            kit::balloon(palette::bright(number - 1)).scaled(0.5).moved(42, -50).add(picture(animal, 128).moved(0, 30));
        pack.item(number++, kit::icon(motif, Scenery::Sky));
    }
    scene.place(animals::dimmer, kit::dimmer()).hidden();
    scene.place(balloons::confetti, kit::confetti(kit::once(kit::wellDone()))).hidden();
    pack.promise(promisesOfKinds(int(CharSndArr.size()), animals::ofEachKind).add(animals::dimmer));
    pack.music(animals::music, "farm");
    return pack;
}

} // namespace zunto::content
