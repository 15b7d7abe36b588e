#include "content/flashcards/deck.h"
#include "content/kit/icon_frame.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/pictures/pictures.h"
#include "games/flashcards/contract.h"

#include <map>

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

/// Where Zunto's parts lie, in his own space, which stands on his feet.
struct Part {
    const char* word;
    std::vector<Point> spots; ///< One ring for each.
    double radius;
    Colour colour;
    kit::Scenery place;
    Trick trick;
};

const std::vector<Part>& parts()
{
    static const std::vector<Part> all{
        {"head", {{0, -204}}, 108, orange, Meadow, Trick::Dance},
        {"eyes", {{-43, -198}, {43, -198}}, 21, blue, Garden, Trick::Bounce},
        {"ears", {{-76, -278}, {76, -278}}, 30, purple, Forest, Trick::Dance},
        {"nose", {{0, -177}}, 17, red, Playroom, Trick::Bounce},
        {"mouth", {{0, -154}}, 19, pink, Beach, Trick::Somersault},
        {"cheeks", {{-72, -168}, {72, -168}}, 21, pink, Bedroom, Trick::Dance},
        {"arms", {{-56, -86}, {56, -86}}, 30, teal, Farm, Trick::Bounce},
        {"hands", {{-69, -56}, {69, -56}}, 22, yellow, Playroom, Trick::Dance},
        {"tummy", {{0, -62}}, 42, lime, Meadow, Trick::Bounce},
        {"feet", {{-36, -14}, {36, -14}}, 25, green, Garden, Trick::Somersault},
        {"tail", {{88, -72}}, 50, sky, Forest, Trick::Dance},
    };
    return all;
}

constexpr double size = 0.84;
constexpr Point feet{0, 136}; ///< Where his feet stand on the card, so that he lies about its middle.

Drawing ringsAround(const Part& part)
{
    Drawing rings;
    for (const Point spot : part.spots) {
        const Point at = feet + spot * size;
        rings.fill(circle(at, part.radius * size + 6), yellow.withAlpha(0.28));
        rings.stroke(circle(at, part.radius * size + 2), white, 9)
            .stroke(circle(at, part.radius * size + 2), yellow, 5);
    }
    return rings;
}

/// Zunto with the part picked out by glowing rings.
Art showing(const Part& part)
{
    ClipBuilder figure;
    figure.place(kit::mascot(kit::MascotPose::Rest)).at(feet).scaled(size);
    figure.place(kit::pulsing(ringsAround(part), 0.06, 24));
    return figure;
}

Drawing stillShowing(const Part& part)
{
    return Drawing{}.add(kit::mascot(kit::MascotPose::Rest).still().scaled(size).moved(feet)).add(ringsAround(part));
}

} // namespace

/// The parts of the body, each picked out on Zunto, who moves it about when tapped. The words come with the deck,
/// which goes round and round.
Pack flashCardPartsOfTheBody()
{
    Pack pack{flashcards::decks::body.key};
    std::map<kit::Scenery, Art> sceneries;
    std::vector<FlashCard> cards;
    for (const Part& part : parts()) {
        if (!sceneries.contains(part.place))
            sceneries[part.place] = kit::livelyScenery(part.place);
        ClipBuilder background = cardScene(sceneries[part.place], picture("star", 42), std::nullopt);
        pileOnTaps(background, picture("teddy bear", 84));
        const Art figure = showing(part);
        cards.push_back({.word = part.word,
                         .colour = part.colour,
                         .resting = figure,
                         .trick = part.trick,
                         .background = background});
    }
    placeDeck(pack, flashcards::decks::body.rootFrame, cards, Voices::Pack);
    const auto onIcon = [](std::size_t part) {
        return std::pair{stillShowing(parts()[part]).scaled(0.45), parts()[part].colour};
    };
    pack.item(kit::icon(fanOfCards({onIcon(2), onIcon(7), onIcon(3)}), yellow, kit::IconKind::FlashCards));
    return pack;
}

} // namespace zunto::content
