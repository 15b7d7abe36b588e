#include "content/flashcards/deck.h"
#include "content/kit/button.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "games/flashcards/contract.h"

#include <map>

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

/// One side of a card: its word, and the picture that shows it.
struct Side {
    const char* word;
    const char* picture;
    Trick trick;
    const char* effect;
    double size = 200; ///< Where size is what the words tell, the pictures show it.
};

struct Opposite {
    Side first;
    Side second;
    Colour colour;
    kit::Scenery place;
};

const std::vector<Opposite>& opposites()
{
    static const std::vector<Opposite> all{
        {{"big", "elephant", Trick::Dance, "elephant", 260},
         {"small", "mouse", Trick::Bounce, "mouse", 100},
         purple,
         Jungle},
        {{"hot", "fire", Trick::Dance, "sizzle"}, {"cold", "ice", Trick::Spin, "crack"}, orange, Snow},
        {{"happy", "happy", Trick::Bounce, "giggle"}, {"sad", "sad", Trick::Rock, "aah"}, yellow, Playroom},
        {{"fast", "rabbit", Trick::Drive, "whoosh"}, {"slow", "snail", Trick::Rock, "squish"}, green, Meadow},
        {{"old", "grandpa", Trick::Rock, "hello"}, {"young", "baby", Trick::Bounce, "giggle"}, pink, Garden},
        {{"day", "sun", Trick::Spin, "chime"}, {"night", "moon", Trick::Rock, "twinkle"}, sky, Sky},
    };
    return all;
}

constexpr Size pairPaper{620, 330};
/// The card's bounds reach below its paper, where the words lie.
constexpr Rect pairBox = Rect::centred({0, 48}, 620, 430);
constexpr double halfWay = 155; ///< From the middle of the card to each picture.
constexpr double wordsApart = 230; ///< From the middle of the word label to each word.
constexpr int firstWordFrames = 30;
constexpr int secondWordFrames = 15;

Art performer(Pack& pack, const Side& side, Colour colour)
{
    const Drawing drawn = picture(side.picture, side.size).moved(0, (200 - side.size) / 2);
    ClipBuilder clip;
    perform(clip, pack,
            {.word = side.word, .colour = colour, .resting = drawn, .trick = side.trick, .cue = pack.cue(side.effect)},
            1.1);
    return clip;
}

/// The word pops up on its own ribbon, and rests there.
Art wordClip(const Side& side, Colour colour, int frames)
{
    ClipBuilder letters;
    letters.place(
        kit::banner({400, 96}, colour).add(letteringIn(Rect::centred({0, -10}, 250, 80), side.word, 62, ink)));
    ClipBuilder popping;
    popping.place(letters).scaled(0.2).alpha(0).key(8, Ease::BackOut).scaled(1).alpha(1);
    return popping.lasts(frames).stop(frames);
}

} // namespace

/// Pairs of opposites that a small child reads at a glance: each card shows one side and then the other, and speaks
/// both words, which come with the deck. It goes round and round.
Pack flashCardAdjectives()
{
    constexpr int rootFrame = flashcards::decks::opposites.rootFrame;
    Pack pack{flashcards::decks::opposites.key};
    MovieBuilder& movie = pack.movie();
    std::map<kit::Scenery, Art> sceneries;
    ClipBuilder nameText;
    nameText.frame(Rect::centred({0, -10}, 2 * wordsApart + 420, 110));
    int frame = 0;
    for (const Opposite& pair : opposites()) {
        const std::string key = std::string{pair.first.word} + "+" + pair.second.word;
        if (!sceneries.contains(pair.place))
            sceneries[pair.place] = kit::livelyScenery(pair.place);
        ClipBuilder background = cardScene(sceneries[pair.place], picture(pair.first.picture, 42), std::nullopt);
        pileOnTaps(background, picture(pair.second.picture, 84));
        movie.place(flashcards::background + key, background).onFrame(rootFrame);

        ClipBuilder card;
        card.place(cardPaper(pairPaper, pair.colour).frame(pairBox));
        card.place("o1", performer(pack, pair.first, pair.colour)).at(-halfWay, 0);
        card.place("o2", performer(pack, pair.second, pair.colour)).at(halfWay, 0);
        movie.place(flashcards::card + key, card).onFrame(rootFrame);

        ++frame;
        nameText.place("t1", wordClip(pair.first, pair.colour, firstWordFrames))
            .frames(frame, frame)
            .at(-wordsApart, 0);
        nameText.place("t2", wordClip(pair.second, pair.colour, secondWordFrames))
            .frames(frame, frame)
            .at(wordsApart, 0);
        nameText.label(frame, key).stop(frame);
        for (const Side& side : {pair.first, pair.second})
            pack.voice(side.word, side.word);
    }
    movie.place(flashcards::word, nameText).onFrame(rootFrame);
    placeArrows(pack, rootFrame);
    pack.item(kit::icon(
        fanOfCards(
            {{picture("mouse", 124), purple}, {picture("snail", 124), green}, {picture("elephant", 124), purple}}),
        orange, kit::IconKind::FlashCards));
    return pack;
}

} // namespace zunto::content
