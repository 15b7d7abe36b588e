/*
 * Assembles the movie of the capitals and that of the small letters by one recipe. letterMovie()
 * first makes the art that all pages share, then gives each letter a frame with its page, a label
 * if its strokes need one, and an item with an icon. What differs between the two movies comes in
 * through LetterCase.
 */
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/pack/pack.h"
#include "content/tracing/letters/letter_art.h"
#include "games/tracing/contract.h"

namespace zunto::content {
namespace {

struct LetterCase {
    // Also decides on the direction arrows, which only the movie that starts at 'a' has.
    char first;
    int firstCreature;
    int creatures;
    int fills;
    // At most 11, the number of scenes that pageBackgrounds() can choose from.
    int pages;
    std::string_view overlapped; ///< The letters whose strokes cross.
};

/// The letter half written, with a creature at the tip of the pen.
Drawing tracingIcon(char letter, const Drawing& creature)
{
    const Handwriting whole = handwritingOf(letter);
    const PenStroke& first = whole.strokes.front();
    // Two thirds of the first stroke's points: 28 of 43. The writing lines stay 0, as written()
    // reads only the strokes.
    const Handwriting begun{{{{first.points.begin(), first.points.begin() + std::ssize(first.points) * 2 / 3}}}};
    const Colour colour = palette::bright(letter);

    Drawing motif = written(whole, palette::darker(colour, 0.6), penWidth + 30);
    motif.add(written(whole, palette::white, penWidth));
    // Points are at most 10 apart, so every fifth makes a dot about every 50. The coloured ink
    // follows and covers those on the finished part.
    for (const PenStroke& stroke : whole.strokes)
        for (std::size_t i = 0; i < stroke.points.size(); i += 5)
            motif.fill(circle(stroke.points[i], 10), palette::darker(colour, 0.3));
    motif.add(written(begun, colour, penWidth));
    motif.add(creature.scaled(1.25).moved(first.points.front()));
    motif.frame(Rect::centred({}, 540, 540)); // So that a small c stays smaller than a capital C.
    return kit::icon(motif, palette::lighter(colour, 0.35), kit::IconKind::Tracing);
}

Pack letterMovie(const tracing::letters::Set& set, const LetterCase& letters)
{
    Pack pack{set.pack, set.key};
    auto& movie = pack.movie();
    const Art pages = pageBackgrounds(letters.pages);
    const LetterKit kit{creatures(letters.firstCreature, letters.creatures), creatureStars(),
                        fillPatterns(letters.fills), successAnimation(letters.first, pages), letters.first == 'a'};
    movie.place(tracing::letters::backgrounds, pages);
    movie.stop();

    // The 27th letter is z again, spoken "zed". It has no item.
    for (int number = 1; number <= tracing::letters::count; ++number) {
        const char letter = char(letters.first + std::min(number, 26) - 1);
        const int frame = tracing::letters::firstFrame + number - 1;
        const bool overlapped = letters.overlapped.contains(letter);
        movie.place(tracing::letters::page, letterPage(letter, kit, overlapped)).onFrame(frame);
        if (letter == 'i' || letter == 'j')
            movie.label(frame, tracing::letters::dotInSecondStroke);
        else if (overlapped)
            movie.label(frame, tracing::letters::overlapped);
        if (number <= 26) {
            // The remainder keeps the frame within 1 to the number of kinds: with 6 kinds, letter
            // 5 gets frame 6 and letter 6 gets frame 1.
            const Drawing creature = kit.creatures.still(1 + number % letters.creatures);
            pack.item(fmt::format("{}ABC_{}", set.key, number), tracingIcon(letter, creature)).tracing();
        }
    }
    pack.promise(tracing::letters::promises());
    return pack;
}

} // namespace

Pack uppercaseLetters()
{
    return letterMovie(tracing::letters::uppercase,
                       {.first = 'A', .firstCreature = 0, .creatures = 3, .fills = 10, .pages = 9, .overlapped = "QX"});
}

Pack lowercaseLetters()
{
    // Starting from body 3, this movie opens with the three creatures that the capitals do not
    // use.
    return letterMovie(
        tracing::letters::lowercase,
        {.first = 'a', .firstCreature = 3, .creatures = 6, .fills = 13, .pages = 11, .overlapped = "ftx"});
}

} // namespace zunto::content
