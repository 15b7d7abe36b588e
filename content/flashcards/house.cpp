/*
 * Makes the deck of household things from a table, which placePictureDeck turns into scenes, cards
 * and an icon. The words are registered as common sounds under "vocals/" instead of as the pack's
 * own voices, and the mascot stands by in its thinking pose.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

// The last column replaces only a trick's opening sound: the door knocks in place of "whee" and
// still lands with "plop", and the sofa, which has none, keeps "boing".
constexpr auto things = std::to_array<PictureCard>({
    {"bathtub", sky, Playroom, Trick::Dance, "bubbles"},
    {"bed", blue, Bedroom, Trick::Bounce, "snore"},
    {"chair", wood, Kitchen, Trick::Dance, "creak"},
    {"clock", orange, Bedroom, Trick::Dance, "clock"},
    {"door", brown, Playroom, Trick::Somersault, "knock"},
    {"mirror", pink, Bedroom, Trick::Spin, "sparkle"},
    {"shower", teal, Playroom, Trick::Dance, "water"},
    {"sofa", sky, Playroom, Trick::Bounce},
    {"table", wood, Kitchen, Trick::Bounce, "knock"},
    {"television", purple, Playroom, Trick::Dance, "beep"},
    {"toilet", sky, Playroom, Trick::Dance, "splash"},
    {"window", yellow, Bedroom, Trick::Spin, "wind"},
});

} // namespace

/// The things of a home, each in its room. Every tap on a card clicks, and the words are the voices' own.
Pack flashCardMyHouse()
{
    Pack pack{flashcards::decks::house.key};
    placePictureDeck(pack, things,
                     {.rootFrame = flashcards::decks::house.rootFrame,
                      .voices = Voices::Vocals,
                      .pose = kit::MascotPose::Think,
                      .icon = {"bed", "clock", "sofa"},
                      .iconColour = pink});
    return pack;
}

} // namespace zunto::content
