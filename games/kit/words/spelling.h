/*
 * Holds the words to spell in five lists, for words of 3 to 7 letters. All are plain lower case,
 * even "mars" and "santa", so a word's `size()` is its number of letters and equals the number in
 * its list's name. The lists have 47, 46, 46, 33 and 41 words, so a range of indices that fits one
 * may run past the end of another.
 */
#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
/// By the number of letters. A level is a range of indices, so the order matters.
inline constexpr auto spellingWordList3 = std::to_array<std::string_view>({
    "rat", "ape", "cat", "fan", "jam", "eel", "sun", "tap", "boy", "leg", "man", "pug", "bug", "cub", "nut", "cup",
    "bed", "box", "log", "cap", "jug", "map", "rug", "bee", "can", "pan", "hat", "pot", "pie", "one", "two", "pig",
    "bat", "net", "oar", "bag", "jet", "van", "bus", "car", "cow", "bun", "dog", "fox", "hen", "hut", "fly"});

// A word inserted in the middle moves those after it: put before "coat", at index 16, it pushes
// "coat" to 17 and changes what the later index ranges hold. Replacing a word in place moves
// nothing.
inline constexpr auto spellingWordList4 = std::to_array<std::string_view>({
    "fish", "frog", "seal", "tube", "nest", "tree", "leaf", "corn", "cage", "flag", "king", "moon", "lion", "card",
    "sled", "kite", "coat", "rose", "home", "door", "drum", "page", "cake", "boat", "ball", "goat", "bird", "bell",
    "duck", "fire", "book", "crab", "cube", "rock", "ship", "tent", "bear", "star", "tray", "shed", "bone", "mars",
    "pipe", "road", "desk", "coin"});

inline constexpr auto spellingWordList5 = std::to_array<std::string_view>({
    "woman", "house", "jelly", "sheep", "horse", "crown", "prize", "panda", "grass", "stone", "train", "moose",
    "fairy", "truck", "socks", "plate", "earth", "snake", "photo", "queen", "shell", "light", "santa", "eagle",
    "heart", "onion", "shark", "whale", "pearl", "plane", "table", "bread", "mouse", "chair", "board", "tiger",
    "pizza", "piano", "radio", "brush", "towel", "candy", "apple", "plant", "spoon", "wings"});

// A letter can occur more than once in a word, as the three b in "bubble", so a letter alone does
// not tell its place.
inline constexpr auto spellingWordList6 = std::to_array<std::string_view>({
    "monkey", "turkey", "pencil", "planet", "orange", "flower", "potato", "tomato", "guitar", "candle", "cheese",
    "muffin", "carrot", "mirror", "toilet", "turtle", "rabbit", "coffee", "cactus", "pillow", "ginger", "piglet",
    "bucket", "parrot", "violin", "bubble", "insect", "donkey", "camera", "bottle", "kitten", "throne", "doctor"});

inline constexpr auto spellingWordList7 = std::to_array<std::string_view>({
    "balloon", "pumpkin", "dolphin", "chicken", "octopus", "lettuce", "pelican", "beehive", "biscuit", "snowman",
    "penguin", "cupcake", "mailbox", "cabbage", "monster", "peacock", "tractor", "ostrich", "bicycle", "rainbow",
    "gorilla", "cheetah", "bathtub", "trumpet", "dessert", "fingers", "apricot", "spinach", "rooster", "coconut",
    "ladybug", "athlete", "fireman", "pyramid", "luggage", "toaster", "brownie", "volcano", "teacher", "unicorn",
    "drummer"});
// clang-format on

} // namespace zunto
