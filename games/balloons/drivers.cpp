/*
 * Holds the rules of the balloon, bubble and egg games as tables of data and ties the games to
 * their content keys. FindTheTarget reads a HuntRules table to learn which clips to look up, which
 * sounds to play, how to deal letters and how a found piece pops. A field left out keeps the
 * default of its struct, so leaving one out also shapes the game. The egg games pair a HuntRules
 * with an EggRules. addBalloonDrivers() is the way in from outside, as the tables are private to
 * this translation unit.
 */
#include "games/drivers.h"

#include "games/balloons/fish_bubbles.h"
#include "games/balloons/fun_with_shape_balloons.h"
#include "games/balloons/hatchery.h"
#include "games/balloons/pop_and_run_animals.h"
#include "games/balloons/pop_balloons_reveal_letter.h"
#include "games/balloons/pop_the_animals.h"
#include "games/balloons/pop_the_correct_letter.h"
#include "games/balloons/pop_the_shapes_balloons.h"
#include "games/balloons/pop_the_sight_words.h"
#include "games/balloons/spelling_balloon.h"
#include "games/kit/driver_registry.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/spelling.h"

namespace zunto {
namespace {

// With zed set, open() lets in the content numbered ContentKey::zed even where it lies outside the
// targets. The deal has no distinct range, so dealLetters() takes the free path: four places carry
// the target and the rest draw from a pool that may add further targets. letterIn and
// wrongGoesWith hold the same path, so the part that shows the letter is also the one that
// goWith() watches to hide a wrongly pressed balloon.
const HuntRules correctLetter{
    .pack = balloons::correctLetter::key,
    .music = balloons::correctLetter::music,
    .ask = balloons::correctLetter::instruction,
    .askEnd = balloons::correctLetter::instructionEnd,
    .zed = true,
    .gesture = Gesture::Press,
    .find = "other sounds/BalloonBurst2",
    .praise = praiseVoices5,
    .confetti = {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                 .confetti = {.sized = true, .raised = true}},
    .backInCorner = true,
    .burst = balloons::correctLetter::burst,
    .burstHeight = 0.1,
    .frame = balloons::correctLetter::playFrame,
    .backdrop = balloons::background,
    .backSound = "Sfx/Sfx pick",
    .question = "Pop all the {}'s",
    .questionField = balloons::correctLetter::question,
    .wrongMark = balloons::correctLetter::wrongMark,
    .banner = balloons::correctLetter::banner,
    .numbered = {.name = balloons::correctLetter::balloon, .colours = balloons::correctLetter::colours, .height = 0.3},
    .letterIn = {balloons::correctLetter::sway, balloons::correctLetter::holder},
    .letterField = balloons::correctLetter::letter,
    .wrongGoesWith = PartPath{balloons::correctLetter::sway, balloons::correctLetter::holder},
    .deal = {.rights = 4},
    .layout = {{.name = balloons::correctLetter::banner, .height = 0.12, .y = 0.1}},
};

// The deal draws 2 to 6 decoys, no two alike, and gives the remaining slots the target. Decoys
// come from alphabet indexes 1 to 23, where halfEnds enters 2 to 22 twice; that makes 44 entries,
// in which 1 and 23 have half the chance of the others. With again = false, a second wrong answer
// does not restart a fish that is already sulking.
const HuntRules fishBubbles{
    .pack = balloons::fishBubbles::key,
    .music = balloons::fishBubbles::music,
    .ask = balloons::fishBubbles::instruction,
    .askEnd = balloons::fishBubbles::instructionEnd,
    .find = "other sounds/BubblePop1",
    .confetti = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}},
    .frame = 1,
    .backdrop = balloons::fishBubbles::scene,
    .confettiInScene = true,
    .question = "Pop The {} Bubbles",
    .questionField = balloons::fishBubbles::question,
    .letterIn = {balloons::fishBubbles::face},
    .letterField = balloons::fishBubbles::letter,
    .flash = Tint{Colour{0xFF, 0, 0}, 0.6},
    .flashed = {balloons::fishBubbles::face, balloons::fishBubbles::tinted},
    .popsInHolder = balloons::fishBubbles::popped,
    .watcher = {.name = balloons::fishBubbles::fish,
                .intro = balloons::fishBubbles::intro,
                .pleased = {.label = balloons::fishBubbles::pleased,
                            .sound = "other sounds/BubblesBoiling2",
                            .covers = true},
                .sulking = {.label = balloons::fishBubbles::sulking,
                            .cue = balloons::fishBubbles::grumble,
                            .cueSound = "other sounds/BubblesBoiling3",
                            .again = false}},
    .cover = balloons::fishBubbles::cover,
    .deal = {.distinct = std::pair{2, 6}, .first = 1, .last = 23, .halfEnds = true},
};

/// The letter comes out of every egg, and the animal of the root's frame out of two rattling eggs.
HuntRules eggHunt(bool letter)
{
    namespace eggs = balloons::eggs;
    // The number of targets comes from the list that the content indexes, so a longer list widens
    // what open() accepts. A null miss leaves a wrong answer without a sound, and spoken = false
    // keeps answer() from adding the letter's voice. Frame 0 makes start() leave the movie where
    // it stands, while frameOfContent sends it to the frame of the content number.
    return {.pack = letter ? eggs::letters::key : eggs::animals::key,
            .music = letter ? eggs::letters::music : eggs::animals::music,
            .ask = eggs::instruction,
            .targets = letter ? alphabetLetters.size() : eggs::animals::animals.size(),
            .find = "other sounds/Crack1",
            .spoken = false,
            .miss = nullptr,
            .confetti = {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                         .confetti = {.sized = true, .raised = true}},
            .backInCorner = !letter,
            .frame = letter ? 0 : frameOfContent,
            .backdrop = eggs::field};
}

// Takes the same flag as eggHunt(). The two results must be built with equal flags, since they
// describe one game between them.
EggRules eggsOf(bool letter)
{
    namespace eggs = balloons::eggs;
    EggRules rules{
        .egg = eggs::egg, .arrow = eggs::arrow, .opening = eggs::egg, .holder = eggs::letter, .reveal = eggs::reveal};
    // The branches fill different fields and leave those of the other game at their defaults, so
    // code that reads these rules has to cope with a missing halt, shake or chime.
    if (letter) {
        rules.hidden = eggs::letters::character;
        rules.letterShown = true;
        rules.halt = eggs::letters::halt;
        rules.voiceFrame = eggs::letters::voiceFrame;
    } else {
        rules.shake = "other sounds/Egg Shake";
        rules.shakeEvery = 2000ms;
        rules.revealPlays = true;
        rules.comesOut = eggs::animals::comesOut;
        rules.chime = "Sfx/SfxWindChime4";
    }
    return rules;
}

// Without an ask, open() has no instruction to speak; the whistle comes from start() once setUp()
// has returned.
const HuntRules vehicles{
    .pack = balloons::vehicles::key,
    .music = balloons::vehicles::music,
    .startSound = "whistle/Whistle5",
    .targets = balloons::vehicles::words.size(),
    .find = "other sounds/Crack1",
    .spoken = false,
    .miss = nullptr,
    .confetti = {.ground = ending::DimmerAsItIs{{.sized = true}}, .confetti = {.sized = true, .raised = true}},
    .backdrop = balloons::background,
};

// cracks and rattles come from one array, so the count and the entries keep step when the array
// changes. The noise label is used twice, as rattleCue and as a cue of the vehicle that bursts
// out, so renaming it affects both.
const EggRules vehicleEgg{
    .egg = balloons::vehicles::egg,
    .cracks = int(balloons::vehicles::rattles.size()),
    .shake = "other sounds/Egg Shake",
    .rattles = {balloons::vehicles::rattles.begin(), balloons::vehicles::rattles.end()},
    .rattleCue = balloons::vehicles::noise,
    .landsOn = balloons::vehicles::waiting,
    .knockFrame = balloons::vehicles::knockFrame,
    .knock = "Sfx/SfxWoodenHit7",
    .one = Placed{.height = 371.7 / 640, .x = 0.5, .y = 0.6},
    .burstsOut = BurstOut{.thing = balloons::vehicles::vehicle,
                          .height = 0.45,
                          .beforeEnd = balloons::vehicles::comesOutBeforeEnd,
                          .heard = {{.frame = balloons::vehicles::voiceFrame, .voices = balloons::vehicles::words},
                                    {.label = balloons::vehicles::chime, .sound = "Sfx/SfxWindChime4"},
                                    {.label = balloons::vehicles::noise, .sounds = balloons::vehicles::noises}}},
};

/// Three lanes, the thirds of the screen, each animal whole within its own; the first is never the left one.
LaneRules thirds(Size screen)
{
    // On a screen 960 wide a third is 320, which puts the centres at 160, 480 and 800.
    const double third = screen.width / 3;
    // One sixth of the screen on either side of a centre makes exactly one third, so neighbouring
    // bands touch without overlapping: 0 to 320, 320 to 640 and 640 to 960 on a screen 960 wide.
    const Band lane{.before = 1.0 / 6, .after = 1.0 / 6, .ofScreen = true, .inset = 0.5};
    return {.heading = Heading::Up,
            .centres = {third / 2, 1.5 * third, 2.5 * third},
            .bands = {lane, lane, lane},
            .entry = {.screens = 1, .flyers = 1},
            .lastBefore = 0};
}

// Targets of 0 let open() take whatever content comes and set the target to 0. stream() offers the
// flyers without letters and offer() fills in the target, so whichever animal is pressed is right;
// toEnd then says how many finds end the round. up and down are shares of the screen height for
// one frame: at 0.0144 a climb of one screen takes about 70 frames, and at 0.0199 the same drop
// takes about 51.
const HuntRules popAndRun{
    .pack = balloons::popAndRun::key,
    .music = balloons::popAndRun::music,
    .targets = 0,
    .gesture = Gesture::Press,
    .findsDrawn = {"other sounds/BalloonBurst4", "other sounds/BalloonBurst5", "other sounds/BalloonBurst6",
                   "other sounds/BalloonBurst7", "other sounds/BalloonBurst8"},
    .words = balloons::popAndRun::animals,
    .spoken = false,
    .finds = balloons::popAndRun::toEnd,
    .confetti = {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                 .confetti = {.sized = true, .raised = true}},
    .form = ScreenForm::Plain,
    .stream = Stream{.every = 1000ms,
                     .lanes = thirds,
                     .flips = true,
                     .front = balloons::popAndRun::front,
                     .carrying = Carrying{.rising = balloons::popAndRun::rising,
                                          .falling = balloons::popAndRun::falling,
                                          .running = balloons::popAndRun::running,
                                          .up = 0.0144,
                                          .down = 0.0199,
                                          .ground = 0.97,
                                          .runner = balloons::popAndRun::runner,
                                          .burst = balloons::popAndRun::burst,
                                          .fall = balloons::popAndRun::fall,
                                          .overOnARun = true}},
    .hidden = {balloons::popAndRun::loading},
    .layout = {{.name = balloons::background, .height = 1.01, .x = 0, .y = 0},
               {.name = balloons::popAndRun::front, .height = 1.01, .x = 0, .y = 2.0 / 3}},
};

// A found balloon plays the burst it contains. FindTheTarget::pop() tests spelling, a carrying
// stream and popsInHolder before ownBurst, so setting one of those here would take its place. The
// cheerer makes celebrate() go through cheer(), which brings the confetti when the monster has
// risen.
const HuntRules revealLetter{
    .pack = balloons::revealLetter::key,
    .music = balloons::revealLetter::music,
    .musicOnLoad = true,
    .ask = balloons::revealLetter::instruction,
    .find = "other sounds/BalloonBurst2",
    .praise = praiseVoices12,
    .confetti = {.confetti = {.raised = true}},
    .backInCorner = true,
    .backdrop = balloons::background,
    .confettiInScene = true,
    .numbered = {.name = balloons::revealLetter::balloon,
                 .inScene = true,
                 .colours = balloons::revealLetter::colours,
                 .drawn = std::pair{4, 7},
                 .usual = 5,
                 .grow = 0.2,
                 .shrink = 0.02},
    .ownBurst = OwnBurst{.shows = balloons::revealLetter::letters,
                         .scale = 1.5,
                         .stopsBeforeEnd = balloons::revealLetter::finishedBeforeEnd},
    .hidden = {balloons::revealLetter::gameover},
    .cheerer = Cheerer{.name = balloons::revealLetter::monster, .cheer = balloons::revealLetter::victory},
};

// Since fills is set, a found balloon moves the basket on by one frame and the burst plays at the
// basket, not where the balloon was let go. goalFliesOff sends celebrate() into flyOff(), which
// plays the confetti clip by itself and does not read the confetti options. Picking up a balloon
// first stops the talk in progress, as cutsTalk asks, and then says the word for its shape.
const HuntRules funShapes{
    .pack = balloons::funShapes::key,
    .music = balloons::funShapes::music,
    .startSound = "whistle/Whistle17",
    .targets = balloons::funShapes::shapes.size(),
    .gesture = Gesture::Drag,
    .find = "Sfx/SfxWindChime4",
    .spoken = false,
    .miss = "xtra/Wrong3",
    .praise = yoWords,
    .burst = balloons::funShapes::sparkle,
    .numbered = {.name = balloons::funShapes::balloon, .height = 0.3, .ofContent = true},
    .layout = {{.name = balloons::funShapes::sky, .height = 1.0},
               {.name = balloons::funShapes::basket, .height = 0.5, .y = 0.775},
               {.name = balloons::confetti, .height = 1.01},
               {.name = balloons::funShapes::clouds, .height = 0.7}},
    .fills = balloons::funShapes::inBasket,
    .showContent = {{balloons::funShapes::basket, balloons::funShapes::badge}},
    .shines = PartPath{balloons::funShapes::basket, balloons::funShapes::badge, balloons::funShapes::badgeShape},
    .goalFliesOff = 2s,
    .flownOff = {"other sounds/BalloonBurst2", "emotions/Cheerkids1"},
    .curtain = Curtain{.name = balloons::funShapes::clouds,
                       .frame = 2,
                       .opens = balloons::funShapes::opening,
                       .says = balloons::funShapes::instruction},
    .pickUp = "Sfx/Sfx pick",
    .pieceWords = balloons::funShapes::shapes,
    .cutsTalk = true,
};

/// Three words of three letters for content number 1, and of four for any other, each with two decoys.
const HuntRules spellingBalloon{
    .pack = balloons::spellingBalloon::pack,
    .music = balloons::spellingBalloon::music,
    .targets = 0,
    .spoken = false,
    .miss = nullptr,
    .backInCorner = true,
    .burst = balloons::spellingBalloon::burst,
    .frame = balloons::spellingBalloon::playFrame,
    .letterIn = {balloons::spellingBalloon::holder},
    .letterField = balloons::spellingBalloon::letter,
    .hidden = {balloons::spellingBalloon::endScreen, balloons::spellingBalloon::levelComplete,
               balloons::spellingBalloon::wordComplete, balloons::spellingBalloon::hand},
    .layout = {{.name = balloons::background, .height = 1.01},
               {.name = balloons::spellingBalloon::endScreen, .height = 1.01},
               {.name = balloons::spellingBalloon::levelComplete, .height = 1.01},
               {.name = balloons::spellingBalloon::wordComplete, .height = 1.01}},
    .boxes = Boxes{.name = balloons::spellingBalloon::box,
                   .text = balloons::spellingBalloon::boxText,
                   .border = balloons::spellingBalloon::border},
    .spelling = Spelling{.levels = {{spellingWordList3, 24, 46}, {spellingWordList4, 0, 23}},
                         .words = balloons::spellingBalloon::words,
                         .instruction = balloons::spellingBalloon::instruction,
                         .found = balloons::spellingBalloon::pop,
                         .missed = balloons::spellingBalloon::wrong,
                         .picture = {.name = balloons::spellingBalloon::cloud},
                         .skin = {balloons::spellingBalloon::holder, balloons::spellingBalloon::skin},
                         .between = balloons::spellingBalloon::wordComplete,
                         .betweenSound = balloons::spellingBalloon::star},
    .decoysFlyOff = true,
    .wrongShakes = true,
};

} // namespace

// The first three games are registered by key alone; the others pass their tables on as further
// arguments.
void addBalloonDrivers(DriverRegistry& registry)
{
    registry.add<PopTheShapesBalloons>(balloons::shapes::key);
    registry.add<PopTheSightWords>(balloons::sightWords::key);
    registry.add<PopTheAnimals>(balloons::animals::key);
    registry.add<PopTheCorrectLetter>(balloons::correctLetter::key, correctLetter);
    registry.add<FishBubbles>(balloons::fishBubbles::key, fishBubbles);
    // Both calls on a line get the same flag, so that the hunt rules and the egg rules belong to
    // one game.
    registry.add<Hatchery>(balloons::eggs::letters::key, eggHunt(true), eggsOf(true));
    registry.add<Hatchery>(balloons::eggs::animals::key, eggHunt(false), eggsOf(false));
    registry.add<Hatchery>(balloons::vehicles::key, vehicles, vehicleEgg);
    registry.add<PopBalloonsRevealLetter>(balloons::revealLetter::key, revealLetter);
    registry.add<FunWithShapeBalloons>(balloons::funShapes::key, funShapes);
    registry.add<PopAndRunAnimals>(balloons::popAndRun::key, popAndRun);
    // Here the registry key and the pack named in the table are separate constants, while the
    // tables above use one constant for both. Changing either leaves the other as it is.
    registry.add<spellingballoon>(balloons::spellingBalloon::key, spellingBalloon);
}

} // namespace zunto
