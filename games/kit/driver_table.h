#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The names by which the host asks for drivers. The host, the driver registry and the robots all qualify a game's
// key here, so that a driver is registered under the name that the host will ask for without typing it twice. It needs
// no library.
namespace zunto {

/// How the host starts a driver, which decides how its name is qualified.
enum class DriverKind { Game, Activity, Tracing };

namespace driver_table {

struct Family {
    std::string_view space;
    std::vector<std::string_view> keys;
};

/// The keys of games that live in a category's namespace.
inline const std::vector<Family>& families()
{
    static const std::vector<Family> table{
        {"ABCGamesASFILES",
         {"TastyAlphabets", "SplatTheAlphabets", "PopTheABC", "PopBalloonsRevealLetter", "ShootTheAsteroid",
          "ShootTheLetters", "MonkeyJump", "MrClock", "PopTheCorrectLetter", "tapOnEgg", "Catapult", "MonsterTeeth",
          "FishBubbles"}},
        {"FruitsVegetablesASFILES",
         {"MunchyVegetables", "SplatTheVeggies", "WeLoveVeggies", "FruityPuzzles", "CrushTheFruits",
          "ChompingMonsters"}},
        {"SightWordsASFiles",
         {"FeedTheMonster", "LetsGoFishing", "PopTheSightWords", "ShootTheWords", "SpaceAdventures"}},
        {"SpellingASFiles", {"clumsydino", "shootthevowels", "spellingballoon", "spellingtrain"}},
        {"VehicleGamesASFiles",
         {"VehicleWash", "VehiclesPuzzles", "SurpriseVehicles", "FirstWordsColoring", "DotToDotFireTruck",
          "collectBalloon"}},
        {"AnimalsGamesASFiles",
         {"DotToDotAnimals", "FeedingGameAnimals", "PopAndRunAnimals", "PopTheAnimals", "TapToProgressAnimals",
          "DragDropAnimalPuzzle", "SurpriseEggAnimals", "CleanPig"}},
        {"ASFiles", {"ChewTheObjects", "puzzlesThingsAroundYou"}},
        {"BirdsGamesASFiles",
         {"CollectObjectsAct", "DragDropAct", "PuzzlingBirds", "TapOnBirds", "TapMovingObjectsAct"}},
        {"WaterAnimalsGamesASFiles", {"ScubaBear", "FeedAnimAct", "TapOnAnimal", "OddOut"}},
        {"ShapesGamesASFiles", {"JuicyShapes", "FunWithShapeBalloons", "SplatTheShapes", "PopTheShapesBalloons"}},
        {"ColorsGamesASFiles",
         {"ShootTheAsteroidColors", "collectTheJelly", "SplatTheJelly", "splatTheCandies", "FeedByColor",
          "DaysOfWeekGame", "penguineJump"}},
        {"PartsOfSpeechASFiles",
         {"SnowManNounGame", "SpaceAstronautNoun", "BuildingDemolitonGame", "FeedFruitsNouns", "trainDragDrop",
          "FeedTheVerbGame", "FisshingVerbGame", "MrClockVerbGame", "PirateVerbGame", "RocketAstroidVerbGame",
          "TrainDragDropVerb", "SortAdjectiveGame", "CatapultAdjectiveGame", "MrClockAdjectiveGame",
          "SnakeAdjectiveGame", "ThrowingBallAdjective", "ColumnLabelingAdjectiveGame"}},
    };
    return table;
}

inline constexpr std::string_view pictureDictionary = "pictureDictionary";
/// The keys that the one picture-dictionary class plays.
inline constexpr std::string_view pictureDictionaries[]{"animalPD", "constructionsitePD", "fruitPD",  "insectPD",
                                                        "shapePD",  "vegetablePD",        "vehiclePD"};

/// Any key with this in it is a deck of flash cards.
inline constexpr std::string_view flashCardMark = "FlashCard";
inline constexpr std::string_view flashCardSpace = "FlashCardsASFILES";
/// The decks that the catalogs may name.
inline constexpr std::string_view flashCardDecks[]{
    "FlashCardActionWords", "FlashCardAdjectives", "FlashCardAnimals", "FlashCardBirds",          "FlashCardFood",
    "FlashCardFruits",      "FlashCardInsects",    "FlashCardMyHouse", "FlashCardPartsOfTheBody", "FlashCardProfession",
    "FlashCardShapes",      "FlashCardVegetable",  "FlashCardVehicle"};

inline constexpr std::string_view activitySpace = "PhonicsASFiles";
/// The activity templates that the catalogs may name, and the colouring page, which is one of them.
inline constexpr std::string_view activityTemplates[]{"BrushThrough",
                                                      "CollectAllObjectsInOne",
                                                      "CollectMovingObjects",
                                                      "CollectObjects",
                                                      "Colouring",
                                                      "DragDrop",
                                                      "DragToPlay",
                                                      "FeedAnim",
                                                      "OddOneOut",
                                                      "OneToOne",
                                                      "SequenceTap",
                                                      "TapMovingObjects",
                                                      "TapToPlay",
                                                      "TapToProgress",
                                                      "WhackAMole"};

/// The letter sets of tracing, whose class has the set's own name.
inline constexpr std::string_view tracings[]{"UppercaseLetters", "LowercaseLetters"};

} // namespace driver_table

/// The name by which the host asks for the driver of a key: for a game the item's name up to its first "_", for an
/// activity its template, for tracing its letter set. A game's key that the table does not know stands for itself.
inline std::string qualifiedDriverName(DriverKind kind, std::string_view key)
{
    using namespace driver_table;
    const auto qualified = [key](std::string_view space) { return std::string{space} + "." + std::string{key}; };
    switch (kind) {
    case DriverKind::Activity: return qualified(activitySpace);
    case DriverKind::Tracing: return std::string{key};
    case DriverKind::Game: break;
    }
    if (key.contains(flashCardMark))
        return qualified(flashCardSpace);
    for (const auto& [space, keys] : families())
        if (std::ranges::count(keys, key) > 0)
            return qualified(space);
    return std::ranges::count(pictureDictionaries, key) > 0 ? std::string{pictureDictionary} : std::string{key};
}

/// Every qualified name that the host may ask for, sorted and each once.
inline std::vector<std::string> tableDriverNames()
{
    using namespace driver_table;
    std::vector<std::string> names{std::string{pictureDictionary}};
    for (const auto& family : families())
        for (const std::string_view key : family.keys)
            names.push_back(qualifiedDriverName(DriverKind::Game, key));
    for (const std::string_view deck : flashCardDecks)
        names.push_back(qualifiedDriverName(DriverKind::Game, deck));
    for (const std::string_view activity : activityTemplates)
        names.push_back(qualifiedDriverName(DriverKind::Activity, activity));
    for (const std::string_view tracing : tracings)
        names.push_back(qualifiedDriverName(DriverKind::Tracing, tracing));
    std::ranges::sort(names);
    const auto [end, last] = std::ranges::unique(names);
    names.erase(end, last);
    return names;
}

} // namespace zunto
