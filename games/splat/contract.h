#pragma once

#include "games/kit/contract.h"

/// What the movies of the splat games hold for their drivers.
namespace zunto::splat {

inline constexpr const char* background = "bg";
/// The movie's own back button, which the host's replaces.
inline constexpr const char* back = "back";
inline constexpr const char* confetti = contract::confetti;
/// The splashes, "anima1" and so on, that are played where an item is splatted and leave its blot.
inline constexpr const char* splash = "anima";
/// The items that fall, "jelly<n>" for each kind n, several of each.
inline constexpr const char* item = "jelly";

/// What every splat movie holds.
inline contract::Promises promises(int splashes, int kinds)
{
    contract::Promises promised{background, back, confetti};
    return promised.addRun(splash, 1, splashes).addRun(item, 1, kinds);
}

/// Splat the shapes: the content number picks the shape that falls.
namespace shapes {

inline constexpr const char* key = "SplatTheShapes";
inline constexpr const char* music = "Bg7";
inline constexpr const char* instruction = "splat the shapes_Voxa";
inline constexpr int splashes = 13;
/// One more than are ever in the air.
inline constexpr int ofEachKind = 6;

} // namespace shapes

/// Splat the jellies: the content number picks the colour, whose jellies are named with its letter, "A" for 1.
namespace jellies {

inline constexpr const char* key = "SplatTheJelly";
inline constexpr const char* music = "SplatTheJellyBG";
inline constexpr const char* instruction = "splat the jellies_Voxa";
inline constexpr const char* startPicture = "homeBg";
inline constexpr const char* loading = "loadingScreen";
inline constexpr int splashes = 50;
inline constexpr int colours = 8;
/// One more than are ever in the air.
inline constexpr int ofEachColour = 5;

/// "<letter>jelly": what the names of one colour's jellies begin with.
inline std::string ofColour(int number)
{
    return std::string{char('A' + number - 1)} + item;
}

/// What else a movie holds, with its splashes and the items of so many colours.
inline contract::Promises withColours(contract::Promises promised, int splashCount, int colourCount, int ofEach)
{
    promised.addRun(splash, 1, splashCount);
    for (int number = 1; number <= colourCount; ++number)
        promised.addRun(ofColour(number), 1, ofEach);
    return promised;
}

inline contract::Promises promises()
{
    return withColours({background, back, confetti, startPicture, loading}, splashes, colours, ofEachColour);
}

} // namespace jellies

/// Splat the candies: the content number picks the colour, whose candies are named with its letter as the jellies
/// are, and a progress bar fills a step with each splash.
namespace candies {

inline constexpr const char* key = "splatTheCandies";
inline constexpr const char* music = "SplatTheJellyBG";
inline constexpr const char* instruction = "tap on the jellies_Voxa";
/// The progress bar: empty on frame 1, each step ending on a frame labelled `step`, full on its last.
inline constexpr const char* bar = "bar";
inline constexpr const char* step = "stop";
inline constexpr int splashes = 50;
inline constexpr int colours = 6;
inline constexpr int ofEachColour = 10;

inline contract::Promises promises()
{
    return jellies::withColours({background, confetti, bar}, splashes, colours, ofEachColour);
}

} // namespace candies

/// Splat the letters: the content number picks the letter, whose copies fall in the order of their numbers.
namespace letters {

inline constexpr const char* key = "SplatTheAlphabets";
inline constexpr const char* music = "SplatTheAlphabetsBG";
inline constexpr const char* instruction = "Splat the letter_Voxa";
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* startPicture = "homeBg";
inline constexpr const char* loading = "loadingScreen";
inline constexpr int splashes = 50;
inline constexpr int ofEachLetter = 10;

/// "<letter>jelly": what the names of one letter's copies begin with.
inline std::string copiesOf(char letter)
{
    return std::string{letter} + item;
}

/// The pack's voice of a letter's name.
inline std::string voiceOf(char letter)
{
    return std::string{letter} + "_Voxa";
}

inline contract::Promises promises()
{
    contract::Promises promised{background, confetti, dimmer, startPicture, loading};
    promised.addRun(splash, 1, splashes);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        promised.addRun(copiesOf(letter), 1, ofEachLetter);
    return promised;
}

} // namespace letters

/// The fruits and the vegetables: the content number's letter names a set of items, "<letter>jelly<item number>",
/// named as the copies of the letters are, and its splashes, "<letter>anima1" to "<letter>anima10". The movie's
/// `back` is a wipe button.
namespace produce {

inline constexpr int sets = 21;
inline constexpr int splashes = 10;

inline std::string splashesOf(char letter)
{
    return std::string{letter} + splash;
}

inline contract::Promises promises()
{
    contract::Promises promised{background, back, confetti};
    for (int number = 1; number <= sets; ++number)
        promised.addRun(splashesOf(char('A' + number - 1)), 1, splashes);
    return promised;
}

} // namespace produce

namespace veggies {
inline constexpr const char* key = "SplatTheVeggies";
inline constexpr const char* music = "Splat The Veggies";
inline constexpr const char* instruction = "Splat the _________Voxa";
inline constexpr const char* topic = "Veggies_Voxa";
} // namespace veggies

namespace fruits {
inline constexpr const char* key = "CrushTheFruits";
inline constexpr const char* music = "CrushTheFruitsBG";
inline constexpr const char* instruction = "Crush the _______Voxa";
inline constexpr const char* topic = "Fruits_Voxa";
} // namespace fruits

/// Pop the letters: balloons that show the letter of the content number rise in turn. They are named as the letters
/// are, and each holds the balloon and its burst.
namespace balloons {

inline constexpr const char* key = "PopTheABC";
inline constexpr const char* music = "SplatTheAlphabetsBG";
inline constexpr const char* instruction = "pop the balloons_Voxa";
inline constexpr const char* whole = "bub";
inline constexpr const char* burst = "blast";

inline contract::Promises promises()
{
    contract::Promises promised = letters::promises();
    promised.add(back);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int k = 1; k <= letters::ofEachLetter; ++k)
            promised.addBelow(contract::numbered(letters::copiesOf(letter), k), {whole, burst});
    return promised;
}

} // namespace balloons

} // namespace zunto::splat
