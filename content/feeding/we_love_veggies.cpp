#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/plants.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "content/tracing/numbered_dot.h"
#include "games/feeding/contract.h"

#include <algorithm>
#include <cmath>

// The dots lie on the outline of the vegetable, which is traced from its picture, so that joining them draws it.
// Once it is whole it slides away, the garden gives way to the kitchen, and the real one drops onto the table.
namespace zunto::content {
namespace {

using namespace feeding::veggies;
using namespace palette;

constexpr double board = 640; ///< The side of a dot picture, whose origin is its top left corner.
constexpr double vegetableSide = 470;
constexpr int strokeFrames = 6;
constexpr int doneFrames = 30;
constexpr double tableWidth = 1600;
constexpr double tableHeight = 660;
constexpr double tableTop = 190; ///< The cloth on the top, seen from the front.
/// Of the monsters' clip, about its origin: the game fits its width to the screen and lets its top quarter show.
constexpr Rect monsterBox = Rect::centred({}, 600, 1200);
constexpr double mouthHeight = 756;

Drawing drawingOf(std::size_t number)
{
    const std::string_view word = vegetables[number];
    Drawing drawn = word == "okra" ? kit::okra().rotated(-45) : word == "artichoke" ? kit::artichoke() : picture(word);
    if (repeated(number))
        drawn = drawn.mirrored();
    return drawn.fitted(vegetableSide);
}

/// No two dots stand nearer than this, wherever the outline lets them: more than a dot's width.
constexpr double minimumGap = 90;

/// Points on the outline, evenly along it, clockwise from the top; the last stops short of the first.
std::vector<Point> dotsOn(const Drawing& vegetable)
{
    std::vector<Point> outline;
    for (auto loop : contour(vegetable).flattened())
        if (loop.size() > outline.size())
            outline = std::move(loop);
    const auto top = std::ranges::min_element(outline, {}, [](Point p) { return p.y; });
    std::rotate(outline.begin(), top, outline.end());
    outline.push_back(outline.front());
    double area = 0;
    for (std::size_t k = 0; k + 1 < outline.size(); ++k)
        area += outline[k].x * outline[k + 1].y - outline[k + 1].x * outline[k].y;
    if (area < 0) // Screen space runs down, so a positive area turns clockwise.
        std::ranges::reverse(outline);

    std::vector<double> along{0};
    for (std::size_t k = 1; k < outline.size(); ++k)
        along.push_back(along.back() + distance(outline[k - 1], outline[k]));
    const auto pointAt = [&](double at) {
        at = std::fmod(at + along.back(), along.back());
        const auto next = std::ranges::upper_bound(along, at) - along.begin();
        const auto i = std::size_t(std::clamp<std::ptrdiff_t>(next, 1, std::ssize(along) - 1));
        const double share = (at - along[i - 1]) / std::max(along[i] - along[i - 1], 1e-9);
        return mix(outline[i - 1], outline[i], share);
    };
    const double step = along.back() / (dotsPerPicture + 0.4);
    std::vector<Point> dots;
    for (int k = 0; k < dotsPerPicture; ++k)
        dots.push_back(pointAt(k * step));
    // Where the outline doubles back, as between two spears, a dot can fall on another one across the gap: it moves
    // along the outline, by less than half a step, to where it stands clearest of the others.
    const auto clearance = [&](Point at, std::size_t self) {
        double nearest = board;
        for (std::size_t j = 0; j < dots.size(); ++j) {
            if (j != self)
                nearest = std::min(nearest, distance(at, dots[j]));
        }
        return nearest;
    };
    for (std::size_t k = 1; k < dots.size(); ++k) {
        if (clearance(dots[k], k) >= minimumGap)
            continue;
        double best = double(k) * step;
        for (int tried = -8; tried <= 8; ++tried) {
            const double at = double(k) * step + tried * step / 20;
            if (clearance(pointAt(at), k) > clearance(pointAt(best), k))
                best = at;
        }
        dots[k] = pointAt(best);
    }
    return dots;
}

constexpr double dotScale = 0.8;

/// A dot that a small finger finds: an unseen ring lets it answer within 0.12 H of the screen, or as far as halfway
/// to the nearest other dot where that is nearer, so that it takes nothing of a neighbour's reach.
Drawing reachable(const Drawing& dot, Point at, const std::vector<Point>& dots)
{
    double nearest = board;
    for (const Point other : dots)
        if (other != at)
            nearest = std::min(nearest, distance(at, other));
    const double reach = std::clamp(nearest / 2 / dotScale, 40.0, 60.0); // The dot's own ring is 40.
    return Drawing{}.fill(circle({}, reach), transparent).add(dot);
}

/// The stroke that joins two dots, drawn from the first to the second.
Art joining(Point from, Point to)
{
    ClipBuilder clip;
    for (int frame = 1; frame <= strokeFrames; ++frame) {
        const Point end = mix(from, to, double(frame) / strokeFrames);
        clip.place(Drawing{}.stroke(line({from, end}), ink, 20).stroke(line({from, end}), white, 11)).onFrame(frame);
    }
    return clip.stop(strokeFrames);
}

/// The faint outline and shadow that show what is being drawn.
Art faintOutline(const Drawing& vegetable)
{
    ClipBuilder clip;
    clip.place(silhouette(vegetable, white.withAlpha(0.55))).frames(1, 3);
    clip.place(lineArt(vegetable, ink, 4)).alpha(0.18).frames(1, 3).passThrough();
    return clip.stop(3);
}

/// The whole vegetable bounces in with a sparkle.
Art finishedPicture(const Drawing& vegetable)
{
    ClipBuilder clip;
    clip.place(kit::rays(300, yellow.withAlpha(0.5), 14))
        .scaled(0.2)
        .alpha(0)
        .key(10, Ease::QuadOut)
        .scaled(1)
        .alpha(1);
    clip.place(vegetable).scaled(0.6).alpha(0).key(8, Ease::BackOut).scaled(1.08).alpha(1).key(14).scaled(1);
    clip.place(kit::twinkles(vegetable.bounds(), 8)).from(8);
    return clip.label(12, whistleLabel).stop(doneFrames);
}

Art dotPictureOf(const Drawing& vegetable, const std::vector<Point>& dots)
{
    const Point centre{board / 2, board / 2};
    const Drawing placed = vegetable.moved(centre);
    ClipBuilder clip;
    clip.frame({0, 0, board, board}).passThrough();
    for (int k = 1; k < dotsPerPicture; ++k)
        clip.place(contract::numbered(segment, k), joining(dots[k - 1] + centre, dots[k] + centre)).hidden().stopped();
    clip.place(contract::numbered(segment, dotsPerPicture), faintOutline(placed));
    clip.place(finished, finishedPicture(vegetable)).at(centre).hidden().stopped();
    ClipBuilder layer;
    for (int k = 1; k <= dotsPerPicture; ++k)
        layer.place(contract::numbered(dot, k), reachable(numberedDot(k), dots[std::size_t(k - 1)], dots))
            .at(dots[std::size_t(k - 1)] + centre)
            .scaled(dotScale);
    clip.place(feeding::veggies::dots, layer);
    return clip;
}

/// Frame 1 holds the vegetable whole; then it tumbles into the mouth.
Art realVegetable(const Drawing& vegetable)
{
    ClipBuilder clip;
    clip.place(kit::groundShadow(vegetable.bounds().width * 0.8)).at(0, vegetable.bounds().bottom() - 6).frames(1, 1);
    clip.place(bordered(vegetable, 8)).key(2).key(12, Ease::QuadIn).scaled(0.05).rotated(60);
    return clip.stop(12);
}

/// The garden, which gives way to the kitchen once the vegetable is whole.
Art background()
{
    ClipBuilder clip;
    clip.place(kit::scenery(kit::Scenery::Garden));
    clip.place(kit::scenery(kit::Scenery::Kitchen)).alpha(0).key(2).key(20, Ease::QuadInOut).alpha(1);
    return clip.stop(20);
}

/// A table with a checked cloth, which slides in from the left.
Art table()
{
    const Rect cloth{0, 0, tableWidth, tableTop};
    Drawing drawn;
    drawn.fill(rectangle({0, tableTop - 20, tableWidth, tableHeight - tableTop + 20}), kit::painted(kit::bark));
    drawn.fill(rectangle(cloth, 18), cream);
    const Colour check = lighter(red, 0.2).withAlpha(0.3);
    for (double x = 0; x < tableWidth; x += 80)
        drawn.fill(rectangle({x, 0, 40, tableTop}), check);
    for (double y = 0; y < tableTop; y += 60)
        drawn.fill(rectangle({0, y, tableWidth, 30}), check);
    drawn.fill(rectangle({0, tableTop - 14, tableWidth, 14}), darker(cream, 0.25));
    drawn.fill(rectangle({0, tableTop, tableWidth, 40}), linear(Colour::rgb(0x000000).withAlpha(0.25), transparent));
    ClipBuilder clip;
    clip.place(drawn).key(16, Ease::QuadOut).moved(tableWidth * (1 - 0.05 / 1.1), 0);
    return clip.stop(16);
}

Art hintHand()
{
    // It points the way that it glides.
    ClipBuilder clip;
    clip.place(kit::hand().rotated(90));
    return clip;
}

} // namespace

Pack weLoveVeggies()
{
    Pack pack{feeding::veggies::pack, key};
    MovieBuilder& movie = pack.movie();
    movie.place(feeding::background, background());
    movie.place(homeScreen, Art{});
    movie.place(loading, Art{});
    movie
        .place(feeding::veggies::monsters,
               chompMonsters(std::vector(feeding::monsterCount, std::vector{Drawing{}}), {green},
                             {.beckons = false,
                              .staresWhole = true,
                              .cues = {.chew = "PS_eating/Chew1.mp3",
                                       .burp = "PS_actions/Burpnew.mp3",
                                       .farewell = "PS_whistle/WhistleDouble2.mp3",
                                       .leave = "PS_whistle/Whistle2.mp3",
                                       .slurp = "PS_eating/Slurp16.mp3",
                                       .pop = "PS_whistle/WhistleShort11.mp3"},
                              .mouthArea = feeding::veggies::mouthArea,
                              .box = monsterBox,
                              .mouthHeight = mouthHeight}))
        .passThrough();
    movie.place(feeding::veggies::table, table());

    std::vector<Drawing> drawings;
    for (std::size_t n = 0; n < vegetables.size(); ++n) {
        drawings.push_back(drawingOf(n));
        movie.place(contract::numbered(vegetable, int(n)), realVegetable(drawings.back())).at(-3000, -3000);
    }
    for (std::size_t n = 0; n < vegetables.size(); ++n) {
        const std::vector<Point> dots = dotsOn(drawings[n]);
        movie.place(contract::numbered(dotPicture, int(n)), dotPictureOf(drawings[n], dots)).hidden();
        pack.item(int(n), kit::icon(withJoinedDots(drawings[n], dots), bright(int(n)), kit::IconKind::Dots));
    }
    movie.place(hand, hintHand());
    movie.place(feeding::confetti, kit::confetti()).hidden();
    pack.promise(promises());

    pack.music(music, "sunny");
    pack.sound(instruction, Sound::instruction("Join the dots!"));
    return pack;
}

} // namespace zunto::content
