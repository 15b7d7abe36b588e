/*
 * Makes two alphabet songs, one with letter blocks sung to a traditional tune and one with a
 * picture for each letter sung to a march. Each function opens a SongBook with an air, adds scenes
 * in the order they are sung, and fills them with things that sound when touched or move when
 * their word comes. The words of the scenes use up the lines of the air in turn, so scenes, words
 * and air must be changed together.
 */
#include "content/kit/effects.h"
#include "content/kit/props.h"
#include "content/lettering/lettering.h"
#include "content/songs/airs.h"
#include "content/songs/letters.h"
#include "content/songs/toys.h"

namespace zunto::content {
namespace {

using enum kit::Scenery;

// The colour follows the letter's place in the alphabet, C being 2, in either case. The tiles of
// the last scene count the same way, so a letter keeps its colour through the song. Only A to Z
// give an index from 0 to 25.
Drawing block(char letter, double side)
{
    const Drawing face = lettering({&letter, 1}, side * 0.7, palette::ink).centred({0, -side * 0.04});
    return standing(kit::tile({side, side}, palette::bright(std::toupper(letter) - 'A')).add(face));
}

/// Blocks side by side, in the middle of the scene. Each dances when it is sung.
void addRow(SongScene& scene, std::string_view letters, double side, double floor, double centre = 0)
{
    // Blocks stand 18 apart. For ABC with side 140 and centre 85 the pitch is 158, and the blocks
    // stand at x = -73, 85 and 243.
    const double pitch = side + 18;
    for (double x = centre - pitch * (static_cast<double>(letters.size()) - 1) / 2; const char letter : letters) {
        scene.thing(block(letter, side), {x, floor}, Noise::letterName(letter), {&letter, 1});
        x += pitch;
    }
}

/// The old tune that every alphabet is sung to.
Air traditional()
{
    const Passage first{"C2 C2 G2 G2 | A2 A2 G4", "C | F C"};
    // Six lines, to match the words of abcSong. The second has four short notes for L M N O, and
    // the fourth begins G G G2 for the three notes of W. The opening is the tune of the last line.
    return {92,
            "strum",
            "glockenspiel",
            {"F2 F2 E2 E2 | D2 D2 C4", "F C | G7 C"},
            {first,
             {"F2 F2 E2 E2 | D D D D C4", "F C | G7 C"},
             {"G2 G2 F4 | E2 E2 D4", "C F | C G"},
             {"G G G2 F4 | E2 E2 D4", "C F | C G"},
             first,
             {"F2 F2 E2 E2 | D2 D2 C4", "F C | G7 C"}},
            {"E G c2 z4", "C!"}};
}

} // namespace

Pack abcSong()
{
    SongBook book{Pack{"ABC", "abcSong"}, traditional(), palette::blue};

    SongScene& first = book.scene(Playroom, {"A B C D E F G,"});
    // Both rows are moved 85 to the right to leave room for the singer at the left; the lower one
    // then begins at x = -222.
    addRow(first, "ABC", 140, 92, 85);
    addRow(first, "DEFG", 140, songFloor, 85);
    first.actor(singer(kit::MascotPose::Sing, 200), {-320, songFloor}, "hello");

    SongScene& second = book.scene(Meadow, {"H I J K L M N O P,"});
    addRow(second, "HIJK", 136, 96);
    addRow(second, "LMNOP", 136, songFloor);

    SongScene& third = book.scene(Beach, {"Q R S, T U V,"});
    addRow(third, "QRS", 146, 86);
    addRow(third, "TUV", 146, songFloor);
    third.actor(standing("crab", 130), {330, songFloor}, "scissors")
        .actor(standing("turtle", 150, Facing::Right), {-325, songFloor}, "boop");

    // The name of W has three notes of its own.
    SongScene& fourth = book.scene(Snow, {"W-- X, Y and Z."});
    addRow(fourth, "WXYZ", 170, songFloor);
    fourth.toy("_LOOP", twirler(picture("snowflake", 110)), {0, -20});

    SongScene& last = book.scene(Garden, {"Now I know them, one and all,", "Let-ters big and let-ters small!"});
    // The drum has the first place: next to the skip button, a child who beat it would leave the song.
    const auto placeOf = [](int place) { return Point{88.0 * (place % 9 - 4), 2.0 + 106 * (place / 9)}; };
    // The tiles below follow the drum by the name drum_SYNC, so the name must be the same in both
    // places.
    last.layer.place("drum_SYNC", leader(standing("drum", 88), last.cue("drum"), "SYNCPLAY")).at(placeOf(0));
    // The drum and 26 letters fill 27 places, three rows of nine. Z has place 26, so it stands at
    // x = 88 * 4 = 352 and y = 2 + 106 * 2 = 214.
    for (int index = 0; index < 26; ++index) {
        const char letter = static_cast<char>('A' + index);
        const Drawing pair = lettering(std::string{letter, static_cast<char>(letter + 'a' - 'A')}, 44, palette::ink);
        // Wide pairs of letters are shrunk to 62, which leaves 10 at either side of the tile: a
        // pair 80 wide is scaled by 0.775. The limit of 1.0 keeps narrow pairs from being
        // enlarged.
        const Drawing tile = kit::tile({82, 96}, palette::bright(index))
                                 .add(pair.scaled(std::min(1.0, 62 / pair.bounds().width)).moved(0, -4));
        const Point at = placeOf(index + 1);
        last.toy("_TAP", follower(standing(tile), last.cue(Noise::letterName(letter)), "drum_SYNC", index), at);
    }

    Drawing blocks = block('A', 80).moved(0, -82).add(block('B', 80).moved(-42, 0)).add(block('C', 80).moved(42, 0));
    return book.wholeSong(songIcon(blocks, palette::yellow));
}

Pack pictureAbcSong()
{
    Air air = airs::marching();
    // Changes this copy of the air only; other songs keep the march at 108.
    air.tempo = 122;
    SongBook book{Pack{"ABC", "pictureAbcSong"}, air, palette::green};

    struct Stop {
        kit::Scenery scenery;
        std::vector<std::string> words;
    };
    // The words must stay in alphabetical order, four to a scene, for their letters are not stored
    // but counted off. Six scenes take A to X.
    const Stop stops[] = {{Garden, {"ant", "bee", "cat", "dog"}},     {Farm, {"egg", "frog", "goat", "hen"}},
                          {Playroom, {"ink", "jam", "kite", "log"}},  {Forest, {"mouse", "nest", "ox", "pig"}},
                          {Garden, {"queen", "rose", "sun", "tent"}}, {Meadow, {"up", "van", "web", "box"}}};
    // The next letter to be shown. It is moved on by show alone, once for each picture.
    char next = 'A';
    // Gives "A for ant", but "X in box", since no word here begins with X. Two halves joined by
    // "and" make the seven syllables of a line.
    const auto half = [](char letter, const std::string& word) {
        return fmt::format("{}{} {} {}", letter, letter == 'W' ? "++" : "", letter == 'X' ? "in" : "for", word);
    };
    const auto pair = [&](char letter, const std::string& one, const std::string& other) {
        return half(letter, one) + " and " + half(static_cast<char>(letter + 1), other) + ",";
    };
    const auto show = [&](SongScene& scene, const std::string& word, double x) {
        const char letter = next++;
        scene.actor(standing(word, 165), {x, songFloor}, Noise::word(word), word)
            .floater(toyLetters({&letter, 1}, 150, palette::bright(letter - 'A')).centred(), {x, -8},
                     Noise::letterName(letter), {&letter, 1});
    };
    for (const auto& [scenery, words] : stops) {
        // Both lines are made before any picture is shown, while next still stands at the first of
        // the four letters; hence next + 2 for the second line.
        SongScene& scene = book.scene(
            scenery, {pair(next, words[0], words[1]), pair(static_cast<char>(next + 2), words[2], words[3])});
        // Four pictures at x = -300, -100, 100 and 300, even about the middle.
        for (double x = -300; const std::string& word : words) {
            show(scene, word, x);
            x += 200;
        }
    }
    // Twelve lines so far have gone three times through the four-line air. Two are left, so the
    // air is taken up at its third line, and the song ends on its last.
    book.goOnFrom(3);
    SongScene& last = book.scene(Jungle, {pair('Y', "yak", "zoo"), "I can sing them. So can you!"});
    // next has reached Y by now, after 24 pictures, and must agree with the Y written out in the
    // words above; the yak has to be shown before the zoo.
    show(last, "yak", -280);
    show(last, "zoo", 280);
    last.actor(singer(kit::MascotPose::Cheer), {0, songFloor}, "yay", "you");

    Drawing motif = picture("cat", 110).add(toyLetters("ABC", 66, palette::red).centred({0, 58}));
    return book.wholeSong(songIcon(motif, palette::teal));
}

} // namespace zunto::content
