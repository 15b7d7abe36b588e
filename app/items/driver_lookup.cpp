#include "app/items/driver_lookup.h"

#include <algorithm>

namespace zunto {
namespace {

struct Family {
    std::string_view space;
    std::vector<std::string_view> keys;
};

const std::vector<Family>& families()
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

constexpr std::string_view pictureDictionaries[]{"animalPD", "constructionsitePD", "fruitPD",  "insectPD",
                                                 "shapePD",  "vegetablePD",        "vehiclePD"};

std::string gameClass(const std::string& key)
{
    if (key.contains("FlashCard"))
        return "FlashCardsASFILES." + key;
    for (const auto& [space, keys] : families()) {
        if (std::ranges::count(keys, key) > 0)
            return std::string{space} + "." + key;
    }
    return std::ranges::count(pictureDictionaries, key) > 0 ? "pictureDictionary" : key;
}

} // namespace

ItemKind kindOf(const CatalogItem& item)
{
    if (item.type == "GAME")
        return ItemKind::Game;
    if (item.type == "COMMONCLASS")
        return ItemKind::Activity;
    if (item.type == "TRACE")
        return ItemKind::Tracing;
    return item.type == "STORY" ? ItemKind::Story : ItemKind::Song;
}

std::string stemOf(std::string_view name)
{
    return std::string{name.substr(0, name.find('_'))};
}

std::string driverNameOf(const CatalogItem& item)
{
    switch (kindOf(item)) {
    case ItemKind::Game: return gameClass(stemOf(item.name));
    case ItemKind::Activity: return "PhonicsASFiles." + item.activityType;
    case ItemKind::Tracing: return item.name.substr(0, item.name.find("ABC"));
    case ItemKind::Story: return "story";
    case ItemKind::Song: break;
    }
    return "GeneralDocClass";
}

} // namespace zunto
