/*
 * Builds the shapes deck, whose pictures are drawn by code from a form and a colour. One loop
 * turns each row of the table into a card with a plain resting shape, a laughing one for the tap,
 * and a background on which small copies pile up. The cards are then placed in the pack, followed
 * by an icon made of three fanned cards.
 */
#include "content/kit/shapes.h"
#include "content/flashcards/deck.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "games/flashcards/contract.h"

#include <map>

namespace zunto::content {
namespace {

using namespace palette;
using Shape = kit::Form;
using enum kit::Scenery;

// Holds no word, because the card takes its word from kit::nameOf(form).
struct ShapeCard {
    kit::Form form;
    Colour colour;
    kit::Scenery place;
    Trick trick;
};

constexpr auto shapes = std::to_array<ShapeCard>({
    {Shape::Circle, red, Playroom, Trick::Bounce},
    {Shape::Square, blue, Garden, Trick::Somersault},
    {Shape::Triangle, green, Meadow, Trick::Spin},
    {Shape::Rectangle, yellow, TownRoad, Trick::Dance},
    {Shape::Oval, orange, Beach, Trick::Bounce},
    {Shape::Heart, pink, Garden, Trick::Dance},
    {Shape::Star, yellow, Night, Trick::Spin},
    {Shape::Diamond, purple, Snow, Trick::Spin},
    {Shape::Pentagon, red, Farm, Trick::Somersault},
    {Shape::Hexagon, teal, SeaBed, Trick::Spin},
    {Shape::Octagon, lime, Forest, Trick::Somersault},
    {Shape::Semicircle, purple, Sky, Trick::Bounce},
});

// Wraps the art in a clip of its own so that it can be scaled, as the laughing shape is Art and
// not a Drawing.
Art grown(const Art& art, double scale)
{
    ClipBuilder clip;
    clip.place(art).scaled(scale);
    return clip;
}

} // namespace

/// Each shape is drawn, and comes to life when it is tapped; the scene piles up blocks of it.
Pack flashCardShapes()
{
    // Keeps each scenery once it is built, so cards set in the same place share it. Square and
    // Heart are both in the Garden, so twelve cards need eleven sceneries.
    std::map<kit::Scenery, Art> sceneries;
    std::vector<FlashCard> cards;
    for (const ShapeCard& shape : shapes) {
        if (!sceneries.contains(shape.place))
            sceneries[shape.place] = kit::livelyScenery(shape.place);
        const Drawing drawn = kit::shape(shape.form, shape.colour);
        // The resting and the laughing shape take the same scale, so that the shape keeps its size
        // when one gives way to the other.
        const double size = flashCardPicture / 200;
        ClipBuilder background = cardScene(sceneries[shape.place], drawn.scaled(0.21), kit::MascotPose::Cheer);
        pileOnTaps(background, drawn.scaled(0.42));
        cards.push_back({.word = kit::nameOf(shape.form),
                         .colour = shape.colour,
                         .resting = drawn.scaled(size),
                         .tickled = grown(kit::shapeWithFace(shape.form, shape.colour, kit::Mood::Laughing), size),
                         .trick = shape.trick,
                         .background = background});
    }
    Pack pack{flashcards::decks::shapes.key};
    placeDeck(pack, flashcards::decks::shapes.rootFrame, cards);
    pack.item(kit::icon(fanOfCards({{kit::shape(Shape::Triangle, green).scaled(0.6), green},
                                    {kit::shape(Shape::Star, yellow).scaled(0.6), orange},
                                    {kit::shape(Shape::Circle, red).scaled(0.6), red}}),
                        sky, kit::IconKind::FlashCards));
    return pack;
}

} // namespace zunto::content
