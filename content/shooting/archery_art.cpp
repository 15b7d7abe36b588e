#include "content/shooting/archery_art.h"

#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/hints.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "games/shooting/contract.h"

#include <cmath>
#include <numbers>

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::archery;

/// Of the bow's nock, where the arrow sets off, in the archer's space; and of its tips, from the nock.
constexpr Point nock{70, -30};
constexpr Point tip{22, 96};
constexpr double fullDraw = 50;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

Drawing stave()
{
    const Path wood = svgPath("M22-96C74-70 86-24 86 0C86 24 74 70 22 96L16 88C64 62 74 22 74 0C74-22 64-62 16-88Z");
    return Drawing{}
        .fill(wood, linear(lighter(brown, 0.25), brown))
        .stroke(wood, darker(brown, 0.3), 3)
        .fill(rectangle({68, -16, 22, 32}, 6), red);
}

/// Half of the string, from a tip, as long as `length` along its own x axis.
Drawing stringHalf()
{
    return Drawing{}.fill(rectangle({0, -1.6, 1, 3.2}), cream);
}

/// The stave with its string drawn back by n / 2 on frame n; from `release` on the string snaps back.
Art bowArt(int frames, std::optional<int> release)
{
    ClipBuilder clip;
    clip.place(stave());
    const int drawn = release ? *release - 1 : frames;
    for (const int side : {-1, 1}) {
        const Point from{tip.x, side * tip.y};
        Placing& half = clip.place(stringHalf()).at(from);
        for (int frame = 1; frame <= drawn; frame += (drawn - 1) / 4) {
            const Point to{-fullDraw * (frame - 1) / (drawn - 1), 0};
            const Point way = to - from;
            half.key(frame, Ease::Linear).rotated(degrees(std::atan2(way.y, way.x))).scaled(distance(from, to), 1);
        }
        if (release) {
            const Point way = Point{0, 0} - from;
            half.key(*release + 2, Ease::BackOut)
                .rotated(degrees(std::atan2(way.y, way.x)))
                .scaled(distance(from, {}), 1);
        }
    }
    clip.lasts(frames);
    return clip.stop(1);
}

Drawing arrowDrawing(bool withHead)
{
    Drawing drawn;
    drawn.fill(rectangle({-62, -3, 96, 6}, 3), linear(lighter(wood, 0.2), darker(wood, 0.1), {0, 0}, {0, 1}));
    for (const int side : {-1, 1})
        drawn.fill(polygon({{-64, 0}, {-48, side * 0.1}, {-34, side * 14.0}, {-56, side * 14.0}}), pink);
    if (withHead)
        drawn.fill(polygon({{30, -9}, {50, 0}, {30, 9}}), grey)
            .stroke(polygon({{30, -9}, {50, 0}, {30, 9}}), darker(grey, 0.4), 2);
    return drawn;
}

/// The arrow that flies, pointing along its x axis, with its head apart.
Art flyingArrow()
{
    ClipBuilder clip;
    clip.place(arrowDrawing(false));
    clip.place(head, arrowDrawing(true).clipped(rectangle({28, -12, 26, 24})));
    return clip;
}

/// The paw that draws the string back, with the arrow nocked, by n / 2 on frame n.
Art drawingHand(int frames)
{
    Drawing paw = arrowDrawing(true).moved(0, 0);
    paw.add(shaded(circle({-6, 0}, 15), Colour::rgb(0xC8643B)));
    // At rest the paw waits empty; the arrow is nocked as soon as the string is drawn.
    ClipBuilder clip;
    clip.place(paw).from(2).at(-fullDraw / frames, 0).key(frames, Ease::Linear).at(-fullDraw, 0);
    clip.place(shaded(circle({-6, 0}, 15), Colour::rgb(0xC8643B))).onFrame(1);
    return clip.stop(1);
}

Art rightAnimation()
{
    ClipBuilder clip;
    clip.place(starBurst()).at(-40, -120).scaled(1.5);
    clip.place(rightMark()).at(80, -190).scaled(0.2).key(8, Ease::BackOut).scaled(1).key(24).key(30).alpha(0);
    return clip.lasts(30).stop(30);
}

Art wrongAnimation()
{
    ClipBuilder clip;
    clip.place(wrongMark()).at(80, -190).scaled(0.2).key(6, Ease::BackOut).scaled(0.9).key(18).key(22).alpha(0);
    return clip.lasts(22).stop(22);
}

} // namespace

Art archer(ArcherParts parts)
{
    constexpr std::array<std::pair<const char*, MascotPose>, 6> poses{{{idle, MascotPose::Rest},
                                                                       {aiming, MascotPose::Think},
                                                                       {waiting, MascotPose::Rest},
                                                                       {right, MascotPose::Cheer},
                                                                       {wrong, MascotPose::Sorry},
                                                                       {success, MascotPose::Cheer}}};
    ClipBuilder clip;
    // The archer is sized by the height of this box. At this height the full pull at each slot's fixed angle meets
    // that slot on every screen from 4:3 to 20:9, with some room on either side.
    clip.frame({-180, -157, 340, 370});
    for (int frame = 1; const auto& [label, pose] : poses) {
        if (frame == 6 && !parts.drawnByHand)
            break;
        clip.place(mascot(pose).still()).onFrame(frame).at(-80, 170);
        clip.label(frame, label).stop(frame);
        ++frame;
    }
    clip.place(bow, bowArt(parts.bowFrames,
                           parts.drawnByHand ? std::nullopt : std::optional{shooting::archery::letters::release}))
        .at(nock);
    if (parts.drawnByHand)
        clip.place(hands, drawingHand(drawFrames)).at(nock);
    for (int k = 1; k <= dots; ++k)
        clip.place(contract::numbered(dot, k),
                   Drawing{}.fill(circle({}, 5), white).stroke(circle({}, 5), ink.withAlpha(0.4), 2))
            .at(nock)
            .hidden();
    clip.place(shooting::archery::arrow, flyingArrow()).at(nock).hidden();
    if (parts.drawnByHand)
        clip.place(tapHand, pulsing(hand().rotated(-30), 0.06, 30)).at(-30, 40).passThrough();
    clip.place(rightAnswer, rightAnimation()).onFrame(4).passThrough();
    clip.place(wrongAnswer, wrongAnimation()).onFrame(5).passThrough();
    if (parts.drawnByHand)
        clip.place(success, once(wellDone())).onFrame(6).at(460, -230).scaled(1.4).passThrough();
    return clip;
}

Art wordBubble(double textSize)
{
    constexpr double radius = 100;
    Drawing film;
    film.fill(circle({}, radius),
              radial({{0, white.withAlpha(0.1)}, {0.8F, sky.withAlpha(0.25)}, {1, pale(sky).withAlpha(0.7)}}));
    film.stroke(circle({}, radius), white.withAlpha(0.85), 5);
    film.fill(ellipse({-44, -52}, 26, 14, -35), white.withAlpha(0.75));
    ClipBuilder inner;
    inner.place(bubbleText, textField(Rect::centred({0, 4}, 170, 110), textSize, ink));
    ClipBuilder card;
    card.place(bubbleInner, inner);
    ClipBuilder clip;
    clip.place(film).key(2).key(6, Ease::QuadOut).scaled(1.3).alpha(0);
    clip.place(bubbleCard, card).key(2).key(5, Ease::QuadIn).scaled(1.2).alpha(0);
    clip.place(spray(pale(sky))).frames(2, 15);
    clip.place(starBurst()).frames(2, 15).scaled(0.7);
    return clip.lasts(16).stop(1).stop(16);
}

void placeRange(ClipBuilder& movie, kit::Scenery place, const std::vector<int>& bubbleOrder, double textSize,
                ArcherParts parts)
{
    movie.place(background, livelyScenery(place));
    const Art bubbleArt = wordBubble(textSize);
    for (const int number : bubbleOrder)
        movie.place(contract::numbered(bubble, number), bubbleArt);
    movie.place(shooting::archery::player, archer(parts));
    ClipBuilder banner;
    banner.place(kit::banner({760, 120}, sky));
    banner.place(questionText, textField(Rect::centred({0, -6}, 600, 80), 50, ink));
    movie.place(question, banner).passThrough();
}

} // namespace zunto::content
