/*
 * Draws the vehicles as vector art and poses them. A maker hands `shell` an outline, a paint, the
 * axles and a livery, lays windows, lamps and extras over the body it gets back, and then sets the
 * face and the dots. Face and wheels stay out of the body, so that the poses at the end can choose
 * a mood, slip a coat beneath the wheels, or turn them. Outlines, faces and dots share the
 * coordinates of `vehicleBox`, with y running down.
 */
#include "content/tracing/vehicles.h"

#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "content/pictures/pictures.h"

#include <utility>

namespace zunto::content {
namespace {

using namespace palette;

constexpr double wheelRadius = 58;
// 470 - 58 = 412, so that the tyres touch the ground. The bodies end at y = 410, so the lower half
// of a wheel hangs out beneath them.
constexpr double axleHeight = vehicleGround - wheelRadius;
constexpr double faceWidth = 125;
constexpr Colour tyre = Colour::rgb(0x464059);
constexpr Colour chrome = Colour::rgb(0xDDE4F0);

Drawing wheel()
{
    Drawing wheel;
    wheel.fill(circle({}, wheelRadius), tyre).stroke(circle({}, 46), lighter(tyre, 0.12), 4);
    wheel.fill(circle({}, 33), radial(white, chrome), grey, 3).fill(circle({}, 10), grey);
    // Five bolts, 72 degrees apart; the turn in `driving` counts on this spacing.
    for (int bolt = 0; bolt < 5; ++bolt)
        wheel.fill(circle(polar({}, 21, bolt * 72), 4.5), grey);
    return wheel;
}

Drawing pane(const Path& outline, Colour frame)
{
    Drawing glass;
    const Rect box = outline.bounds();
    const Point middle = box.centre();
    // Both streaks span 140 in height, more than the tallest pane of these vehicles at 110, so the
    // clip cuts them off at the glass and no end shows.
    glass.stroke(line({middle + Point{-30, 70}, middle + Point{30, -70}}), white.withAlpha(0.5), 22);
    glass.stroke(line({middle + Point{0, 70}, middle + Point{60, -70}}), white.withAlpha(0.5), 8);
    return Drawing{}
        .fill(outline, linear(lighter(sky, 0.7), lighter(sky, 0.2)))
        .add(glass.clipped(outline))
        .stroke(outline, darker(frame, 0.35), 6);
}

/// Paints the shell, with the stripes and panels of `livery` inside it.
Vehicle shell(std::string_view outline, Colour paint, std::vector<double> axles, const Drawing& livery = {})
{
    Vehicle vehicle{.outline = svgPath(outline), .axles = std::move(axles)};
    Drawing inside = livery;
    inside.fill(rectangle({0, 378, vehicleBox.width, 40}), darker(paint, 0.3).withAlpha(0.55));
    // Reads the member, as the parameter has been moved from. The arch's radius of 58 + 13 = 71,
    // less half its ring of 10, leaves a dark gap of 8 round the tyre.
    for (const double x : vehicle.axles)
        inside.fill(circle({x, axleHeight}, wheelRadius + 13), darker(tyre, 0.5), darker(paint, 0.3), 10);
    // The rim comes after the clipped livery and covers its cut edge.
    vehicle.body.fill(vehicle.outline, linear(lighter(paint, 0.22), paint))
        .add(inside.clipped(vehicle.outline))
        .stroke(vehicle.outline, darker(paint, 0.4), 6);
    return vehicle;
}

/// Bumpers and lamps, for a body that reaches from x = 20 to 660.
void fitOut(Vehicle& vehicle, double lampHeight)
{
    // Added without a clip, so that the bumpers stand out past the body, from x = 5 to 604 + 71 =
    // 675. The yellow lamp is at the front, on the left.
    vehicle.body.add(kit::glossy(ellipse({36, lampHeight}, 17, 24), lighter(yellow, 0.4)))
        .add(kit::glossy(rectangle({642, lampHeight - 12, 22, 40}, 9), orange))
        .add(kit::glossy(rectangle({5, 378, 76, 36}, 18), chrome))
        .add(kit::glossy(rectangle({604, 378, 71, 36}, 18), chrome));
}

void addHandle(Vehicle& vehicle, Point at)
{
    vehicle.body.fill(rectangle(Rect::centred(at, 34, 11), 5.5), white, grey, 2);
}

Drawing shadow()
{
    return kit::groundShadow(640).scaled(1, 0.45).moved(vehicleBox.width / 2, vehicleGround - 2);
}

} // namespace

Vehicle littleCar()
{
    Drawing livery;
    livery.stroke(svgPath("M235 150Q285 116 360 116"), white.withAlpha(0.5), 9);
    Vehicle car = shell("M50 410Q20 410 20 375V340Q20 262 110 252L160 246Q205 92 350 92H385Q530 92 578 240"
                        "Q660 258 660 340V375Q660 410 630 410Z",
                        red, {160, 525}, livery);
    car.body.add(pane(svgPath("M205 240Q240 132 352 130V240Z"), red))
        .add(pane(svgPath("M382 130Q490 132 530 240H382Z"), red));
    fitOut(car, 318);
    addHandle(car, {455, 275});
    car.face = {335, 312};
    // A dot need not lie exactly on the outline, as `stretch` in the wash takes the nearest point.
    // The order matters: clockwise from the front bumper over the roof, as the path runs, which
    // leaves the underside between the last dot and the first.
    car.dots = {{22, 390},  {42, 284},  {160, 246}, {228, 132}, {368, 92},
                {510, 130}, {578, 240}, {652, 300}, {656, 394}};
    return car;
}

Vehicle familyCar()
{
    Drawing livery;
    livery.fill(rectangle({0, 90, 680, 42}), white).fill(rectangle({0, 256, 680, 14}), white.withAlpha(0.8));
    Vehicle car = shell("M45 410Q20 410 20 385V300Q20 256 66 250L165 238L222 126Q234 104 262 104H590Q622 104 630 134"
                        "L660 260V385Q660 410 635 410Z",
                        blue, {150, 530}, livery);
    car.body.add(pane(polygon({{200, 240}, {248, 146}, {345, 146}, {345, 240}}, 14), blue))
        .add(pane(rectangle({368, 146, 112, 94}, 14), blue))
        .add(pane(polygon({{503, 146}, {600, 146}, {622, 240}, {503, 240}}, 14), blue));
    for (const double x : {320, 540})
        car.body.stroke(line({{x, 100}, {x, 82}}), tyre, 10);
    car.body.add(kit::glossy(svgPath("M240 70Q300 46 430 46T620 62Q624 82 600 82H262Q240 82 240 70Z"), yellow))
        .stroke(line({{290, 65}, {590, 65}}), orange, 6);
    fitOut(car, 305);
    addHandle(car, {455, 290});
    car.face = {335, 322};
    car.dots = {{22, 394},  {30, 270},  {165, 238}, {236, 110}, {364, 104},
                {490, 104}, {618, 114}, {660, 260}, {658, 394}};
    return car;
}

Vehicle iceCreamTruck()
{
    const Colour mint = lighter(teal, 0.3);
    Drawing livery;
    livery.fill(rectangle({0, 0, 680, 285}), linear(white, cream));
    // Scallops of radius 27 at steps of 53 overlap by 1, so no gap opens along the cream edge.
    for (double x = 20; x < 680; x += 53)
        livery.fill(circle({x, 278}, 27), cream);
    Vehicle van = shell("M45 410Q20 410 20 385V310Q20 272 58 262L82 255L128 146Q140 120 172 120H620Q660 120 660 160"
                        "V385Q660 410 635 410Z",
                        mint, {145, 535}, livery);
    van.body.add(pane(polygon({{116, 256}, {158, 156}, {262, 156}, {262, 256}}, 16), mint))
        .fill(rectangle({312, 160, 300, 112}, 10), linear(darker(purple, 0.3), lighter(purple, 0.2)));
    // The treats stand at x = 368, 462 and 556, evenly about the hatch's middle, 312 + 300 / 2 =
    // 462; exchange passes the old x and steps on.
    double x = 368;
    for (const char* treat : {"ice cream", "cupcake", "ice cream"})
        van.body.add(picture(treat, 68).moved(std::exchange(x, x + 94), 234));
    // Seven flaps of 46 reach from x = 301 to 623, 11 beyond the hatch on either side. Drawn after
    // the treats, they hang in front of them.
    for (int stripe = 0; stripe < 7; ++stripe) {
        const Path flap = svgPath("M0 0H46V30A23 20 0 0 1 0 30Z");
        van.body.add(
            Drawing{}.fill(flap, stripe % 2 ? white : pink, darker(pink, 0.15), 2).moved(301 + 46 * stripe, 144));
    }
    van.body.add(kit::glossy(rectangle({298, 266, 328, 18}, 9), pink))
        .add(picture("ice cream", 116).moved(458, 59))
        .add(kit::glossy(rectangle({426, 106, 64, 14}, 6), pink));
    fitOut(van, 318);
    van.face = {340, 336};
    van.dots = {{22, 394},  {40, 270},  {136, 134}, {266, 120}, {394, 120},
                {522, 120}, {648, 132}, {660, 262}, {658, 394}};
    return van;
}

Vehicle deliveryTruck()
{
    const Path load = rectangle({262, 70, 398, 280}, 22);
    Drawing livery;
    // Darkens the body behind the cab. The load covers this down to y = 350; below that it shows
    // as the chassis.
    livery.fill(rectangle({262, 0, 420, 420}), tyre);
    // The rear axles are 130 apart: tyres 116 wide leave 14 between them, while their wider arches
    // run together.
    Vehicle truck = shell("M45 410Q20 410 20 385V290Q20 266 34 246L82 166Q94 146 120 146H262V92Q262 70 284 70H638"
                          "Q660 70 660 92V385Q660 410 635 410Z",
                          green, {135, 425, 555}, livery);
    Drawing band;
    band.fill(svgPath("M262 290Q360 250 460 290T660 290V350H262Z"), orange);
    truck.body.fill(load, linear(lighter(yellow, 0.45), yellow))
        .add(band.clipped(load))
        .stroke(load, darker(orange, 0.2), 6)
        .add(picture("apple", 112).rotated(-10).moved(350, 178))
        .add(picture("carrot", 122).moved(462, 176))
        .add(picture("pear", 118).rotated(10).moved(574, 176))
        .add(pane(polygon({{62, 256}, {108, 176}, {232, 176}, {232, 256}}, 16), green));
    fitOut(truck, 318);
    truck.face = {168, 298};
    truck.dots = {{22, 394}, {24, 268}, {98, 152}, {262, 150}, {300, 70}, {470, 70}, {654, 76}, {660, 236}, {658, 394}};
    return truck;
}

Vehicle fireTruck()
{
    Drawing livery;
    livery.fill(rectangle({0, 338, 680, 18}), yellow).stroke(line({{272, 150}, {272, 410}}), darker(red, 0.3), 6);
    Vehicle engine = shell("M45 410Q20 410 20 385V280Q20 258 30 238L62 160Q72 136 102 136H246Q272 136 272 162V186H636"
                           "Q660 186 660 210V385Q660 410 635 410Z",
                           red, {140, 530}, livery);
    Drawing& body = engine.body;
    body.add(pane(polygon({{56, 250}, {90, 166}, {240, 166}, {240, 250}}, 16), red));
    body.add(kit::glossy(svgPath("M118 134V116A30 30 0 0 1 178 116V134Z"), blue));

    body.fill(circle({355, 264}, 56), darker(red, 0.3));
    // Dark rings 14 wide at steps of 14 just touch, which leaves a dark line of 5 between the
    // cream coils.
    for (const double radius : {44, 30, 16})
        body.stroke(circle({355, 264}, radius), darker(sand, 0.25), 14).stroke(circle({355, 264}, radius), cream, 9);
    for (const double x : {432, 536}) {
        body.add(kit::shaded(rectangle({x, 214, 92, 102}, 10), chrome));
        for (const double y : {236, 256, 276})
            body.stroke(line({{x + 12, y}, {x + 80, y}}), grey, 3);
        body.stroke(line({{x + 32, 299}, {x + 60, 299}}), tyre, 7);
    }

    // Built along the x axis with its pivot at the origin, so that one rotation and one move set
    // it up. At 9 degrees the left end rises by 425 * sin 9, about 66. The rails come after the
    // rungs and cover their ends.
    Drawing ladder;
    for (double x = -400; x < 0; x += 42)
        ladder.stroke(line({{x, -22}, {x, 22}}), grey, 13).stroke(line({{x, -22}, {x, 22}}), white, 7);
    for (const double y : {-22, 22})
        ladder.fill(rectangle({-425, y - 8, 445, 16}, 8), linear(white, chrome), grey, 3);
    body.add(kit::glossy(polygon({{540, 184}, {560, 126}, {620, 126}, {640, 184}}, 12), yellow))
        .add(ladder.rotated(9).moved(632, 128));
    fitOut(engine, 305);
    engine.face = {168, 292};
    // Two dots more than the other vehicles have. The three from (208, 40) on follow the ladder,
    // well above the outline, and the last two lie under the wheels, just over the ground.
    engine.dots = {{22, 394},  {20, 272},  {78, 142},  {208, 40},  {356, 62}, {504, 86},
                   {652, 110}, {660, 250}, {658, 394}, {530, 468}, {140, 468}};
    return engine;
}

Drawing faceOf(const Vehicle& vehicle, kit::Mood mood)
{
    return kit::stillFace(mood).scaled(faceWidth / 100).moved(vehicle.face);
}

Drawing wheelsOf(const Vehicle& vehicle)
{
    Drawing wheels;
    for (const double x : vehicle.axles)
        wheels.add(wheel().moved(x, axleHeight));
    return wheels;
}

Drawing parked(const Vehicle& vehicle, kit::Mood mood)
{
    return Drawing{vehicle.body}.add(faceOf(vehicle, mood)).add(wheelsOf(vehicle));
}

Art idling(const Vehicle& vehicle, kit::Mood mood, const Drawing& coat)
{
    // The coat goes over the body but under the wheels and the face, so mud is painted over
    // neither.
    return kit::withFace(shadow().add(vehicle.body).add(coat).add(wheelsOf(vehicle)), vehicle.face, faceWidth, mood);
}

Art driving(const Vehicle& vehicle)
{
    ClipBuilder clip;
    clip.place(shadow());
    // Body and face rise by 9 and sink back, while the wheels and the shadow, placed apart, stay
    // on the ground.
    clip.place(kit::withFace(vehicle.body, vehicle.face, faceWidth, kit::Mood::Laughing))
        .key(5)
        .at(0, -9)
        .key(11)
        .at(0, 0);
    // After two bolt spacings, 144 degrees, the wheel looks as it did at the start. The step from
    // frame 11 back to frame 1 counts as part of the turn, so the key stops at 10 / 11 of it,
    // about 131 degrees; a full 144 would show one pose twice and make the wheel stutter. The
    // minus rolls it leftwards.
    for (const double x : vehicle.axles)
        clip.place(wheel()).at(x, axleHeight).key(11, Ease::Linear).rotated(-144.0 * 10 / 11);
    return clip;
}

} // namespace zunto::content
