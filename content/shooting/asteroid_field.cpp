/*
 * Draws the pieces of a space shooting game: asteroids, rocket, beam, scrolling sky, prize card,
 * explosion and finale. placeSpace and placeBannerAndVictory put them into a movie under the names
 * from the shooting contract, and the caller supplies the art of the asteroids. What the game
 * reveals later is placed hidden. The shapes of rocks and chips are random but come from fixed
 * seeds, so the same call draws the same picture each time.
 */
#include "content/shooting/asteroid_field.h"

#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/places/panorama.h"
#include "content/kit/places/wildlife.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "runtime/base/random.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

// An asteroid's outline is 220 by 124, and its line, 4 wide, adds 2 on each side.
constexpr Rect asteroidBox = Rect::centred({}, 224, 128);

/// It burns to the left of its origin.
Art flame()
{
    const Path tongue = svgPath("M0-21C-26-30-52-12-84 0C-52 12-26 30 0 21Z");
    Drawing fire;
    fire.fill(tongue, linear(red, orange, {0, 0}, {0.7, 0}));
    // The inner flame is shrunk about the origin, so both flames stay joined at the rocket's end.
    fire.add(Drawing{}.fill(tongue, linear(yellow, cream, {0.3, 0}, {1, 0})).scaled(0.62));
    ClipBuilder clip;
    // The last key returns to the size of the first frame, so the loop closes without a jump.
    clip.place(fire).key(3).scaled(0.78, 1.08).key(5).scaled(1.08, 0.92).key(8).scaled(1);
    return clip;
}

/// Thin on its first frame, by which the game sizes it; then it flares and dies away.
Art laserBeam()
{
    const Fill hot = linear(
        {{0, pink.withAlpha(0)}, {0.25F, pink}, {0.42F, white}, {0.58F, white}, {0.75F, pink}, {1, pink.withAlpha(0)}});
    ClipBuilder lig;
    // The rectangle is centred on the x axis and only its height is scaled, so the beam keeps its
    // line and its length: 6.4 high at first, 32 on frame 3 and about 1.9 on frame 8.
    lig.place(Drawing{}.fill(rectangle({0, -3.2, 400, 6.4}), hot))
        .key(3, Ease::QuadOut)
        .scaled(1, 5)
        .key(8, Ease::QuadIn)
        .scaled(1, 0.3);
    ClipBuilder light;
    light.place(shooting::beamPlay, lig).stopped();
    return light;
}

/// Stars rush past. The game shows this loop wherever it has got to, so it has no beginning and no middle.
Art starRush()
{
    constexpr int frames = 36;
    constexpr double repeat = wideScene / 2;
    Drawing streaks;
    for (int i = 0; i < 14; ++i) {
        const Colour colour = lighter(bright(i), 0.4);
        Drawing streak =
            Drawing{}.fill(rectangle({0, -4, 190, 8}, 4), linear(colour, colour.withAlpha(0), {0, 0}, {1, 0}));
        streak.fill(star({}, 17, 9, 5, 3), colour);
        // The same streak is repeated at equal distances on both sides, so the scene stays filled
        // while everything moves left. The remainder scatters the streaks along x without taking
        // any of them further than one repeat.
        for (int copy = -1; copy <= 2; ++copy)
            streaks.add(streak.moved(copy * repeat - i * 277 % int(repeat), -200 + i * 36));
    }
    ClipBuilder rush;
    rush.clipTo(rectangle(sceneBox()));
    // The last frame stops one step short of a full repeat. The jump back to frame 1 is then that
    // missing step, 1/36 of the repeat, like all the others.
    rush.place(streaks).key(frames, Ease::Linear).at(-repeat * (frames - 1) / frames, 0);
    return rush;
}

} // namespace

// The form decides the shape and the colour does not, so one rock can be had in several colours. A
// higher shine lightens the flat top and the lips of the craters.
Drawing asteroid(Colour colour, int form, double shine)
{
    constexpr int corners = 11;
    Random random{std::uint64_t(form) + 3};
    std::vector<Point> edge;
    // Corners are about 33 degrees apart and stray by at most 0.22 of that, so two neighbours stay
    // at least 18 degrees apart. They cannot change places, and the outline does not cross itself.
    for (int i = 0; i < corners; ++i) {
        const Point unit =
            polar({}, random.between(0.9, 1.04), (i + random.between(-0.22, 0.22)) * 360 / corners + form * 13);
        // Pushes the corners on the diagonals outwards, by a tenth for a point at 45 degrees and
        // by nothing on the axes, which turns the ellipse into a fuller, boxier rock.
        const double squareness = 1 + 0.2 * std::abs(unit.x * unit.y);
        edge.push_back({unit.x * 112 * squareness, unit.y * 64 * squareness});
    }
    const Path rough = polygon(edge, 12);
    const Rect reach = rough.bounds();
    // The random corners give each form different bounds. Moving their centre to the origin and
    // then scaling to 220 by 124 makes all forms equally large.
    const Path outline = rough.transformed(Matrix::scaling(220 / reach.width, 124 / reach.height) *
                                           Matrix::translation(reach.centre() * -1));

    // A flat top, with a facet down to each side of the outline.
    std::vector<Point> top;
    // The top is shrunk and then raised by 5, so more of the lower side shows: below a corner at y
    // = 64 the facet is about 24 high, above one at -64 only about 14.
    for (const Point corner : edge)
        top.push_back({corner.x * 0.82 - 2, corner.y * 0.7 - 5});
    Drawing surface;
    // `before` starts at the last corner, so the first facet closes the ring.
    for (int i = 0, before = corners - 1; i < corners; before = i++) {
        // Light falls from the top left: a corner at (0, -64) gets 1, one at (0, 64) gets -1. In
        // the second case the factor -0.2 turns the value positive again for darker().
        const double light = -(edge[i].y / 64 + edge[i].x / 200);
        const Colour facet = light > 0 ? lighter(colour, 0.22 * light) : darker(colour, -0.2 * light);
        // The outer corners reach 1.3 times as far as the edge, so that the facets fill the
        // outline right up to where they are clipped.
        surface.fill(polygon({top[before], top[i], edge[i] * 1.3, edge[before] * 1.3}), facet);
    }
    surface.fill(polygon(top, 8), linear(lighter(colour, 0.66 * shine), lighter(colour, 0.42 * shine)),
                 lighter(colour, 0.42 * shine), 4);
    // Large and small craters take turns around the rim, 60 degrees apart with up to 14 of play.
    // The middle of the rock stays free of them.
    for (int i = 0; i < 6; ++i) {
        const Point way = polar({}, 1, i * 60 + 28 + random.between(-14, 14));
        const Point at{way.x * 96, way.y * 50};
        const double radius = i % 2 ? 7 : 12;
        surface.fill(ellipse(at + Point{1, 2}, radius + 2, radius * 0.72 + 2), lighter(colour, 0.5 * shine));
        surface.fill(ellipse(at, radius, radius * 0.72), linear(darker(colour, 0.35), darker(colour, 0.1)));
    }
    // The outline is stroked after the clipping, which would otherwise cut off the outer half of
    // the line.
    return Drawing{}.fill(outline, colour).add(surface.clipped(outline)).stroke(outline, darker(colour, 0.35), 4);
}

Art asteroidOfEachLook()
{
    constexpr std::array<Colour, asteroidLooks> minerals{wood, sky, pink, lime, purple, orange, teal, grey};
    std::vector<Art> looks;
    // Each form is fitted to the same box, so the rock keeps its size and place from frame to
    // frame.
    for (int form = 0; form < asteroidLooks; ++form)
        looks.emplace_back(asteroid(mix(minerals[form], grey, 0.2), form).fitted(asteroidBox));
    return oneToAFrame(looks);
}

Art rocket()
{
    const Path hull = svgPath("M-150-26C-110-58-26-52 24 0C-26 52-110 58-150 26Z");
    // Only the upper fin is drawn; the lower one is its mirror image. Both go in before the hull,
    // which covers their roots.
    const Drawing fin = shaded(svgPath("M-100-38C-118-60-150-66-178-60C-164-48-156-36-150-20Z"), red);
    const Path porthole = circle({-74, 0}, 33);

    // The nose and the stripe are drawn larger than needed and clipped to the hull below, so their
    // ends follow its curve.
    Drawing paint;
    paint.fill(svgPath("M-20-50Q-34 0-20 50H30V-50Z"), painted(red))
        .stroke(svgPath("M-128-50Q-138 0-128 50"), teal, 10);
    Drawing ship = fin.scaled(1, -1).add(fin).fill(rectangle({-164, -21, 20, 42}, 6), painted(grey));
    ship.add(shaded(hull, Colour::rgb(0xEEF2FF))).add(paint.clipped(hull));
    ship.stroke(svgPath("M-14-20Q0-13 8-6"), white.withAlpha(0.6), 4);
    ship.fill(porthole, painted(lighter(sky))).add(mascotHead().scaled(0.3).moved(-74, 2).clipped(porthole));
    ship.stroke(porthole, painted(yellow), 6);

    ClipBuilder flying;
    // The flame goes in first and starts at -120. The ship's tail, shifted by 40, begins at -124
    // and so covers the flame's root.
    flying.place(flame()).at(-120, 0);
    flying.place(ship).at(40, 0);
    return floating(flying, 7, 48);
}

/// Deep space with its planets, a comet and stars that twinkle. The strips scroll on every frame, so it has no hazes:
/// a row that is mostly of one colour is laid down many times faster than one of which every pixel differs.
Art scrollingSky(double width)
{
    Panorama scene{width};
    scene.wash(linear({{0, Colour::rgb(0x191A4C)}, {0.55F, Colour::rgb(0x302A78)}, {1, Colour::rgb(0x4A2C86)}}));
    const auto dot = [](double radius, Colour colour) { return Drawing{}.fill(circle({}, radius), colour); };
    scene.scatter({dot(1.6, white.withAlpha(0.6)), dot(2.4, pale(sky)), dot(1.3, white.withAlpha(0.5))}, 130, -314,
                  314);
    scene.scatter(
        {Drawing{}.fill(star({}, 8, 4, 5, 1), lighter(yellow, 0.55)), sparkle(8, pale(sky)), sparkle(6, pale(pink))},
        27, -300, 300);
    // Mixes each planet with a colour of the sky so that it recedes behind the rocks and the
    // rocket.
    const auto distant = [](const Drawing& piece) { return piece.tinted(Colour::rgb(0x3A3188), 0.3); };
    scene.put(distant(planet(orange, true)), 330, -205, 0.9);
    scene.put(distant(planet(teal)), -350, -170, 0.5);
    scene.put(distant(planet(pink, true)), -650, 60, -0.6);
    scene.put(distant(planet(sky)), 610, 110, 0.36);
    // So large and so low that it rises from the bottom edge like a horizon.
    scene.put(distant(planet(purple)), -250, 372, 2.7);
    Drawing comet;
    comet.fill(polygon({{0, -6}, {150, 0}, {0, 6}}),
               linear(pale(sky).withAlpha(0.7), sky.withAlpha(0), {0, 0}, {1, 0}));
    scene.put(comet.fill(circle({}, 6), white).rotated(-24), -90, -215);
    for (const Point at : {Point{-200, -60}, {120, 200}, {520, -70}, {-560, -220}})
        scene.enliven(places::twinklingStar(), at.x, at.y);
    return scene.lively();
}

void placeSky(ClipBuilder& movie)
{
    // The strips stand one width of the first apart. The others are a little wider, so that no seam can show.
    movie.place(contract::numbered(shooting::sky, 1), scrollingSky(wideScene));
    // Built once and used for all the strips after the first.
    const Art overlapping = scrollingSky(wideScene + 6);
    for (int k = 2; k <= shooting::skyStrips; ++k)
        movie.place(contract::numbered(shooting::sky, k), overlapping);
}

// The order sets the depth: the beam leaves from beneath the rocket, and the rocks pass over both.
// In here `asteroid` means the parameter, which hides the function of that name.
void placeSpace(ClipBuilder& movie, const Art& asteroid)
{
    placeSky(movie);
    movie.place(shooting::beam, laserBeam()).hidden().passThrough();
    movie.place(shooting::rocket, rocket()).passThrough();
    for (int k = 1; k <= shooting::asteroids; ++k)
        movie.place(contract::numbered(shooting::asteroid, k), asteroid).hidden();
}

Art wordCard(std::string_view field)
{
    ClipBuilder prize;
    prize.place(card({250, 116}, yellow));
    prize.place(std::string{field}, textField(Rect::centred({0, -4}, 214, 90), 70, ink));
    return prize;
}

Drawing spaceIcon(const Drawing& rock)
{
    Drawing tile = iconFrame(Scenery::Space);
    // The rocket is turned before it is fitted, so the box holds it as tilted.
    tile.add(rocket().still().rotated(-24).fitted({-84, -82, 156, 100}));
    return tile.add(rock.fitted({-34, 8, 116, 72}));
}

Art asteroidBlast(const Art& rock, const Art& prize, std::string_view rockName, Point centre)
{
    // The game makes the first frame three quarters as high as an asteroid: the rock is crushed before it bursts.
    ClipBuilder blast;
    // The rock swells from 0.75 to 1.15 and whitens by frame 3, and is gone by frame 6. Chips and
    // puff appear from frame 2, so they are already under way as it fades.
    blast.place(std::string{rockName}, rock)
        .at(centre)
        .scaled(0.75)
        .key(3, Ease::QuadOut)
        .scaled(1.15)
        .tint(white, 0.8)
        .key(6)
        .scaled(1.3)
        .alpha(0);
    blast.place(puff(lighter(purple, 0.6))).frames(2, 11).at(centre).scaled(0.9, 0.7).key(11).scaled(1.2, 0.9).alpha(0);
    // The rock breaks into big chips, which tumble away, and fade only once they are well clear.
    constexpr int chips = 9;
    // The seed is fixed, so each blast throws the same chips, whatever rock and prize it is given.
    Random random{7};
    for (int i = 0; i < chips; ++i) {
        std::vector<Point> edge;
        for (int corner = 0; corner < 5; ++corner)
            edge.push_back(polar({}, random.between(20, 34), corner * 72 + random.between(-18, 18)));
        const Path chip = polygon(edge, 5);
        const Colour stone = lighter(mix(grey, wood, random.between(0.2, 0.6)), 0.15);
        const Drawing drawn = Drawing{}
                                  .fill(chip, linear(lighter(stone, 0.35), darker(stone, 0.15)))
                                  .fill(ellipse(edge[1] * 0.3, 6, 4), darker(stone, 0.25))
                                  .stroke(chip, darker(stone, 0.45), 3);
        // Chips fly 40 degrees apart, give or take 12, so they spread to all sides without two
        // taking the same path.
        const double angle = (i + random.between(-0.3, 0.3)) * 360 / chips;
        const double far = random.between(170, 230);
        const double spin = random.between(-220, 220);
        // Four fifths of the way is covered by frame 12, slowing down, and the rest while the chip
        // fades until 18. One that flies 200 is at 160 when it begins to fade.
        blast.place(drawn)
            .frames(2, 18)
            .at(centre + polar({}, 24, angle))
            .key(12, Ease::QuadOut)
            .at(centre + polar({}, 0.8 * far, angle))
            .rotated(0.7 * spin)
            .key(18, Ease::Linear)
            .at(centre + polar({}, far, angle))
            .rotated(spin)
            .scaled(0.7)
            .alpha(0);
    }
    blast.place(starBurst()).frames(2, 17).at(centre).scaled(1.2);
    // Placed last, so the prize lies over the debris. It stays tiny until frame 3, is full-grown
    // at 9, drifts up by 14 until 26 and has shrunk to nothing at 32.
    Placing& word = blast.place(shooting::prize, prize).at(centre).scaled(0.1).key(3).key(9, Ease::BackOut).scaled(1);
    word.key(26).moved(0, -14).key(32, Ease::BackIn).scaled(0);
    return blast;
}

Art spaceTrophy()
{
    constexpr int stars = 8;
    ClipBuilder prize;
    // The glow keeps to the cup: the space scrolls on beneath the celebration, so all of its translucent area is
    // laid again on every frame, and the rays light the rest.
    prize.place(glow(150, lighter(purple, 0.5).withAlpha(0.8)));
    for (int i = 0; i < stars; ++i) {
        const Art cheering =
            wobbling(shapeWithFace(Form::Star, bright(i), Mood::Laughing).still().scaled(0.36), 14, 16);
        // The stars start from the middle, where the trophy placed after them covers them, and
        // arrive one after another at frames 10 to 24. The half step puts the first at 22.5
        // degrees, so none stands straight above or below the cup.
        prize.place(cheering).key(10 + 2 * i, Ease::BackOut).at(polar({}, 190, (i + 0.5) * 360 / stars));
    }
    prize.place(pulsing(withFace(picture("trophy", 230), {0, -48}, 84, Mood::Laughing), 0.05));
    return prize;
}

Art spaceFinale()
{
    return finale(spaceTrophy(), 3);
}

void placeBannerAndVictory(ClipBuilder& movie)
{
    ClipBuilder que;
    que.place(banner({560, 96}, pink));
    que.place(shooting::questionText, textField(Rect::centred({0, -6}, 420, 70), 48, ink));
    ClipBuilder question;
    // The banner is 96 high, so moving it down by 48 puts the clip's origin at the middle of its
    // top edge.
    question.place(shooting::questionCard, que).at(0, 48);

    // The lanes spread with the banner's height as it is placed. Tiny, it leaves them the same on every screen.
    movie.place(shooting::question, question).scaled(0.01).passThrough();
    // The dimmer and the star rush come last so that, once shown, they cover what this function
    // and earlier calls have placed.
    movie.place(shooting::wrong, dimmer()).hidden();
    movie.place(shooting::victory, starRush()).hidden().passThrough();
}

} // namespace zunto::content
