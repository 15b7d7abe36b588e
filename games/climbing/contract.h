#pragma once

#include "games/kit/contract.h"

#include <array>
#include <span>

/// What the movies of the climbing games hold for their drivers.
namespace zunto::climbing {

/// Mr Clock's climb: two rows of platforms, "level11" and "level12", each with its platforms "o1" and so on, which
/// show a word in "txt1" of their "txt"; and the clock, whose states each hold "clo", with the letter "N" of "numChar".
namespace clock {

inline constexpr const char* music = "mrClockBG";
/// Two strips of scenery, "bg1" under "bg2", that scroll.
inline constexpr const char* scenery = "bg";
inline constexpr const char* ground = "ground";
inline constexpr const char* row = "level1";
inline constexpr const char* platform = "o";
inline constexpr const char* wordBox = "txt";
inline constexpr const char* word = "txt1";
inline constexpr const char* player = "player";
/// The clock's poses, on the player's frames, and its badge.
inline constexpr const char* standing = "clock";
inline constexpr const char* jumping = "clock1";
inline constexpr const char* badge = "clo";
inline constexpr const char* badgeLetter = "numChar";
inline constexpr const char* letterField = "N";
inline constexpr const char* hint = "tapHand";
inline constexpr const char* wrong = "wrongAnim";
inline constexpr const char* star = "_star";
inline constexpr const char* landing = "NumChangeStar";
inline constexpr const char* scorePanel = "scorePanel";
inline constexpr const char* victory = "victoryAnimation";
inline constexpr const char* confetti = contract::confetti;
inline constexpr int platforms = 3;

/// A climb of words: its key, and the instructions that its pack speaks, each as "<instruction>_Voxa".
struct WordClimb {
    const char* key;
    std::span<const char* const> instructions;
};
inline constexpr std::array<const char*, 2> verbInstructions{"jump on the verbs", "tap on the correct answer"};
inline constexpr std::array<const char*, 1> adjectiveInstructions{"tap on the adjectives"};
inline constexpr WordClimb verbs{"MrClockVerbGame", verbInstructions};
inline constexpr WordClimb adjectives{"MrClockAdjectiveGame", adjectiveInstructions};

inline std::string voiceOf(const char* instruction)
{
    return std::string{instruction} + "_Voxa";
}

inline contract::Promises promises()
{
    contract::Promises promised{ground, player, hint, wrong, star, landing, scorePanel};
    promised.addRun(scenery, 1, 2).addRun(row, 1, 2);
    for (int k = 1; k <= 2; ++k) {
        const std::string each = contract::numbered(row, k);
        promised.addRun(platform, 1, platforms, each);
        promised.add(contract::below(contract::below(each, contract::numbered(platform, 1)), wordBox));
    }
    return promised.add(contract::below(player, standing)).add(contract::below(player, jumping));
}

} // namespace clock

/// The letter clock: Mr Clock's climb by the item's letter, which his badge shows, to the confetti over the dimmer.
namespace letters {
inline constexpr const char* key = "MrClock";
inline constexpr const char* instruction = "Jump on the letter _____";
inline constexpr const char* dimmer = contract::dimmer;

inline contract::Promises promises()
{
    contract::Promises promised = clock::promises().add(dimmer).add(clock::confetti);
    for (const char* pose : {clock::standing, clock::jumping})
        promised.add(
            contract::below(contract::below(contract::below(clock::player, pose), clock::badge), clock::badgeLetter));
    return promised;
}
} // namespace letters

/// The monkey's river: in "activity_mc", the monkey, two rows of three stones, the line that names the letter, and his
/// food on the far bank.
namespace monkey {
inline constexpr const char* key = "MonkeyJump";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "Jump on the letter ______Voxa";
inline constexpr const char* scene = "activity_mc";
/// Standing on frame 1, jumping on 2, falling on the frame labelled `fall`, eating on the one labelled `eating`.
inline constexpr const char* monkey = "mon";
inline constexpr const char* fall = "fall";
inline constexpr const char* splash = "Sound"; ///< The frame of the fall on which he hits the water.
inline constexpr const char* eating = "eatingAnim";
inline constexpr const char* letter = "ans"; ///< The field of a stone.
inline constexpr const char* line = "n";
inline constexpr const char* food = "EndPoint";
inline constexpr const char* foodPicture = "f";
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* confetti = contract::confetti;
inline constexpr int columns = 3;
inline constexpr int rows = 2;

/// "o<column>_<row>", counting both from 1; row 1 lies next to the monkey. The driver reads both back from the name.
inline std::string stone(int column, int row)
{
    return "o" + std::to_string(column) + "_" + std::to_string(row);
}
/// Any stone, as a pattern.
inline constexpr const char* anyStone = "o?_?";

inline contract::Promises promises()
{
    contract::Promises promised;
    for (const char* part : {monkey, line, food, dimmer, confetti})
        promised.add(contract::below(scene, part));
    promised.add(contract::below(contract::below(scene, food), foodPicture));
    for (const char* state : {fall, eating})
        promised.add(contract::below(contract::below(scene, monkey), state));
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            promised.add(contract::below(contract::below(scene, stone(column, row)), letter));
    return promised;
}
} // namespace monkey

/// The weekdays: two platforms of three tiles, the character who hops along them, and strips of scenery.
namespace weekdays {
inline constexpr const char* key = "DaysOfWeekGame";
inline constexpr const char* music = "mrClockBG";
/// Standing on frame 1, hopping on frame 3.
inline constexpr const char* player = "player";
inline constexpr const char* platform = "level"; ///< "level1" and "level2".
inline constexpr const char* tile = "o";
inline constexpr const char* dayBox = "txt";
inline constexpr const char* day = "txt1";
inline constexpr const char* scenery = "bg";
inline constexpr int strips = 3;
inline constexpr int tiles = 3;
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* confetti = contract::confetti;

inline contract::Promises promises()
{
    contract::Promises promised{player, dimmer, confetti};
    promised.addRun(scenery, 1, strips).addRun(platform, 1, 2);
    for (int k = 1; k <= 2; ++k)
        for (int t = 1; t <= tiles; ++t)
            promised.add(contract::below(
                contract::below(contract::below(contract::numbered(platform, k), contract::numbered(tile, t)), dayBox),
                day));
    return promised;
}
} // namespace weekdays

/// The penguin's water: the scene with its banks, stones and loose stones, a stretch of scenery for the pan, and the
/// penguin. The pictures are the frames 1 to `pictures` of a stone's `idle` and `rock` and of the loose stones.
namespace penguin {
inline constexpr const char* key = "penguineJump";
/// The pack takes its name from the music that it shares.
inline constexpr const char* pack = "monthOfTheYearGame";
inline constexpr const char* music = "Rhyme BG 20";
inline constexpr const char* scene = "mainMovie";
inline constexpr const char* between = "tempBg";
/// Standing, hopping (`hop`, which holds `hop`), across, falling (`fall`), and the final pose, on frames 1 to 5.
inline constexpr const char* penguin = "character";
inline constexpr const char* hop = "run";
inline constexpr const char* fall = "falldown";
inline constexpr const char* splash = "water"; ///< The frame of the fall on which he hits the water.
inline constexpr int sinkingFrame = 38; ///< Of the fall, on which the stone under him starts to sink.
inline constexpr const char* nearBank = "rest1";
inline constexpr const char* farBank = "rest2";
/// "stone1" to "stone3": standing with its picture in `idle` on frame 1, sinking in `sinking` on frame 2.
inline constexpr const char* stone = "stone";
inline constexpr const char* idle = "idle";
inline constexpr const char* sinking = "falling";
inline constexpr const char* rock = "rock";
inline constexpr const char* option = "op";
inline constexpr const char* frontWater = "Lwater";
inline constexpr const char* stoneWater = "Lwater1";
inline constexpr const char* confetti = contract::confetti;
inline constexpr int stones = 3;
inline constexpr int pictures = 12;

inline contract::Promises promises()
{
    contract::Promises promised{scene, between, penguin, confetti};
    for (const char* part : {nearBank, farBank, frontWater, stoneWater})
        promised.add(contract::below(scene, part));
    promised.addRun(stone, 1, stones, scene).addRun(option, 1, stones, scene);
    for (int k = 1; k <= stones; ++k) {
        const std::string each = contract::below(scene, contract::numbered(stone, k));
        promised.add(contract::below(each, idle)).add(contract::below(contract::below(each, sinking), rock));
    }
    return promised.add(contract::below(penguin, hop)).add(contract::below(penguin, fall));
}
} // namespace penguin

} // namespace zunto::climbing
