/*
 * Holds word lists of nouns, verbs and adjectives, and a list of distractors, as arrays fixed at
 * compile time. `std::to_array` takes each length from the entries, so a word can be added without
 * a count to change. A comma left out between two words still compiles and joins them: "walk"
 * "run" would be the one word "walkrun". The short noun list is not a plain prefix of the long
 * one: it leaves out "hen", and its "fang " does not equal the long list's "fang".
 */
#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
inline constexpr auto nounWordList = std::to_array<std::string_view>({
    "apple", "arm", "banana", "bike", "bird", "book", "chin", "clam", "class", "clover", "club", "corn", "crayon",
    "crib", "crowd", "crown", "crow", "desk", "dime", "dirt", "dress", "fang", "field", "flag", "flower", "fog",
    "game", "heat", "hen", "hill", "home", "horn", "hose", "joke", "juice", "kite", "lake", "maid", "mask", "meal",
    "meat", "mice", "milk", "mint", "moon", "morning", "mother", "name", "nest", "nose", "pear", "pencil", "plant",
    "rain", "river", "road", "rock", "room", "rose", "seed", "shape", "shoes", "shop", "show", "sink", "snail",
    "snake", "snow", "soda", "sofa", "star", "step", "stew", "stove", "straw", "string", "summer", "swing", "table",
    "tank", "team", "tent", "test", "toes", "tree", "vest", "water", "white", "wing", "winter", "woman", "women"});

/// Shown and never spoken. "fang " keeps its blank.
inline constexpr auto shortNounWordList = std::to_array<std::string_view>({
    "apple", "arm", "banana", "bike", "bird", "book", "chin", "clam", "class", "clover", "club", "corn", "crayon",
    "crow", "crown", "crowd", "crib", "desk", "dime", "dirt", "dress", "fang ", "field", "flag", "flower", "fog",
    "game", "heat", "hill", "home", "horn", "hose", "joke", "juice", "kite", "lake", "maid", "mask", "mice", "milk",
    "mint", "meal", "meat", "moon", "mother", "morning"});

// These 50 words are distinct, so a uniform draw by index gives each 1 chance in 50; in
// `WrongWordsArray`, with 41 entries, "are" stands three times and gets 3 in 41. "look" and "sit"
// stand in both lists, so finding a word among the verbs does not rule it out of the distractors.
inline constexpr auto verbWordList = std::to_array<std::string_view>({
    "walk", "run", "play", "sleep", "read", "write", "jump", "kick", "talk", "crawl", "fly", "climb", "swim",
    "ride", "smile", "dance", "cook", "sing", "draw", "hop", "pull", "laugh", "push", "sit", "eat", "cut", "dive",
    "wipe", "sweep", "skate", "drink", "listen", "touch", "give", "think", "carry", "catch", "cry", "drive", "bite",
    "clap", "build", "comb", "mix", "look", "juggle", "brush", "dig", "fold", "float"});

/// "short" stands twice: against "tall" and against "long".
inline constexpr auto adjectiveWordList = std::to_array<std::string_view>({
    "fat", "thin", "happy", "sad", "small", "big", "tall", "short", "empty", "full", "hot", "cold", "heavy",
    "light", "wet", "dry", "hard", "soft", "fast", "slow", "long", "short", "loud", "quiet", "strong", "weak",
    "clean", "dirty", "hairy", "bald", "pretty", "ugly", "rainy", "cloudy", "old", "young", "fluffy", "rough",
    "spotty", "round", "red", "blue", "green", "brown", "sour", "sweet", "spicy", "lazy", "grumpy", "angry"});

/// Distractors: auxiliary and linking verbs, shown and never spoken. The repeats weight the draw.
inline constexpr auto WrongWordsArray = std::to_array<std::string_view>({
    "may", "might", "must", "be", "being", "been", "am", "are", "is", "was", "were", "do", "does", "did", "should",
    "could", "would", "have", "had", "has", "will", "can", "shall", "am", "are", "are", "being", "be", "feel",
    "get", "grow", "is", "lie", "look", "prove", "seem", "sit", "stay", "taste", "turn", "were"});
// clang-format on

} // namespace zunto
