/*
 * Builds the creatures that go with the letters, and a spinning ring of stars. Each body is drawn
 * about the origin round the same head: parts for the right side are mirrored to the left, and the
 * head goes on after them to hide their roots. creature() then lays a face for each mood over the
 * body and makes a clip of the moods, and creatures() gathers such clips, one state for each kind.
 * The bodies have no face of their own, since each mood brings another.
 */
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "content/tracing/letters/letter_art.h"
#include "games/tracing/contract.h"

namespace zunto::content {
namespace {

using kit::Mood;

const Path head = ellipse({0, 0}, 54, 50);

Drawing bothSides(const Drawing& right)
{
    return Drawing{right}.add(right.mirrored());
}

Drawing feeler(Colour tip)
{
    // The stalk starts inside the head, as (14/54)² + (44/50)² is about 0.84, below 1. The head
    // painted over it later hides that end.
    return Drawing{}
        .stroke(curve({{14, -44}, {20, -60}, {32, -68}}), palette::ink, 4)
        .add(kit::glossy(circle({33, -68}, 8), tip));
}

Drawing caterpillar()
{
    return bothSides(feeler(palette::red)).add(kit::glossy(head, palette::lime));
}

Drawing chick()
{
    const Drawing wing = kit::glossy(ellipse({54, 12}, 19, 11, -35), palette::orange);
    Drawing bird = bothSides(wing);
    // The upright feather comes last, so that it lies over the two that lean. All turn about (0,
    // -36), a point that the head covers.
    for (const double lean : {-28, 28, 0})
        bird.add(kit::glossy(ellipse({0, -56}, 7, 16), palette::orange).rotated(lean, {0, -36}));
    return bird.add(kit::glossy(head, palette::yellow));
}

Drawing bunny()
{
    const Colour fur = palette::lighter(palette::pink, 0.45);
    const Drawing ear =
        kit::glossy(ellipse({24, -56}, 14, 30, 14), fur).fill(ellipse({25, -58}, 6, 19, 14), palette::pink);
    return bothSides(ear).add(kit::glossy(head, fur));
}

Drawing kitten()
{
    const Colour fur = palette::lighter(palette::orange, 0.15);
    Drawing ear = kit::glossy(polygon({{12, -42}, {50, -72}, {52, -16}}, 10), fur);
    ear.fill(polygon({{26, -42}, {45, -58}, {46, -30}}, 5), palette::pale(palette::pink));
    Drawing cat = bothSides(ear).add(kit::glossy(head, fur));
    // The stripes must follow the head, or it would cover them. They draw together towards the
    // face: the one at 13 ends at 10.4.
    for (const double x : {-13, 0, 13})
        cat.stroke(line({{x, -46}, {x * 0.8, -33}}), palette::darker(fur, 0.35), 5);
    return cat;
}

Drawing cub()
{
    const Colour fur = palette::lighter(palette::sky, 0.15);
    const Drawing ear = kit::glossy(circle({39, -40}, 20), fur).fill(circle({40, -42}, 10), palette::pale(fur));
    return bothSides(ear).add(kit::glossy(head, fur));
}

Drawing imp()
{
    const Drawing horn = kit::glossy(blob({{16, -42}, {30, -58}, {42, -72}, {46, -52}, {38, -30}}), palette::yellow);
    return bothSides(horn).add(kit::glossy(head, palette::lighter(palette::purple, 0.25)));
}

/// Munches, and swells with pleasure.
Art munching(const Drawing& body)
{
    const auto pulling = [&](Mood mood) { return Drawing{body}.add(kit::stillFace(mood).scaled(0.9).moved(0, 6)); };
    ClipBuilder chew;
    chew.place(pulling(Mood::Surprised)).frames(1, 11).key(6, Ease::BackOut).scaled(1.2);
    // Starts at 1.2, the size that the first pose ends with, so that the change of face at frame
    // 12 makes no jump in size.
    chew.place(kit::jiggling(pulling(Mood::Laughing), 0.1, 8)).frames(12, 60).scaled(1.2).key(30).scaled(1);
    return chew.stop(60);
}

Art creature(const Drawing& body, int beat)
{
    const auto living = [&](Mood mood) { return kit::withFace(body, {0, 6}, 90, mood, beat); };
    ClipBuilder vanishing;
    vanishing.place(living(Mood::Laughing)).key(6).scaled(1.2, 0.85).key(14, Ease::BackIn).scaled(0).rotated(160);

    ClipBuilder moods;
    moods.state("", kit::jiggling(living(Mood::Happy), 0.04, 32));
    moods.state("", kit::shake(living(Mood::Sorry), 22), tracing::letters::sorry);
    moods.state("", munching(body));
    moods.state("", vanishing.stop(14), tracing::letters::vanishing);
    return moods;
}

} // namespace

Art creatures(int first, int count)
{
    const Drawing bodies[] = {caterpillar(), chick(), bunny(), kitten(), cub(), imp()};
    ClipBuilder clip;
    // The index wraps round the six bodies: from 3 with a count of 6 it runs 3, 4, 5, 0, 1, 2. The
    // number of the kind is also the beat for its faces, so it differs within a clip.
    for (int kind = 0; kind < count; ++kind)
        clip.state("", creature(bodies[(first + kind) % std::size(bodies)], kind), tracing::letters::creatureMoods);
    clip.place(tracing::letters::creatureBite, Drawing{}.frame(Rect::centred({}, 12, 12)));
    clip.place(tracing::letters::creatureMouth, Art{}).at(0, 22);
    return clip;
}

Art creatureStars()
{
    Drawing ring = kit::glow(290, palette::white);
    for (int i = 0; i < 8; ++i)
        ring.add(kit::glossy(star(polar({}, 232, i * 45), i % 2 ? 22 : 34, i % 2 ? 11 : 17, 5, 5), palette::yellow));
    return kit::spinning(ring, 192);
}

} // namespace zunto::content
