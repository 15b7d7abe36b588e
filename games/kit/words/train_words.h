#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
/// The words of the spelling train. Each is also the label of its picture and the name of its voice.
inline constexpr auto word3Arr1 = std::to_array<std::string_view>({
    "rat", "ape", "cat", "fan", "jam", "sun", "tap", "boy", "leg", "man", "pug", "bug", "cub", "nut", "cup", "bed",
    "box", "log", "cap", "fox", "hen", "bee", "hut", "fly"});
inline constexpr auto word4Arr1 = std::to_array<std::string_view>({
    "fish", "frog", "seal", "tube", "nest", "tree", "leaf", "corn", "cage", "flag", "king", "moon", "lion", "card",
    "sled", "kite", "coat", "rose", "home", "door", "book", "crab", "cube"});
// clang-format on

/// Spoken as the first word comes up. It is also the name of its voice.
inline constexpr std::string_view trainInstruction = "Fix the broken bridge with the correct spelling!";

} // namespace zunto
