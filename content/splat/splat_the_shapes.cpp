#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/pack/pack.h"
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
    item.place(wobbling(hanging, 4, 44 + 4 * k)).at(45, -52);
    return item;
}

/// A splash of paint that settles as a laughing flower. The game gives it one flat colour, which may be red, and a
/// heap of red blots would look like a hurt.
Art flowerSplash(int form)
{
    constexpr int petals = 8;
    Drawing flower;
    for (int i = 0; i < petals; ++i) {
        const double angle = i * 360.0 / petals + form * 9;
        const Path petal = ellipse(polar({}, 74, angle), 28, 19, angle);
        flower.fill(petal, white.withAlpha(0.3), white.withAlpha(0.8), 4);
        flower.fill(circle(polar({}, 106, angle + 22.5), 6), white.withAlpha(0.7));
    }
    Drawing face;
    face.fill(circle({}, 40), white.withAlpha(0.15), white.withAlpha(0.8), 4)
        .stroke(arc({0, 2}, 19, 25, 155), white, 5);
    flower.add(face.add(bothSides(Drawing{}.fill(ellipse({14, -10}, 5, 7), white))).rotated(form * 9 - 18));

    ClipBuilder clip;
    clip.frame(Rect::centred({}, 240, 240));
    clip.place(blot(white, form)).frames(1, 8).scaled(0.4).key(3, Ease::QuadOut).scaled(0.95).key(8).alpha(0);
    clip.place(flower).from(3).scaled(0.5).rotated(-30).key(12, Ease::BackOut).scaled(1).rotated(0);
    return clip;
}

Drawing splatIcon(const Jumper& jumper)
{
    Drawing motif = blot(lighter(yellow, 0.1), int(jumper.form)).scaled(1.45);
    motif.add(shapeWithFace(jumper.form, jumper.colour).still());
    return iconFrame(sky).add(motif.scaled(0.54).moved(iconFace.centre()));
}

} // namespace

Pack splatTheShapes()
{
    using namespace splat;
    Pack pack{shapes::key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(Scenery::Sky));
    scene.place(back, Art{}).hidden();
    for (int k = 1; k <= shapes::splashes; ++k)
        scene.place(contract::numbered(splat::splash, k), flowerSplash(k % 5)).hidden().stopped().passThrough();

    for (int number = 1; const Jumper& jumper : jumpers) {
        for (int k = 0; k < shapes::ofEachKind; ++k)
            scene.place(contract::numbered(splat::item, number), skydiver(jumper, k)).hidden();
        pack.voice(shapeSplatTints[number - 1].voice, nameOf(jumper.form));
        pack.item(number++, splatIcon(jumper));
    }
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(promises(shapes::splashes, int(jumpers.size())));

    pack.music(shapes::music, "playful");
    pack.sound(shapes::instruction, Sound::instruction("Splat the shapes!"));
    return pack;
}

} // namespace zunto::content
