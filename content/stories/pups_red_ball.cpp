/*
 * Assembles a seven-page story about a puppy looking for his ball. The ball is drawn by one helper
 * at whatever radius a page needs, and search lays out the three pages of wrong guesses alike,
 * leaving the right half for what is found there. The finished pages are handed over by bound().
 */
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/stories/story_book.h"

namespace zunto::content {
namespace {

using enum kit::Scenery;
using kit::Reaction;

Drawing ball(double radius)
{
    // The star's measures are all shares of the radius, so the ball looks the same at any size: a
    // radius of 50 gives a star with radii of 25 and 12, set 3 below the centre.
    return kit::glossy(circle({}, radius), palette::red)
        .fill(star({0, radius * 0.06}, radius * 0.5, radius * 0.24, 5, radius * 0.08), palette::white);
}

Drawing pup(Facing facing = Facing::Right)
{
    return standing("puppy", 220, facing);
}

/// A page on which Pup, at the left, wonders whether he has found his ball.
Page& search(StoryBook& book, std::string text, kit::Scenery scenery)
{
    // The same ball as on the other pages, with a question mark beside it; saying() shrinks or
    // enlarges the pair to fit the bubble.
    const Drawing question = ball(30).add(lettering("?", 80, palette::ink).centred({58, 0}));
    return book.page(std::move(text), scenery)
        .actor(pup(), {-210, 290}, "dog")
        .thing(saying(question, -1), {-200, 76}, "boop", Reaction::Swell);
}

} // namespace

Pack pupsRedBall()
{
    StoryBook book{{.name = "PupsRedBall",
                    .title = "Pup's Red Ball",
                    .level = Level::PreK,
                    .scenery = Meadow,
                    .trim = palette::red,
                    .ground = kit::leafGreen,
                    .trinket = kit::flower(palette::white),
                    .tune = "playful",
                    .heroes = pup().add(ball(46).moved(135, -46))}};

    // ball() is drawn about its centre, so standing() is needed before it can be placed by its
    // foot like the puppy.
    book.page("Pup has a red ball.", Meadow)
        .actor(standing("puppy", 280, Facing::Right), {-110, 290}, "dog")
        .actor(standing(ball(66)), {150, 290}, "boing")
        .floater(picture("butterfly", 80), {280, 50}, "flutter");

    // Two trails meet at {55, 262}, where the ball hits the ground. One curve through all the
    // points would round off that sharp bounce.
    book.page("Bounce, bounce! Off it goes.", Meadow)
        .prop(trail({{-120, 230}, {-60, 90}, {10, 110}, {55, 262}})
                  .add(trail({{55, 262}, {100, 110}, {170, 30}, {250, 16}})))
        .actor(pup(), {-250, 290}, "dog")
        .thing(kit::spinning(ball(50), 30), {310, 30}, "bounce", Reaction::Hop);

    // The apple comes after the tree, so it lies in front and can be tapped by itself.
    search(book, "Is it in the tree? No, an apple!", Meadow)
        .thing(kit::tree().scaled(1.14), {150, 292}, "swish")
        .thing(picture("apple", 112), {150, 80}, "chomp", Reaction::Swell);

    search(book, "Is it on the leaf? No, a bug!", Garden)
        .prop(kit::leaf().scaled(3.3).rotated(-38), {270, 305})
        .floater(picture("ladybug", 128).rotated(-38), {160, 160}, "flutter");

    search(book, "Is it on the sand? No, a crab!", Beach)
        .actor(standing("crab", 200), {140, 286}, "scissors")
        .thing(standing("shell", 70), {310, 240}, "chime");

    // The nest is a prop, so only the ball in it reacts to a tap.
    book.page("Is it in the nest? Yes, it is!", Farm)
        .actor(pup(), {-260, 290}, "dog")
        .prop(standing("empty nest", 210), {10, 296})
        .thing(standing(ball(56)), {10, 226}, "ta-da", Reaction::Hop)
        .actor(standing("hen", 200), {245, 286}, "hen");

    book.page("Now we can all play ball!", Farm)
        .prop(trail({{-170, 80}, {-90, 16}, {0, 0}, {110, 16}, {190, 70}}))
        .actor(pup(), {-240, 290}, "dog")
        .actor(standing("hen", 200), {245, 286}, "hen")
        .actor(standing("chick", 86), {-30, 290}, "chick")
        .actor(standing("crab", 110), {85, 296}, "scissors")
        .thing(kit::floating(kit::spinning(ball(50)), 14, 30), {10, 24}, "boing", Reaction::Hop);
    return book.bound();
}

} // namespace zunto::content
