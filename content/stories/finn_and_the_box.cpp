/*
 * Assembles an eight-page story about a fish and a shut box. The private helpers draw the box from
 * parts that its shut and open forms share, and withBox starts the pages on which it stays shut,
 * after which each page chains its own figures on top. Pages follow the order of the calls, and
 * bound() has to come last because it moves the pack out of the book.
 */
#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"
#include "content/stories/story_book.h"

namespace zunto::content {
namespace {

using kit::Reaction;
constexpr auto sea = kit::Scenery::SeaBed;
// Where the box's foot goes: boxBase ends at y = 0, so the drawing stands on this point.
constexpr Point boxPlace{0, 290};

Drawing boxBase()
{
    const Colour seam = palette::darker(palette::brown, 0.35);
    // The straps are filled after the seams and hide them where they cross.
    return kit::shaded(rectangle({-110, -100, 220, 100}, 12), palette::brown)
        .stroke(svgPath("M-106-66H106M-106-33H106"), seam, 3)
        .fill(joined(rectangle({-88, -100, 22, 100}), rectangle({66, -100, 22, 100})), palette::yellow);
}

Drawing lock()
{
    // Reaches from y = -118 to -62, across the base's top edge at -100, so on the shut box it
    // overlaps both lid and base.
    return kit::glossy(rectangle({-24, -118, 48, 56}, 12), palette::yellow)
        .fill(joined(circle({0, -96}, 7), polygon({{0, -98}, {6, -76}, {-6, -76}})), palette::ink);
}

Drawing shutBox()
{
    const Path lid = svgPath("M-114-98V-120Q-114-170-60-170H60Q114-170 114-120V-98z");
    // The straps continue those of boxBase at the same x. Their square corners would stick out
    // past the lid's rounded ones, hence the clipping to the lid below.
    const Drawing bands =
        Drawing{}.fill(joined(rectangle({-88, -170, 22, 72}), rectangle({66, -170, 22, 72})), palette::yellow);
    return boxBase().add(kit::shaded(lid, palette::lighter(palette::brown, 0.12))).add(bands.clipped(lid)).add(lock());
}

Drawing openBox(const Drawing& contents)
{
    // The order makes the depth: raised lid, glow, contents, and then the base, which hides
    // whatever of the contents reaches below y = -100. The lock goes down by 18, which brings its
    // top from -118 to -100, so it hangs on the base alone and leaves the opening clear.
    return Drawing{}
        .fill(svgPath("M-104-100L-116-190Q-116-214-80-214H80Q116-214 116-190L104-100z"),
              palette::darker(palette::brown, 0.5), palette::brown, 10)
        .add(kit::glow(130, palette::yellow).moved(0, -130))
        .add(contents)
        .add(boxBase())
        .add(lock().moved(0, 18));
}

Drawing finn(double size = 150, Facing facing = Facing::Right)
{
    return picture("tropical fish", size, facing);
}

/// The wearer with a hat whose brim is at that point.
Drawing wearing(Drawing wearer, std::string_view hat, double size, Point brim, double tilt)
{
    // The tilt comes before the move, so it turns the hat about its own origin and does not swing
    // it away from the brim's point.
    return wearer.add(standing(hat, size).rotated(tilt).moved(brim));
}

// Puts down the shadow and the box before the caller adds anything, so later figures lie in front.
// The returned reference stays good while further pages are added, because the book keeps its
// pages in a std::list. Only the box takes the tilt; the shadow stays flat.
Page& withBox(StoryBook& book, std::string text, double tilt = 0)
{
    return book.page(std::move(text), sea)
        .prop(kit::groundShadow(260), boxPlace)
        .thing(shutBox().rotated(tilt), boxPlace, "knock");
}

} // namespace

Pack finnAndTheBox()
{
    // Designated initialisers must keep the order in which Cover declares its fields.
    StoryBook book{{.name = "FinnAndTheBox",
                    .title = "Finn and the Box",
                    .level = Level::Kindergarten,
                    .scenery = sea,
                    .trim = palette::teal,
                    .ground = palette::sand,
                    .trinket = kit::coral(),
                    .tune = "ocean",
                    .heroes = shutBox().add(finn(170).moved(-95, -190))}};

    book.page("Finn is a little fish. He swims in the big blue sea.", sea)
        .thing(kit::wobbling(kit::seaweed()), {-300, 300}, "swish")
        .floater(finn(230), {-30, 110}, "bubbles")
        .floater(picture("jellyfish", 120), {280, 50}, "wobble")
        .thing(standing("shell", 80), {200, 290}, "chime");

    withBox(book, "One day he finds a box. It is shut. What is in it?")
        .floater(finn(170).rotated(14), {-240, 110}, "bubbles")
        .thing(kit::coral(), {250, 285}, "bubble");

    withBox(book, "Crab gives it a pinch. Snip, snap! The box stays shut.")
        .floater(finn(), {-260, 80}, "bubbles")
        .actor(kit::wobbling(standing("crab", 190).rotated(-12), 6, 14), {185, 292}, "scissors");

    withBox(book, "Octopus gives it a tug. Tug, tug! The box stays shut.")
        .floater(finn(), {-260, 80}, "bubbles")
        .floater(picture("octopus", 230).rotated(20), {95, 65}, "stretch")
        .actor(standing("crab", 120), {260, 296}, "scissors");

    // The whale's push shows in the box's tilt of -9 and in a star between the two, which is a
    // prop and so takes no tap itself.
    withBox(book, "Whale gives it a bump. Thump! The box stays shut.", -9)
        .floater(finn(130), {-290, 60}, "bubbles")
        .floater(picture("whale", 310, Facing::Left), {250, 130}, "whale")
        .prop(kit::pulsing(Drawing{}.fill(star({}, 46, 22, 8, 3), palette::yellow, palette::orange, 4), 0.2, 10),
              {100, 185});

    // The glow shares the key's place and must come before it to lie behind it.
    book.page("Then Finn sees something by a shell. It is a little key!", sea)
        .floater(finn(200).rotated(22), {-170, 110}, "bubbles")
        .thing(standing("shell", 170), {200, 285}, "chime")
        .prop(kit::glow(120, palette::white), {40, 235})
        .thing(picture("key", 115), {40, 235}, "sparkle", Reaction::Spin)
        .prop(kit::twinkles({-50, 150, 180, 140}));

    // These offsets are in the box's own coordinates. They lie around y = -130, above the base's
    // top edge at -100, so the hats show over the rim once openBox has drawn the base across them.
    Drawing hats = picture("hat", 105).rotated(-18).moved(-62, -135);
    hats.add(picture("cap", 105).rotated(14).moved(62, -125)).add(picture("crown", 90).moved(0, -128));
    book.page("Click! The box is open. It is full of hats!", sea)
        .thing(openBox(hats).scaled(1.2), boxPlace, "ta-da", Reaction::Swell)
        .prop(kit::twinkles({-150, 0, 300, 170}, 7))
        .floater(finn(), {-260, 100}, "bubbles")
        .thing(picture("key", 70), {-175, 135}, "click", Reaction::Spin)
        .actor(standing("crab", 140), {250, 292}, "scissors");

    // Each brim point is relative to its wearer's origin. Hat and wearer become one drawing, so
    // they move together and react to a tap as one.
    book.page("There is a hat for each friend, and a crown for clever Finn.", sea)
        .floater(wearing(picture("whale", 250, Facing::Left), "sun hat", 140, {-40, 4}, -4), {265, 125}, "whale")
        .floater(wearing(picture("octopus", 180), "hat", 100, {-4, -52}, -6), {-270, 140}, "wobble")
        .floater(wearing(finn(170), "crown", 80, {28, -34}, 18), {-30, 80}, "fanfare")
        .actor(wearing(standing("crab", 140), "cap", 70, {0, -66}, 0), {40, 304}, "scissors");
    return book.bound();
}

} // namespace zunto::content
