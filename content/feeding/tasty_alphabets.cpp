/*
 * Builds the pack of an alphabet puzzle game whose letters are drawn as glossy sweets. The first
 * loop follows the game's own order of letters and deals each one to its monster; the second
 * follows the alphabet and adds the icons and letter names. Both draw through the same two
 * helpers, so a letter has one colour in the puzzle and on its icon.
 */
#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace feeding;

/// A letter of sugar: bright, glossy and with a dark rim, so that every piece of it shows an edge of the whole.
Drawing sweetLetter(std::string_view letter, Colour colour)
{
    const Fill sugar = linear(palette::lighter(colour, 0.45), palette::darker(colour, 0.05));
    const Drawing face = lettering(letter, 320, sugar, Face::Interface).centred();
    // Fitting comes after the rim, so the rim counts towards the puzzle's size and is scaled with
    // the letter.
    return rimmed(face, palette::darker(colour, 0.45), 14).fitted(puzzleSide);
}

/// The colour of a letter, by its place in the alphabet.
Colour colourOf(char letter)
{
    // Expects a capital: 'A' gives 0 and 'E' gives 4.
    return palette::bright(letter - 'A');
}

} // namespace

Pack tastyAlphabets()
{
    Pack pack{alphabets::pack, alphabets::key};
    std::vector<ChompPuzzle> puzzles;
    // Sized in advance because the loop indexes it directly; monsterOf must return a number below
    // monsterCount.
    std::vector<std::vector<Drawing>> foods(monsterCount);
    for (int number = 0; const Puzzle& letter : alphabets::letters) {
        const Drawing& sweet = foods[std::size_t(alphabets::monsterOf(number++))].emplace_back(
            sweetLetter(letter.word, colourOf(letter.word[0])));
        puzzles.push_back({sweet, std::string{letter.word}, letter.columns, letter.rows});
    }
    for (int item = 1; const int picture : alphabets::totalObjs) {
        // Taken before the call below, whose arguments advance item. Item 1 is A, drawn in
        // bright(0) on a backdrop of bright(4).
        const char letter = char('A' + item - 1);
        pack.item(item++, chompIcon(alphabets::monsterOf(picture), sweetLetter({&letter, 1}, colourOf(letter)),
                                    colourOf(char(letter + 4))));
        pack.sound(std::string{letter} + "_Voxa", Sound::letterName(letter));
    }
    std::vector<Colour> juices;
    for (int slot = 0; slot < alphabets::perMonster; ++slot)
        juices.push_back(palette::bright(slot * 2));

    MovieBuilder& scene = pack.movie();
    scene.place(dimmer, kit::dimmer()); // Beneath the scene until the confetti.
    placeChompScene(scene, alphabets::container, pieceContainer(puzzles, 0), chompMonsters(foods, juices));
    contract::Promises promised = chompPromises(alphabets::container, alphabets::letters, 0, alphabets::perMonster);
    pack.promise(promised.add(dimmer));

    pack.music(alphabets::music, "playful");
    pack.sound(alphabets::instruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace zunto::content
