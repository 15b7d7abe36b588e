/*
 * Lists the names of recorded praise and of spoken numbers. A name goes into a file path letter
 * for letter, so its capitals, blanks, "!" and "_Voxa" all count: `commonVoice` turns "Good
 * Job!_Voxa" into "CommonSounds/zz_Games/Good Job!_Voxa.mp3".
 */
#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
/// The praise lists name common voices.
inline constexpr auto praiseVoices5 = std::to_array<std::string_view>({
    "Amazing!_Voxa", "Bravo!_Voxa", "Good Job!_Voxa", "Nice Work!_Voxa", "Perfect!_Voxa"});

inline constexpr auto praiseVoices7 = std::to_array<std::string_view>({
    "Amazing!_Voxa", "brilliant_Voxa", "excellent_Voxa", "Good Job!_Voxa", "keep going_Voxa", "Nice Work!_Voxa",
    "that's awesome_Voxa"});

/// The shape balloons' own seven, which are not `praiseVoices7`.
inline constexpr auto yoWords = std::to_array<std::string_view>({
    "excellent_Voxa", "brilliant_Voxa", "Amazing!_Voxa", "fantastic_Voxa", "Good Job!_Voxa", "Nice Work!_Voxa",
    "Bravo!_Voxa"});

// These twelve are `rewArr` without "Amazing!_Voxa".
inline constexpr auto praiseVoices12 = std::to_array<std::string_view>({
    "Bravo!_Voxa", "brilliant_Voxa", "excellent_Voxa", "fantastic_Voxa", "Good Job!_Voxa", "keep going_Voxa",
    "keep it up_Voxa", "Nice Work!_Voxa", "Perfect!_Voxa", "that's awesome_Voxa", "wonderful_Voxa",
    "You're right!_Voxa"});

inline constexpr auto rewArr = std::to_array<std::string_view>({
    "Amazing!_Voxa", "Bravo!_Voxa", "brilliant_Voxa", "excellent_Voxa", "fantastic_Voxa", "Good Job!_Voxa",
    "keep going_Voxa", "keep it up_Voxa", "Nice Work!_Voxa", "Perfect!_Voxa", "that's awesome_Voxa",
    "wonderful_Voxa", "You're right!_Voxa"});

// This is `rewArr` without "keep going_Voxa", "keep it up_Voxa" and "You're right!_Voxa", which
// leaves 10 of its 13.
inline constexpr auto rewardSndArray = std::to_array<std::string_view>({
    "Amazing!_Voxa", "Bravo!_Voxa", "brilliant_Voxa", "excellent_Voxa", "fantastic_Voxa", "Good Job!_Voxa",
    "Nice Work!_Voxa", "Perfect!_Voxa", "that's awesome_Voxa", "wonderful_Voxa"});

/// These are sounds of the spelling pack.
inline constexpr auto spellingPraiseWords = std::to_array<std::string_view>({
    "Perfect!", "Amazing!", "Good Job!", "Bravo!", "Nice Work!"});

/// These are sounds of the pack of whichever game uses them.
inline constexpr auto packPraiseWords = std::to_array<std::string_view>({
    "Amazing", "Excellent", "Good Going", "Good Job", "Super Duper", "Superb", "Very Good"});

// `Sounds::sayNumber` reads number n at index n - 1 and takes its upper limit from this length, so
// the order must follow the numbers; an entry added at the end becomes the voice of 12.
inline constexpr auto numberVoices = std::to_array<std::string_view>({
    "1_Voxa", "2_Voxa", "3_Voxa", "4_Voxa", "5_Voxa", "6_Voxa", "7_Voxa", "8_Voxa", "9_Voxa", "10_Voxa",
    "11_Voxa"});
// clang-format on

} // namespace zunto
