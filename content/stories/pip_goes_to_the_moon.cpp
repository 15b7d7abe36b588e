/*
 * Assembles an eight-page story about a mouse who flies to the moon. Still pictures are built as
 * Drawings, while whatever moves, such as the flying rocket and its flame, is nested in
 * ClipBuilders. The rocket, the moon and the monster are each drawn by one helper and reused at
 * several sizes. Pages follow the order of the calls, and bound() closes the book.
 */
#include "content/kit/effects.h"
#include "content/kit/landscape.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/stories/backdrops.h"
#include "content/stories/story_book.h"

namespace zunto::content {
namespace {

using enum kit::Scenery;
using kit::MonsterMood;
using kit::Reaction;

constexpr Colour dust = Colour::rgb(0xF3E9C0);

Drawing pip(double size = 190, Facing facing = Facing::Right)
{
    return standing("mouse", size, facing);
}

Art moonMan(MonsterMood mood, double scale = 0.68)
{
    ClipBuilder clip;
    clip.place(kit::acting(kit::monster(3, palette::green), mood)).scaled(scale);
    return clip;
}

/// It stands on its fins, 300 high, with somebody at its window.
Drawing rocket(const Drawing& passenger = {})
{
    // Parts overlap on purpose. The fins come first so that the hull covers their inner edges, and
    // the red nose is an ellipse around the tip, cut to the hull's outline. The passenger is
    // clipped to the window, and the blue rim is stroked last to cover the cut edge.
    const Path hull = svgPath("M0-300C70-245 86-140 52-36H-52C-86-140-70-245 0-300z");
    const Path window = circle({0, -160}, 43);
    const Drawing fin = kit::shaded(svgPath("M55-120Q112-80 104 0Q80-36 46-40z"), palette::red);
    return Drawing{fin}
        .add(fin.mirrored())
        .fill(rectangle({-36, -42, 72, 22}, 6), palette::grey)
        .add(kit::shaded(hull, Colour::rgb(0xEEF2FA)))
        .add(Drawing{}.fill(ellipse({0, -300}, 110, 72), palette::red).clipped(hull))
        .fill(window, palette::sky)
        .add(passenger.fitted(Rect::centred({0, -156}, 80, 80)).clipped(window))
        .stroke(window, palette::blue, 9);
}

/// About its middle, and leaning by so many degrees.
Art flying(const Drawing& passenger, double lean, double scale = 1)
{
    const Path flame = svgPath("M-30 0Q-44 50 0 105Q44 50 30 0z");
    ClipBuilder ship;
    // The flame starts at y = 112, just inside the grey block of the rocket, which ends at -20 +
    // 135 = 115. Being placed first, it comes out from behind the block without a gap.
    ship.place(kit::jiggling(Drawing{}.fill(flame, linear(palette::yellow, palette::red)), 0.14, 6)).at(0, 112);
    // The passenger is turned back by the angle that the whole ship leans, so the head stays
    // upright: -24 and 24 cancel out. The shift of 135 puts the 300 high rocket at y = -165 to
    // 135, roughly about its middle.
    ship.place(rocket(passenger.rotated(-lean))).at(0, 135);
    // A second clip around the ship lets rocket and flame lean and scale as one piece about that
    // middle.
    ClipBuilder leaning;
    leaning.place(ship).rotated(lean).scaled(scale);
    return leaning;
}

// Changes the given drawing in place and returns the same one.
Drawing& addCrater(Drawing& ground, Point centre, double width, double height)
{
    return ground.fill(ellipse(centre, width, height), linear(palette::darker(dust, 0.3), palette::darker(dust, 0.1)));
}

// Everything is laid out for a radius of 100 and scaled at the end, so the craters keep their
// pattern at any size: for a radius of 68 the crater of size 26 shrinks to about 17.7.
Drawing fullMoon(double radius)
{
    Drawing disc = kit::glow(170, dust.withAlpha(0.5)).add(kit::shaded(circle({}, 100), dust));
    for (const auto& [centre, size] :
         {std::pair{Point{-38, -30}, 21}, {{34, -46}, 12}, {{30, 28}, 26}, {{-40, 42}, 11}})
        addCrater(disc, centre, size, size);
    return disc.scaled(radius / 100);
}

Drawing onTheMoon()
{
    // The curve's control point is at y = 85, but the edge goes only halfway towards it, from 215
    // at the sides up to 150 in the middle. The craters all lie below that edge.
    Drawing scene =
        starField().fill(svgPath("M-576 215Q0 85 576 215V320H-576z"), linear(dust, palette::darker(dust, 0.14)));
    // Craters lower on the page are nearer, so they grow with y: 185 gives 37 by 9.7 and 296 gives
    // 59.2 by 15.6.
    for (const Point centre : {Point{-470, 255}, {-230, 200}, {-90, 296}, {60, 185}, {330, 215}, {470, 285}})
        addCrater(scene, centre, centre.y / 5, centre.y / 19);
    return scene;
}

} // namespace

Pack pipGoesToTheMoon()
{
    const Drawing face = picture("mouse face");
    StoryBook book{{.name = "PipGoesToTheMoon",
                    .title = "Pip Goes to the Moon",
                    .level = Level::GradeOne,
                    .scenery = Night,
                    .trim = palette::purple,
                    .ground = Colour::rgb(0x3F7F86),
                    .trinket = kit::glow(40, palette::yellow).add(kit::sparkle(18)).moved(0, -40),
                    .tune = "space",
                    .heroes = rocket().scaled(0.85).moved(95, 0).add(pip().moved(-60, 0))}};

    // A speech bubble is placed by the tip of its tail, not by its middle: with the tip at {-100,
    // 120}, the middle lies 45 to the right and 78 higher, at {-55, 42}.
    book.page("Pip the mouse looked up at the round moon. \"It must be made of cheese,\" she said.", meadowAtNight())
        .thing(fullMoon(68), {250, 15}, "twinkle", Reaction::Spin)
        .actor(pip(220), {-190, 290}, "mouse")
        .thing(saying(picture("cheese")), {-100, 120}, "yum", Reaction::Swell);

    book.page("So Pip got her hammer and worked all day. She built a shiny little rocket.", Garden)
        .actor(rocket().scaled(1.1), {120, 292}, "clink")
        .actor(pip(), {-190, 290}, "mouse")
        .thing(kit::wobbling(picture("hammer", 105).mirrored().moved(40, -40), 18, 12), {-100, 245}, "hammer")
        .thing(standing("toolbox", 100), {300, 270}, "saw");

    // The smoke is placed before the rocket, so the ship rises in front of it.
    book.page("Three, two, one, blast off! Up she went into the starry sky.", meadowAtNight())
        .thing(kit::pulsing(kit::cloud(0).add(kit::cloud(2).moved(130, 15)).add(kit::cloud(1).moved(-130, 20))),
               {-70, 270}, "poof", Reaction::Swell)
        .floater(flying(face, 24, 0.8), {20, 75}, "rocket")
        .actor(standing("owl", 120), {290, 270}, "owl");

    // A lean of 82 lays the rocket almost flat, with its nose towards the moon at the right.
    book.page("She flew past twinkling stars and a planet with rings. At last she came to the moon.", starField())
        .thing(kit::planet(palette::pink, true).scaled(1.25), {-270, 30}, "wobble", Reaction::Spin)
        .thing(kit::pulsing(picture("star", 70)), {40, 0}, "twinkle", Reaction::Spin)
        .thing(kit::pulsing(picture("star", 50), 0.15, 30), {-10, 270}, "ding", Reaction::Spin)
        .thing(fullMoon(125), {290, 120}, "chime", Reaction::Swell)
        .floater(flying(face, 82, 0.9), {-70, 160}, "rocket");

    const Drawing ouch = lettering("Ouch!", 50, palette::red);
    book.page("Pip took a great big bite. Ouch! The moon was only made of rock.", onTheMoon())
        .actor(rocket().scaled(0.8), {-290, 225}, "clink")
        .actor(pip().rotated(6), {-30, 290}, "uh-oh")
        .thing(kit::rock(palette::darker(dust, 0.3)).scaled(2), {150, 290}, "bonk")
        .thing(saying(ouch), {50, 125}, "mouse", Reaction::Swell);

    // The side of -1 puts the bubble to the left of its tail's tip: from {10, 90} its middle comes
    // to {-35, 12}, away from the monster.
    book.page("A green moon monster heard her cry. \"What is cheese?\" he asked. \"I only have rocks.\"", onTheMoon())
        .actor(pip(170), {-220, 290}, "mouse")
        .actor(moonMan(MonsterMood::Rest), {130, 292}, "monster")
        .thing(kit::rock(palette::darker(dust, 0.3)), {295, 275}, "bonk", Reaction::Hop)
        .thing(saying(picture("cheese", 80).add(lettering("?", 80, palette::ink).centred({62, 0})), -1), {10, 90},
               "boop", Reaction::Swell);

    // still() turns the animated monster into a plain Drawing.
    const Drawing guest = kit::acting(kit::monster(3, palette::green), MonsterMood::Pleased).still();
    ClipBuilder homeward;
    // The guest goes in before the ship, so the hull covers his lower part and he seems to sit
    // behind it. The ship's lean of -90 points it the other way from the outward flight, towards
    // the Earth at the left.
    homeward.place(guest.scaled(0.36)).at(-30, -48);
    homeward.place(flying(face, -90));
    book.page("\"Come with me,\" said Pip. He hopped on the rocket, and they zoomed back to Earth.", starField())
        .thing(picture("earth", 210), {-290, 170}, "chime", Reaction::Spin)
        .thing(fullMoon(50), {340, 10}, "twinkle", Reaction::Spin)
        .floater(homeward, {50, 150}, "whee");

    book.page("They shared some real cheese in Pip's kitchen. A new friend was even better than a cheese moon!",
              Kitchen)
        .actor(pip(), {-235, 290}, "mouse")
        .thing(standing("cheese", 170), {-45, 290}, "chomp", Reaction::Swell)
        .actor(moonMan(MonsterMood::Eating, 0.72), {200, 292}, "monster");
    return book.bound();
}

} // namespace zunto::content
