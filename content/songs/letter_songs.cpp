/*
 * Makes the song of one letter from a row of five words. The constructor derives the letter's two
 * forms, its colours, its tune and its book from the number, and `make` then adds four sections to
 * the book: greeting, sound, three words, and a finale with the last two. Lines are written as
 * templates that `line` fills in, with marks that say how syllables fall on notes. Each line of
 * the song comes to seven notes, whatever the letter or word, so that one tune serves the whole
 * alphabet.
 */
#include "content/kit/balloon.h"
#include "content/kit/button.h"
#include "content/kit/effects.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/songs/airs.h"
#include "content/songs/letters.h"
#include "content/songs/toys.h"

#include <algorithm>

namespace zunto::content {
namespace {

using enum kit::Scenery;
using kit::MascotPose;

/// Between the words of a scene. The rightmost card must stay clear of the skip button of a 4:3 screen.
constexpr double wordPitch = 228;

/// Words that begin with the letter's sound, or for x end with it, with their syllables marked.
struct LetterWords {
    kit::Scenery first; ///< Where the first three are seen.
    kit::Scenery second;
    // The first three are shown in `showWords` and the last two in `celebrate`; the very first
    // also stands beside the letter in `soundOut`. Without its hyphens a word is also the name of
    // its picture and its sound, so a new word needs both.
    std::array<std::string_view, 5> words;
};

// One row for each letter from A to Z, in order, since the letter's number less one is the index.
constexpr LetterWords alphabet[] = {
    {Meadow, Beach, {"ap-ple", "ant", "as-tro-naut", "an-chor", "al-li-ga-tor"}},
    {Forest, TownRoad, {"ball", "bear", "bee", "bus", "bike"}},
    {Farm, Kitchen, {"cat", "cow", "car-rot", "cake", "cup"}},
    {Garden, Playroom, {"dog", "duck", "deer", "drum", "doll"}},
    {Jungle, Playroom, {"egg", "el-e-phant", "elf", "en-ve-lope", "egg-plant"}},
    {Beach, Forest, {"fish", "flag", "feath-er", "fox", "frog"}},
    {Farm, Playroom, {"goat", "goose", "girl", "gift", "grapes"}},
    {Farm, Meadow, {"hat", "hen", "horse", "house", "hip-po"}},
    {Snow, Jungle, {"ig-loo", "ink", "in-sect", "i-gua-na", "inch-worm"}},
    {Kitchen, TownRoad, {"jam", "jug", "juice", "jeep", "jet"}},
    {Garden, Meadow, {"kite", "king", "key", "kit-ten", "kan-ga-roo"}},
    {Jungle, Garden, {"li-on", "leaf", "log", "lem-on", "la-dy-bug"}},
    {Forest, Bedroom, {"mouse", "mon-key", "mush-room", "moon", "milk"}},
    {Forest, Playroom, {"nest", "nut", "net", "nose", "noo-dles"}},
    {Beach, Farm, {"oc-to-pus", "ot-ter", "ol-ive", "ox", "os-trich"}},
    {Farm, Snow, {"pig", "pump-kin", "pear", "pen-guin", "pan-da"}},
    {Garden, Bedroom, {"queen", "quail", "quilt", "ques-tion", "qui-et"}},
    {Garden, Night, {"rab-bit", "rose", "ring", "ro-bot", "rock-et"}},
    {Snow, Kitchen, {"sun", "seal", "socks", "soup", "sand-wich"}},
    {Jungle, Forest, {"ti-ger", "tur-tle", "tree", "tent", "tur-key"}},
    {Garden, Playroom, {"um-brel-la", "up", "un-der-wear", "un-der", "un-lock"}},
    {Playroom, Beach, {"van", "vase", "vi-o-lin", "vest", "vol-ley-ball"}},
    {Forest, Beach, {"web", "wolf", "worm", "wave", "whale"}},
    {Meadow, Farm, {"box", "fox", "six", "ox", "mail-box"}},
    {Snow, Kitchen, {"yak", "yarn", "yawn", "yam", "yo-gurt"}},
    {Jungle, Playroom, {"ze-bra", "zoo", "zip-per", "ze-ro", "zig-zag"}},
};

std::string plain(std::string_view word)
{
    std::string text{word};
    std::erase(text, '-');
    return text;
}

/// The word marked to take one note, or two.
std::string onNotes(std::string_view word, int notes)
{
    // "al-li-ga-tor" becomes "al+li+ga+tor" on one note and "al+li+ga-tor" on two, so the last
    // syllable gets the second note. "ball" has nothing to part and becomes "ball~", which holds
    // it through the second note.
    std::string marked{word};
    const auto breaks = std::ranges::count(marked, '-');
    std::ranges::replace(marked, '-', '+');
    if (notes == 1)
        return marked;
    if (breaks == 0)
        return marked + '~';
    marked[marked.rfind('+')] = '-';
    return marked;
}

class LetterSong {
public:
    // The number runs from 1 for A to 26 for Z. It is used as an index into the alphabet here, so
    // it must be in range before a song is made.
    explicit LetterSong(int number)
        : number(number), big(1, static_cast<char>('A' + number - 1)), small(1, static_cast<char>('a' + number - 1)),
          row(alphabet[number - 1]), colour(palette::bright(number - 1)), second(palette::bright(number)),
          book(Pack{"ABC", "letter" + big}, airFor(number), colour)
    {
    }

    Pack make()
    {
        // The order of these calls is the order of the sections in the song.
        greet();
        soundOut();
        showWords();
        celebrate();
        Pack pack = book.sections(number);
        pack.title = "Letter " + big + " Song";
        return pack;
    }

private:
    static Air airFor(int number)
    {
        constexpr std::array tunes{airs::bright,   airs::marching, airs::tropical,
                                   airs::swinging, airs::rolling,  airs::barnDance};
        // The six tunes take turns, so letters 1, 7, 13, 19 and 25 share the first.
        Air air = tunes[static_cast<std::size_t>(number - 1) % tunes.size()]();
        air.tempo = 40 * 60.0 / 22; // Ten bars in 22 seconds.
        return air;
    }

    /// Fills in {B} and {b}, the letter's names; {s}, its sound; and {for}.
    std::string line(std::string_view text) const
    {
        // The name of W has three syllables, and "W++" puts them on one note. Without the marks it
        // would count as one syllable, and the words after it would be numbered too early.
        const std::string_view syllables = big == "W" ? "++" : "";
        // The text is put together while running, so the format cannot be checked by the compiler,
        // and a misspelt placeholder throws.
        return fmt::format(fmt::runtime(text), fmt::arg("B", big + std::string{syllables}),
                           fmt::arg("b", small + std::string{syllables}), fmt::arg("s", "/" + small + "/"),
                           fmt::arg("for", big == "X" ? "in" : "for"));
    }

    std::string wordLine(std::size_t index) const
    {
        // For A this gives "A for ap-ple, /a/, /a/, ap+ple!" and for B "B for ball~, /b/, /b/,
        // ball!". Both take seven notes, because the word fills two notes at first and one at the
        // end, however long it is.
        return line("{B} {for} " + onNotes(row.words[index], 2) + ", {s}, {s}, " + onNotes(row.words[index], 1) + "!");
    }

    std::string word(std::size_t index) const { return plain(row.words[index]); }

    Drawing pictureIcon(std::size_t index, const std::string& letter, Colour tile) const
    {
        return songIcon(picture(word(index), 120).add(toyLetters(letter, 92, colour).centred({44, 38})), tile);
    }

    void showWord(SongScene& scene, std::size_t index, double x) const
    {
        // Picture and card get the same sound, so that either says the word. The picture looks
        // towards the middle of the scene, and to the left if it stands at the middle itself.
        const Noise noise = Noise::word(word(index));
        scene.actor(standing(word(index), 185, x < 0 ? Facing::Right : Facing::Left), {x, 182}, noise, word(index))
            .sign(wordCard(word(index), second, small[0], 196), {x, 222}, noise);
    }

    void greet()
    {
        const std::vector lines{line("Hel-lo, hel-lo, let-ter {B}!"), line("Sing your name now: {B}, {B}, {B}!"),
                                line("Here is big {B}, stand-ing tall."), line("Here is lit-tle {b}, so small.")};
        constexpr std::array places{Meadow, Playroom, Garden, Beach};
        // Letters with a tail are set 38 higher, to leave room for the part below the baseline.
        // The capital uses the same line, so that the pair stays level.
        const double baseline = small.find_first_of("gjpqy") == 0 ? 190 : 228;
        book.section(places[static_cast<std::size_t>(number) % places.size()], lines,
                     songIcon(toyLetters(big + small, 120, colour), second))
            .prop(kit::twinkles({-190, -90, 560, 230}))
            .actor(singer(MascotPose::Wave), {-300, songFloor}, "hello")
            .bobber(toyLetters(big, big == "W" ? 290 : 350, colour), {-20, baseline}, Noise::letterName(big[0]), big)
            .bobber(toyLetters(small, 270, second), {255, baseline}, Noise::letterName(big[0]), small);
    }

    void soundOut()
    {
        // Each "~" adds a held note, so three sounds take five notes here: with "{B} says" before
        // them, or "{for}" and the word after them, the line comes to seven.
        const std::vector lines{line("Lis-ten, lis-ten, hear the sound:"), line("{B} says {s},~ {s},~ {s}!"),
                                line("Say it with me, all a-round:"),
                                line("{s},~ {s},~ {s} {for} " + onNotes(row.words[0], 1) + "!")};
        const Drawing letter = toyLetters(small, 170, colour).centred();
        const Drawing speaker = kit::button(kit::Glyph::Speaker, palette::orange).scaled(0.7).moved(80, 30);
        SongScene& scene =
            book.section(row.first, lines, songIcon(Drawing{letter}.add(speaker), palette::bright(number + 1)));
        scene.actor(singer(MascotPose::Sing), {-305, songFloor}, Noise::letterSound(small[0]))
            .floater(kit::speechBubble({220, 200}, {-130, 125}).add(letter), {-50, 25}, Noise::letterSound(small[0]),
                     small)
            .toy("_INNER", riser(kit::bubble().scaled(0.5).add(letter.scaled(0.36)), 300, 130, scene.cue("bubble")),
                 {85, 225});
        showWord(scene, 0, wordPitch);
    }

    void showWords()
    {
        const std::vector lines{
            wordLine(0), wordLine(1), wordLine(2),
            line(big == "X" ? "They all end with let-ter {B}!" : "They all start with let-ter {B}!")};
        SongScene& scene = book.section(row.first, lines, pictureIcon(0, small, palette::bright(number + 2)));
        scene.floater(toyLetters(big + small, 84, colour).centred(), {0, -58}, Noise::letterName(big[0]), big);
        // The words stand at -228, 0 and 228, below the pair of letters in the middle.
        for (std::size_t index = 0; index < 3; ++index)
            showWord(scene, index, wordPitch * (static_cast<double>(index) - 1));
    }

    void celebrate()
    {
        const std::vector lines{wordLine(3), wordLine(4), line("Big {B}, lit-tle {b}, hoo-ray!"),
                                line("I know let-ter {B} to-day!")};
        SongScene& scene = book.section(row.second, lines, pictureIcon(3, big, palette::bright(number + 3)));
        const auto balloon = [](const std::string& letter, Colour skin) {
            return kit::balloon(skin)
                .add(toyLetters(letter, 104, palette::ink).centred(kit::balloonFace.centre()))
                .scaled(0.68);
        };
        scene.floater(balloon(big, colour), {-88, -24}, Noise::letterName(big[0]), big)
            .floater(balloon(small, second), {88, -24}, Noise::letterSound(small[0]), small)
            .actor(singer(MascotPose::Cheer, 190), {0, songFloor}, "yay", "hooray");
        // The fourth and fifth words go to either side of the singer, who has the middle.
        showWord(scene, 3, -wordPitch);
        showWord(scene, 4, wordPitch);
    }

    int number;
    std::string big;
    std::string small;
    // Refers to the constant table, which outlives the song.
    const LetterWords& row;
    Colour colour;
    Colour second;
    // Must stay below `big` and `colour`: members are initialised in the order of their
    // declaration, and the book is made from both.
    SongBook book;
};

} // namespace

Pack letterSong(int number)
{
    return LetterSong{number}.make();
}

} // namespace zunto::content
