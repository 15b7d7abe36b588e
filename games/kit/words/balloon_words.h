#pragma once

#include <array>
#include <string_view>

/// What the rising balloons carry. The recipes read these too.
namespace zunto::balloons {

/// The shapes and the animals, by content number.
inline constexpr std::array<std::string_view, 2> soundArray{"triangle", "diamond"};
inline constexpr std::array<std::string_view, 3> CharSndArr{"hippo", "cat", "sheep"};

/// Balloon `bub<K>` of the sight-word game carries the K-th.
inline constexpr std::array<std::string_view, 52> aryWord1{
    "a",   "and",  "away", "big",  "blue", "can",  "come", "down", "find", "for",  "go",   "help", "here",
    "I",   "is",   "it",   "jump", "look", "make", "me",   "my",   "not",  "one",  "in",   "play", "red",
    "run", "said", "see",  "the",  "to",   "up",   "we",   "you",  "all",  "baby", "back", "ball", "bear",
    "bed", "bell", "bird", "boat", "box",  "boy",  "cake", "car",  "cat",  "coat", "corn", "cow",  "day"};

/// The sounds of a pop.
inline constexpr std::array<std::string_view, 3> randomSound{"BalloonBurst4", "BalloonBurst5", "BalloonBurst6"};

} // namespace zunto::balloons
