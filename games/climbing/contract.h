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
inline constexpr const char* confetti = "confity";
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

} // namespace zunto::climbing
