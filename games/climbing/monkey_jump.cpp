/*
 * Sets up the monkey's crossing entirely as data: one constant table for how the crossing looks
 * and sounds, one for how its rounds run. The constructor hands both to HopRounds, and MonkeyJump
 * overrides nothing.
 */
#include "games/climbing/monkey_jump.h"

#include "games/climbing/contract.h"

namespace zunto {
namespace {

namespace parts = climbing::monkey;

// Designated initialisers must keep the order in which CrossingRules declares its members, and a
// member left out takes its default. The fall and the finale each use one constant as both label
// and timeline, so a changed constant alters both.
const CrossingRules monkeyRules{
    .pack = parts::key,
    .music = parts::music,
    .scene = parts::scene,
    .sceneFit = 1.05,
    .character = parts::monkey,
    .inScene = true,
    .hop = {.time = 1s},
    .fall = {.label = parts::fall, .timeline = parts::fall},
    .splash = parts::splash,
    .splashSound = "water/WaterDrop3",
    .hopsBack = true,
    .finale = {.label = parts::eating, .timeline = parts::eating},
    .praise = "Bravo!_Voxa",
    .confetti = parts::confetti,
    .celebration = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}}};
/// Each row's two decoys are the 7th and 16th, and the 21st and 19th, of its own shuffled pool from "B" to "Y".
const RoundRules monkeyRounds{.rounds = parts::rows,
                              .heldSound = "Sfx/SfxWindChime4",
                              .byLetter = true,
                              .instruction = parts::instruction,
                              .goal = parts::food,
                              .goalTaken = parts::foodPicture,
                              .letterRows = LetterRows{.stone = parts::stone,
                                                       .columns = parts::columns,
                                                       .rows = parts::rows,
                                                       .field = parts::letter,
                                                       .decoysAt = {{7, 16}, {21, 19}},
                                                       .line = parts::line,
                                                       .lineText = "Jump On Letter "}};

} // namespace

// Both tables have static storage duration, so they outlive a game built while the program runs,
// even if the base keeps only references to them.
MonkeyJump::MonkeyJump(Stage& stage) : HopRounds(stage, monkeyRules, monkeyRounds) {}

} // namespace zunto
