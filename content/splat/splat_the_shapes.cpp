/*
 * Builds the pack in which shapes with faces come down on parachutes. skydiver() hangs a shape
 * below a canopy and sets the pair wobbling, and splatTheShapes() places the copies of each kind,
 * its voice and its icon. The jumpers and the game's shapeSplatTints run in parallel, so a kind's
 * number, voice and shape all depend on their order.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/pack/pack.h"
#include "content/splat/splat_art.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

struct Jumper {
    Form form;
    Colour colour; ///< Close to that of its blot.
};

// The size comes from the tints: one jumper too many does not compile, but one too few leaves a
// blank entry at the end.
constexpr std::array<Jumper, shapeSplatTints.size()> jumpers{{
    {Form::Circle, Colour::rgb(0xFF6A33)},
    {Form::Square, red},
    {Form::Rectangle, orange},
    {Form::Hexagon, purple},
    {Form::Heart, Colour::rgb(0xFF58C4)},
    {Form::Oval, Colour::rgb(0x62D63C)},
    {Form::Triangle, Colour::rgb(0xD760F2)},
    {Form::Star, Colour::rgb(0xFF5C93)},
    {Form::Pentagon, Colour::rgb(0x1FBDEB)},
    {Form::Diamond, Colour::rgb(0x2FD06A)},
}};

/// A striped canopy whose cords meet behind whatever hangs at the origin.
Drawing parachute(Colour colour)
{
    Drawing chute;
    chute.stroke(svgPath("M-90-152 0-30-30-152M90-152 0-30 30-152"), white, 2.5);
    // The crown of this curve is at (2 * -152 + 6 * -246) / 8 = -222.5, which is why the white
    // middle panel starts at -222.
    const Path canopy = svgPath("M-90-152C-84-246 84-246 90-152Q60-172 30-152Q0-172-30-152Q-60-172-90-152Z");
    chute.fill(canopy, painted(lighter(colour, 0.1)));
    chute.fill(svgPath("M0-222Q28-206 30-152Q0-172-30-152Q-28-206 0-222Z"), white);
    return chute.stroke(canopy, darker(colour, 0.2), 2.5);
}

/// The lanes lean to the left, so the jumper hangs to the right of its origin.
Art skydiver(const Jumper& jumper, int k)
{
    constexpr std::array canopies{yellow, teal, blue};
    constexpr std::array moods{Mood::Happy, Mood::Laughing, Mood::Happy, Mood::Surprised};
    constexpr Point pivot{0, -150};

    ClipBuilder hanging;
    // The white rim keeps the shape clear of the blots, which have its colour.
    hanging.place(parachute(canopies[k % canopies.size()]).stroke(outlineOf(jumper.form), white, 16)).at(pivot * -1);
    hanging.place(shapeWithFace(jumper.form, jumper.colour, moods[k % moods.size()], k)).at(pivot * -1);

    ClipBuilder item;
    item.frame({-75, -135, 240, 345}).passThrough();
    // The shape ends up at (45, 150 - 52) = (45, 98), and 45 is also the middle of the frame,
    // which runs from -75 to 165.
    item.place(wobbling(hanging, 4, 44 + 4 * k)).at(45, -52);
    return item;
}

} // namespace

Pack splatTheShapes()
{
    using namespace splat;
    Pack pack{shapes::key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(Scenery::Sky));
    scene.place(back, Art{}).hidden();
    placeSplashes(scene, shapes::splashes);

    for (int number = 1; const Jumper& jumper : jumpers) {
        // Copies count from 0 here, so the first has a yellow canopy and a happy face. The copies
        // of a kind all share one name, which depends on the number alone.
        for (int k = 0; k < shapes::ofEachKind; ++k)
            scene.place(contract::numbered(splat::item, number), skydiver(jumper, k)).hidden();
        pack.voice(shapeSplatTints[number - 1].voice, nameOf(jumper.form));
        // The number goes up inside this call, so the voice has to come before it and the icon
        // must not use it.
        pack.item(number++,
                  splatIcon(shapeWithFace(jumper.form, jumper.colour).still(), lighter(yellow, 0.1), int(jumper.form)));
    }
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(promises(shapes::splashes, int(jumpers.size())));

    pack.music(shapes::music, "playful");
    pack.sound(shapes::instruction, Sound::instruction("Splat the shapes!"));
    return pack;
}

} // namespace zunto::content
