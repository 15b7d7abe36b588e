#pragma once

#include "games/kit/contract.h"

/// What the movies of the flash-card decks hold for their drivers. Each card has a key, which is its word unless the
/// deck says otherwise.
namespace zunto::flashcards {

/// "fruit<key>": the card, at rest until its label "stop" and then doing its trick.
inline constexpr const char* card = "fruit";
inline constexpr const char* trick = "stop";
/// "bg<key>": the card's background.
inline constexpr const char* background = "bg";
/// The ribbon of the word: a state for each card, labelled with its key.
inline constexpr const char* word = "nameText";
inline constexpr const char* back = "leftArrow";
inline constexpr const char* forward = "rightArrow";
inline constexpr const char* music = "FLASHCARDS";
/// A card of two sides holds two pictures, and the ribbon two words, in the order they come.
inline constexpr const char* sidePictures[] = {"o1", "o2"};
inline constexpr const char* sideWords[] = {"t1", "t2"};

/// A deck, and the frame of its movie on which the cards lie.
struct Deck {
    const char* key;
    int rootFrame;
};

namespace decks {
inline constexpr Deck fruits{"FlashCardFruits", 3};
inline constexpr Deck shapes{"FlashCardShapes", 3};
inline constexpr Deck insects{"FlashCardInsects", 3};
inline constexpr Deck vegetables{"FlashCardVegetable", 2};
inline constexpr Deck food{"FlashCardFood", 2};
inline constexpr Deck animals{"FlashCardAnimals", 3};
inline constexpr Deck actions{"FlashCardActionWords", 1};
inline constexpr Deck body{"FlashCardPartsOfTheBody", 3};
inline constexpr Deck vehicles{"FlashCardVehicle", 2};
inline constexpr Deck professions{"FlashCardProfession", 3};
inline constexpr Deck birds{"FlashCardBirds", 3};
inline constexpr Deck house{"FlashCardMyHouse", 3};
inline constexpr Deck opposites{"FlashCardAdjectives", 3};
} // namespace decks

/// What every deck's movie holds, with the card and the background of one of its keys.
inline contract::Promises promises(std::string_view firstKey)
{
    contract::Promises promised{word, back, forward};
    return promised.add(std::string{card} + std::string{firstKey}).add(std::string{background} + std::string{firstKey});
}

} // namespace zunto::flashcards
