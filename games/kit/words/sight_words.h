/*
 * Holds six lists of sight words, each in alphabetical order, and a table that gathers them. No
 * word stands in two of the lists. The first has the same words as the first 34 of the balloons'
 * `aryWord1`, but there "in" comes after "one", so an index into one does not fit the other: index
 * 14 is "in" here and "is" there.
 */
#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
inline constexpr auto sightWordList1 = std::to_array<std::string_view>({
    "a", "and", "away", "big", "blue", "can", "come", "down", "find", "for", "go", "help", "here", "I", "in", "is",
    "it", "jump", "look", "make", "me", "my", "not", "one", "play", "red", "run", "said", "see", "the", "to", "up",
    "we", "you"});

inline constexpr auto sightWordList2 = std::to_array<std::string_view>({
    "all", "am", "are", "at", "ate", "be", "but", "came", "did", "do", "eat", "get", "good", "have", "he", "into",
    "like", "must", "new", "no", "now", "on", "our", "out", "ran", "ride", "saw", "say", "she", "so", "soon",
    "that", "they", "this", "too", "want", "was", "well", "went", "what", "who", "will", "with", "yes"});

inline constexpr auto sightWordList3 = std::to_array<std::string_view>({
    "an", "any", "as", "ask", "by", "fly", "from", "give", "had", "has", "her", "him", "his", "how", "just", "know",
    "let", "live", "may", "of", "old", "once", "open", "over", "put", "some", "stop", "take", "them", "then",
    "walk", "were", "when"});

inline constexpr auto sightWordList4 = std::to_array<std::string_view>({
    "been", "best", "both", "buy", "call", "cold", "does", "fast", "five", "gave", "goes", "its", "made", "many",
    "off", "or", "pull", "read", "sing", "sit", "tell", "upon", "us", "use", "very", "wash", "why", "wish", "work",
    "your"});

inline constexpr auto sightWordList5 = std::to_array<std::string_view>({
    "cut", "done", "draw", "fall", "far", "full", "got", "grow", "hold", "hot", "hurt", "if", "keep", "kind",
    "long", "much", "only", "own", "pick", "show", "try", "warm"});

inline constexpr auto sightWordList6 = std::to_array<std::string_view>({
    "baby", "back", "ball", "bear", "bed", "bell", "bird", "boat", "box", "boy", "cake", "car", "cat", "coat",
    "corn", "cow", "day", "dog", "doll", "door", "duck", "egg", "eye", "farm", "feet", "fire", "fish", "game",
    "girl", "hand", "head", "hill", "home", "leg", "man", "men", "milk", "name", "nest", "pig", "rain", "ring",
    "seed", "shoe", "snow", "song", "sun", "time", "top", "toy", "tree", "way", "wind", "wood"});

// Arrays of different lengths are different types, so each is converted to `WordList` to stand in
// one table. List n is at index n - 1. The lengths are 34, 44, 33, 30, 22 and 54, so a word index
// must be checked against its own list: 30 fits the first but is past the end of the fourth and
// fifth.
inline constexpr std::array<WordList, 6> sightWordLists{
    sightWordList1, sightWordList2, sightWordList3, sightWordList4, sightWordList5, sightWordList6};
// clang-format on

} // namespace zunto
