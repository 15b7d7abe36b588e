/*
 * Builds a deck of twelve bird flash cards, three of which use sounds stored in the deck's own
 * pack. The cards are first made from the table, then the cues of those three are replaced, and
 * only then is the deck placed, so that it receives the changed cards.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

#include <algorithm>

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

constexpr auto birds = std::to_array<PictureCard>({
    {"chick", yellow, Farm, Trick::Bounce, "chick"},
    {"dove", sky, Sky, Trick::Fly},
    {"duck", green, Garden, Trick::Dance, "duck"},
    {"eagle", brown, Snow, Trick::Fly},
    {"flamingo", pink, Beach, Trick::Dance},
    {"hen", orange, Farm, Trick::Bounce, "hen"},
    {"owl", wood, Night, Trick::Somersault, "owl"},
    {"parrot", green, Jungle, Trick::Fly, "parrot"},
    {"peacock", teal, Garden, Trick::Spin},
    {"penguin", blue, Snow, Trick::Dance},
    {"rooster", red, Farm, Trick::Bounce, "rooster"},
    {"swan", purple, Forest, Trick::Rock, "goose"},
});

/// Sounds of the deck's own pack, and the birds that make them.
struct OwnSound {
    std::string_view bird;
    std::string_view file;
    std::string_view effect;
};

constexpr auto ownSounds = std::to_array<OwnSound>({
    {"dove", "Sparrow1edited", "bird"},
    {"peacock", "Bells2edited", "chimes"},
    {"penguin", "SfxObjectDrop12edited", "plop"},
});

} // namespace

/// Birds that fly, dance and call when they are tapped. Three of their calls come with the deck.
Pack flashCardBirds()
{
    Pack pack{flashcards::decks::birds.key};
    std::vector<FlashCard> cards = pictureCards(pack, birds, kit::MascotPose::Sing);
    for (const OwnSound& own : ownSounds) {
        // The result is dereferenced at once, so every bird in ownSounds must also be a word in
        // the table. The cue carries a prefix that the stored sound's name lacks: the dove's cue
        // is PS_Sparrow1edited, its sound Sparrow1edited.
        std::ranges::find(cards, own.bird, &FlashCard::word)->cue = "PS_" + std::string{own.file};
        pack.sound(own.file, Sound::effect(own.effect));
    }
    // The pose repeats the one given to pictureCards above; change both together.
    placePictureDeck(pack, cards, birds,
                     {.rootFrame = flashcards::decks::birds.rootFrame,
                      .pose = kit::MascotPose::Sing,
                      .icon = {"parrot", "owl", "duck"},
                      .iconColour = teal});
    return pack;
}

} // namespace zunto::content
