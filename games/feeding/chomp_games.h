#pragma once

#include "games/feeding/chomp_game.h"

namespace zunto {

/// Vegetables, each of which names itself once it is whole; every fifth brings the next monster.
class MunchyVegetables : public ChompGame {
public:
    explicit MunchyVegetables(Stage& stage) : ChompGame(stage, rules) {}

private:
    static constexpr ChompRules rules{.pack = feeding::munchy::pack,
                                      .music = feeding::munchy::music,
                                      .instruction = feeding::munchy::instruction,
                                      .container = feeding::munchy::container,
                                      .puzzles = feeding::munchy::vegetables};
};

/// The letters of the alphabet, which the pack's voices name. The monster goes away quietly, and then the confetti
/// bursts over the dimmed scene.
class TastyAlphabets : public ChompGame {
public:
    explicit TastyAlphabets(Stage& stage) : ChompGame(stage, rules) {}

private:
    std::optional<int> pictureNumber() const override { return content.row(feeding::alphabets::totalObjs); }

    static constexpr ChompRules rules{.pack = feeding::alphabets::pack,
                                      .music = feeding::alphabets::music,
                                      .instruction = feeding::alphabets::instruction,
                                      .container = feeding::alphabets::container,
                                      .puzzles = feeding::alphabets::letters,
                                      .firstPicture = 0,
                                      .perMonster = feeding::alphabets::perMonster,
                                      .titlesInPack = true,
                                      .foodsOfGroup = true,
                                      .instructionFirst = true,
                                      .tableHeight = 0.4,
                                      .tableDrop = 0,
                                      .whistles = false,
                                      .chewOnLanding = true,
                                      .burp = "eating/Burpnew",
                                      .finale = ChompRules::Finale::AfterRetreat};
};

/// Three shapes, which the pack's voices name. One monster eats them all, and a clip of the game's own celebrates.
class JuicyShapes : public ChompGame {
public:
    explicit JuicyShapes(Stage& stage) : ChompGame(stage, rules) {}

private:
    static constexpr ChompRules rules{.pack = feeding::juicy::pack,
                                      .music = feeding::juicy::music,
                                      .instruction = feeding::juicy::instruction,
                                      .container = feeding::juicy::container,
                                      .puzzles = feeding::juicy::shapes,
                                      .firstPicture = 0,
                                      .perMonster = 3,
                                      .titlesInPack = true,
                                      .foodsOfGroup = true,
                                      .instructionFirst = true,
                                      .cornerBack = true,
                                      .tableHeight = 0.326,
                                      .containerHeight = 0.65,
                                      .burp = "",
                                      .farewells = {"boing/Boing7", "boing/Boing7", "boing/Boing7", "boing/Boing7"},
                                      .celebration = feeding::juicy::celebration,
                                      .finale = ChompRules::Finale::OwnClip};
};

/// Twenty fruits, each with a clip of its own that holds its puzzle and its monster. The chosen one is named once it is
/// whole, a moment later its monster comes up to eat it, and the confetti bursts as it goes.
class ChompingMonsters : public ChompGame {
public:
    explicit ChompingMonsters(Stage& stage) : ChompGame(stage, rules) {}

private:
    static constexpr ChompRules rules{.pack = feeding::fruits::pack,
                                      .music = feeding::fruits::music,
                                      .instruction = feeding::fruits::instruction,
                                      .activity = feeding::fruits::activity,
                                      .puzzles = feeding::fruits::fruits,
                                      .instructionFirst = true,
                                      .pause = 1000ms,
                                      .foodTurns = false,
                                      .burp = "",
                                      .farewells = {}};
};

/// Five of twenty everyday objects, each named once it is whole. The monster of each comes up to look at it, and goes
/// again with it.
class ChewTheObjects : public ChompGame {
public:
    explicit ChewTheObjects(Stage& stage) : ChompGame(stage, rules) {}

private:
    static constexpr ChompRules rules{
        .pack = feeding::objects::pack,
        .music = feeding::objects::music,
        .container = feeding::objects::container,
        .puzzles = feeding::objects::objects,
        .firstPicture = 0,
        .tableHeight = 1.01 * 208 / 640,
        .tableDrop = 0,
        .tableSink = 1.0 / 208,
        .containerHeight = 450.0 / 640,
        .farewells = {"boing/Boing7", "actions/Tongue Sputter", "zz_Games/monster1", "springs&strings/StringPull3"},
        .finale = ChompRules::Finale::AfterRounds,
        .rounds = feeding::objects::rounds};
};

/// Four vehicles, which the pack's voices name. The monster that pops up is never fed: the confetti bursts over the
/// dimmed scene while it waits.
class VehiclesPuzzles : public ChompGame {
public:
    explicit VehiclesPuzzles(Stage& stage) : ChompGame(stage, rules) {}

private:
    static constexpr ChompRules rules{.pack = feeding::vehicles::pack,
                                      .music = feeding::vehicles::music,
                                      .container = feeding::vehicles::container,
                                      .puzzles = feeding::vehicles::vehicles,
                                      .perMonster = feeding::vehicles::perMonster,
                                      .titlesInPack = true,
                                      .tableDrop = 0,
                                      .containerHeight = 0.75,
                                      .finale = ChompRules::Finale::WhileHungry};
};

} // namespace zunto
