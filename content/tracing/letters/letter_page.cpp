/*
 * Builds the page on which one letter is traced. The strokes from handwritingOf() are cut into
 * evenly spaced knots, and these set the control points, the length of each reveal clip and the
 * place of the food, so all of them must come from the same route. letterPage() lays the parts
 * from back to front: paper, guides, fills and reveals, plates and arrows, then creature, food and
 * success. Parts that belong to a stroke carry its number, counted from 1, at the end of their
 * name.
 */
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/movie/clip_builder.h"
#include "content/pictures/pictures.h"
#include "content/tracing/letters/letter_art.h"
#include "games/tracing/contract.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunto::content {
namespace {

using Points = std::vector<Point>;

// The most that neighbouring knots may lie apart along the route.
constexpr double spanLength = 36;
// Ties the reveal to the knots: frame 3k uncovers the route as far as knot k, counted from 0.
constexpr int revealFramesToASpan = 3;
/// A finger may be half of this off the line: well over the wobble of a small hand.
constexpr double hitWidth = 150;
constexpr double foodSize = 66;
/// The game stops a clip that it plays once this long before its end.
constexpr int spareFrames = 20;

constexpr std::string_view foods[] = {"strawberry", "cookie", "cupcake", "cherry", "donut", "watermelon", "apple"};

// Paints nothing and has only a size, for parts that serve as a marker or a measure.
Drawing spot(double side)
{
    return Drawing{}.frame(Rect::centred({}, side, side));
}

double heading(Point from, Point to)
{
    // In degrees. As y grows downwards, 0 points right and 90 points down.
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

/// The creature's way. On a ring it stops short, or it would begin on its food.
Points routeOf(const PenStroke& stroke)
{
    // Points are about 10 apart, so leaving out nine ends the route some 90 before its start,
    // which is more than the food's 66.
    return {stroke.points.begin(), stroke.points.end() - (stroke.closed() ? 9 : 0)};
}

/// A sheet of writing paper, with the letter on it as an empty road.
Drawing paper(const Handwriting& writing, Colour colour)
{
    const Rect sheet = Rect::centred({}, std::max(480.0, written(writing, colour, penWidth).bounds().width + 70), 580);
    Drawing page;
    page.fill(rectangle(sheet.grown(7), 62), palette::white.withAlpha(0.55));
    page.fill(rectangle(sheet, 56), palette::cream.withAlpha(0.9));
    const double left = sheet.x + 24;
    const double right = sheet.right() - 24;
    // The top line is left out where it would fall off the sheet, whose upper edge is at -290. For
    // A it lies at -210 - 47 = -257 and is drawn; for a small z it would be at -420 - 47 = -467.
    if (writing.topLine > sheet.y + 20)
        page.stroke(line({{left, writing.topLine}, {right, writing.topLine}}), palette::pale(palette::blue), 4);
    for (double x = left; x + 18 <= right; x += 34)
        page.stroke(line({{x, writing.middleLine}, {x + 18, writing.middleLine}}), palette::pale(palette::blue), 4);
    page.stroke(line({{left, writing.baseLine}, {right, writing.baseLine}}), palette::pale(palette::red), 4);

    page.add(written(writing, palette::darker(colour, 0.45), penWidth + 20).moved(0, 6));
    page.add(written(writing, linear(palette::lighter(colour, 0.2), colour), penWidth + 20));
    return page.add(written(writing, palette::white, penWidth + 2));
}

/// Chevrons that lead along the stroke, except where it runs back over the stroke that it shows together with.
Drawing guideLine(const PenStroke& stroke, const Path& shownWith, Colour colour)
{
    Drawing guide;
    const Points route = routeOf(stroke);
    // Marks every third point, about 30 apart: two dots, then a chevron at each multiple of 9.
    // Adding 3 to i, rather than taking it from the size, keeps the unsigned sum right for a dot,
    // which has only two points.
    for (std::size_t i = 3; i + 3 < route.size(); i += 3) {
        if (shownWith.passesNear(route[i], penWidth / 3))
            continue;
        if (i % 9 != 0) {
            guide.fill(circle(route[i], 5.5), palette::lighter(colour, 0.25));
            continue;
        }
        const Drawing chevron = Drawing{}.stroke(line({{-6, -13}, {7, 0}, {-6, 13}}), colour, 8);
        guide.add(chevron.rotated(heading(route[i - 1], route[i + 1])).moved(route[i]));
    }
    return guide;
}

/// Uncovers the stroke frame by frame, on top of what is uncovered already.
ClipBuilder reveal(const PenStroke& stroke, int spans, const Drawing& earlier)
{
    ClipBuilder clip;
    if (!earlier.empty())
        clip.place(earlier);
    const int frames = spans * revealFramesToASpan;
    // Gives one point more than there are frames, so frame n can show the first n + 1 points. The
    // last frame takes the whole stroke instead, which closes the part of a ring that the route
    // leaves out.
    const Points steps = evenlyAlong(routeOf(stroke), frames);
    for (int frame = 1; frame <= frames; ++frame) {
        const Points uncovered = frame < frames ? Points{steps.begin(), steps.begin() + frame + 1} : stroke.points;
        Drawing ink;
        // A dot is too short to grow, so it appears whole in the last frame.
        if (!stroke.dot || frame == frames)
            ink.stroke(line(uncovered), palette::ink, penWidth);
        clip.place(ink).onFrame(frame);
    }
    return clip.stop();
}

/// An arrow that flies along the stroke; over a dot, a tapping hand.
ClipBuilder directionArrow(const PenStroke& stroke)
{
    ClipBuilder clip;
    if (stroke.dot) {
        clip.place(kit::tappingHand()).at(stroke.points.front() + Point{14, 22}).from(2);
        return clip.lasts(48 + spareFrames);
    }
    const Points route = routeOf(stroke);
    // Steps are about 30 long and take 3 frames each, so the arrow keeps much the same speed on
    // long strokes. Short ones still get six steps.
    const Points steps = evenlyAlong(route, std::max(6, int(route.size()) / 3));
    Placing& arrow = clip.place(kit::arrow(palette::orange)).width(62).alpha(0);
    double angle = heading(steps[0], steps[1]);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        // Adds the shortest turn instead of setting the new heading. From 170 to -170 the
        // difference of -340 becomes 20, and the angle goes on to 190 rather than swinging back
        // through almost a full circle.
        angle += std::remainder(heading(steps[i], steps[i + 1]) - angle, 360);
        arrow.at(steps[i]).rotated(angle).after(3, Ease::Linear).alpha(1);
    }
    arrow.at(steps.back()).after(6).alpha(0);
    return clip.lasts(arrow.latestKey() + spareFrames);
}

/// A glow under the food, which bursts into stars when it is played.
Art foodBackdrop()
{
    ClipBuilder clip;
    clip.place(tracing::letters::plateSpot, spot(foodSize));
    clip.place(kit::glow(70, palette::yellow)).key(10).alpha(0);
    clip.place(kit::starBurst()).frames(2, 17);
    return clip.lasts(18 + spareFrames).stop();
}

Art endFood(const Art& shown, double side)
{
    ClipBuilder clip;
    clip.place(tracing::letters::foodSpot, spot(side));
    clip.place(shown).onFrame(2);
    // Rests on either frame: the first holds only the unpainted spot, the second shows the food as
    // well.
    return clip.stop().stop(2);
}

void placeControlPoints(ClipBuilder& page, int number, const Points& knots)
{
    const Art mark = spot(24);
    Points all = knots;
    // Mirrors the second knot in the first, and below the last but one in the last, so that each
    // real knot has a neighbour on both sides. Knots at 0, 36 and 72 give marks at -36, 0, 36, 72
    // and 108. This needs two knots or more.
    all.insert(all.begin(), knots[0] * 2 - knots[1]);
    all.push_back(knots.back() * 2 - knots[knots.size() - 2]);
    for (std::size_t k = 0; k < all.size(); ++k)
        page.place(fmt::format("cs{}_{}", number, k + 1), mark).at(all[k]);
}

Points knotsOf(const PenStroke& stroke)
{
    const Points route = routeOf(stroke);
    // Rounding up keeps each span within the limit: a route of 400 gets 12 spans of 33.3 and so 13
    // knots.
    return evenlyAlong(route, int(std::ceil(lengthOf(route) / spanLength)));
}

} // namespace

Drawing written(const Handwriting& writing, const Fill& ink, double width)
{
    // One path for all strokes is painted in one go, so that translucent ink, as in the shadow of
    // candyLetter(), does not darken where strokes cross.
    Path all;
    for (const PenStroke& stroke : writing.strokes)
        all = joined(all, line(stroke.points));
    return Drawing{}.stroke(all, ink, width);
}

Drawing candyLetter(const Handwriting& writing, Colour colour)
{
    Drawing candy = written(writing, palette::ink.withAlpha(0.15), penWidth + 44).moved(0, 10);
    candy.add(written(writing, palette::white, penWidth + 44));
    // 84 wide on a white 118, which leaves a rim of 17 on either side.
    candy.add(written(writing, palette::darker(colour, 0.35), penWidth + 10));
    candy.add(written(writing, colour, penWidth - 4).moved(-3, -5));
    return candy.add(written(writing, palette::lighter(colour, 0.3), penWidth * 0.3).moved(-10, -14));
}

Art letterPage(char letter, const LetterKit& kit, bool overlapped)
{
    const Handwriting writing = handwritingOf(letter);
    // Yellow gives way to blue on this page only; the icon and the trophy keep the letter's own
    // bright colour.
    const Colour colour = palette::bright(letter) == palette::yellow ? palette::blue : palette::bright(letter);
    const auto forEachStroke = [&](const auto& place) {
        for (int number = 1; number <= std::ssize(writing.strokes); ++number)
            place(number, writing.strokes[number - 1],
                  [=](const char* part) { return fmt::format("{}{}", part, number); });
    };

    ClipBuilder page;
    page.place(tracing::letters::scaling, spot(640));
    page.place(paper(writing, colour));
    page.place(tracing::letters::drawnCurve, Art{}).hidden();
    Path flowedFrom;
    forEachStroke([&](int, const PenStroke& stroke, auto name) {
        page.place(name(tracing::letters::guide), guideLine(stroke, flowedFrom, colour));
        // Remembered for the next stroke only. In h the arch starts back up the stem, so its guide
        // stays empty until it is clear of the stem.
        flowedFrom = stroke.flowsOn ? line(stroke.points) : Path{};
    });
    if (!overlapped)
        page.place(tracing::letters::fill, kit.fills);

    Drawing earlier;
    forEachStroke([&](int number, const PenStroke& stroke, auto name) {
        const Points knots = knotsOf(stroke);
        placeControlPoints(page, number, knots);
        page.place(name(tracing::letters::path), Drawing{}.stroke(line(stroke.points), transparent, hitWidth));
        // Each stroke has its fill shifted by a different amount, (17, 0) for the first and (34,
        // 11) for the second, so that the pattern breaks where they cross.
        if (overlapped)
            page.place(name(tracing::letters::masking), kit.fills).at(17 * number, 11 * number - 11);
        page.place(name(tracing::letters::reveal), reveal(stroke, int(knots.size()) - 1, earlier));
        // With a single fill, each reveal must also hold the strokes before it, or they would
        // vanish when the next begins. Strokes with fills of their own reveal only themselves.
        if (!overlapped)
            earlier.stroke(line(stroke.points), palette::ink, penWidth);
    });

    // Where a stroke turns back, a small finger seldom goes the whole way: its unseen food lies one span early.
    const auto foodPlace = [](const PenStroke& stroke) { return *(knotsOf(stroke).end() - (stroke.flowsOn ? 2 : 1)); };
    forEachStroke([&](int number, const PenStroke& stroke, auto name) {
        page.place(name(tracing::letters::plate), foodBackdrop()).at(foodPlace(stroke)).scaled(0.7).passThrough();
        if (kit.arrows)
            page.place(name(tracing::letters::arrow), directionArrow(stroke));
        if (stroke.flowsOn)
            page.place(fmt::format("star{}_isHidden", number), spot(4)).at(foodPlace(stroke));
    });

    page.place(tracing::letters::stars, kit.stars).scaled(0.33).passThrough();
    page.place(tracing::letters::creature, kit.creatures);
    forEachStroke([&](int number, const PenStroke& stroke, auto name) {
        // Strokes in a row get different foods: for A, 66 % 7 = 3 is a cherry and the next a
        // donut. A stroke that flows on gets an empty picture instead.
        const Art snack = kit::wobbling(picture(foods[(letter + number) % std::size(foods)], foodSize), 8);
        page.place(name(tracing::letters::food), stroke.flowsOn ? endFood(Art{}, 4) : endFood(snack, foodSize))
            .at(foodPlace(stroke));
    });
    page.place(tracing::letters::success, kit.success).hidden().stopped();
    return page;
}

} // namespace zunto::content
