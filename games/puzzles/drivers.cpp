#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"
#include "games/puzzles/egg_puzzle.h"
#include "games/puzzles/picture_dictionary.h"
#include "games/puzzles/picture_puzzle.h"
#include "games/puzzles/picture_visit.h"
#include "games/puzzles/word_card_game.h"
#include "games/puzzles/word_train.h"

namespace zunto {
namespace {

/// Three nouns among distractors go onto three targets while a character watches; any noun fits any empty target.
/// The snowman's round ends with it waving, and the astronaut's planets take the nouns in the cards' own field.
WordCardRules nounTargetRules(const char* key, const char* instruction, CardText text = cardText)
{
    using namespace puzzles::nounTargets;
    return {.key = key,
            .instruction = instruction,
            .right = nounWordList,
            .wrong = WrongWordsArray,
            .rightCount = nouns,
            .text = std::move(text),
            .fitted = {scene},
            .stage = scene,
            .victory = victory,
            .character = character,
            .cheer = {.label = right, .child = right},
            .frown = {.label = wrong, .child = wrong},
            .withdrawnWhenComplete = true,
            .roundFinale = extra};
}

CardText innerText()
{
    return [](const Clip& card) { return card[puzzles::nounTargets::inner].field(puzzles::cardGames::text); };
}

using namespace puzzles;

/// Four verbs and four adjectives a round go into their chests while a pirate cheers or frowns; a card over both
/// chests goes into the verbs'. The back button keeps the host's place, and the round's victory plays on by itself.
WordCardRules chestRules()
{
    using namespace chests;
    return {.key = key,
            .instruction = instruction,
            .right = verbWordList,
            .wrong = adjectiveWordList,
            .distinct = true, // "short" stands twice in the list.
            .rightCount = perKind,
            .text = [](const Clip& card) { return card.field(word); },
            .fitted = {scene, victory},
            .fitHeight = 1.01,
            .cornerBack = false,
            .victory = victory,
            .victoryRewound = false,
            .chime = true,
            .confetti = confetti,
            .celebration = {.confetti = {.sized = true, .raised = true}},
            .cards = scene,
            .named = {{"whole/d1", 1, verbWordList}, {"whole/d2", 2, adjectiveWordList}},
            .burst = star,
            .filled = Filled::AsItIs,
            .perRound = cards,
            .clicks = false,
            .silentAway = true,
            .character = "whole/pirate",
            .cheer = {.frame = 2, .child = right},
            .frown = {.frame = 3, .child = wrong},
            .wonAfterCheer = true};
}

/// The nouns that stand on the building are never on a card.
constexpr auto cardNouns = without<demolition::firstOnBuilding, demolition::onBuilding>(nounWordList);

/// The one noun among the palette's cards is dropped on the building, which falls in a cloud of dust with the noun
/// that was dropped and its own.
WordCardRules demolitionRules()
{
    using namespace demolition;
    return {.key = key,
            .instruction = instruction,
            .right = cardNouns,
            .wrong = WrongWordsArray,
            .rightCount = 1,
            .raiseParent = true,
            .fitted = {scene},
            .stage = scene,
            .victory = victory,
            .chime = true,
            .cards = palette,
            .targets = building,
            .sign = {.path = "Building/Obj", .words = WordList{nounWordList}.subspan(firstOnBuilding, onBuilding)},
            .closing = {.holder = building,
                        .clip = demolished,
                        .placedWord = dropped,
                        .signWord = fallen,
                        .cues = {{blastFrame, blast}}},
            .withdrawnWhenComplete = true};
}

/// Two animals wait for three labels each, and the child puts the six adjectives of a tray on the animals that they
/// describe; each word takes the label of its own place. Three rounds, each in a scene drawn anew, and a right word is
/// not said. The stage is the movie's root, which holds the scenes and the tray.
WordCardRules columnRules()
{
    using namespace columns;
    static const std::string victoryPath = contract::below(scene, victory);
    static const std::string confettiPath = contract::below(scene, confetti);
    static const std::array<std::string, 2> animalPaths{contract::below(scene, columns::animals[0]),
                                                        contract::below(scene, columns::animals[1])};
    std::vector<std::vector<WordList>> perScene;
    for (const auto& pair : adjectives)
        perScene.push_back({pair[0], pair[1]});
    return {.key = key,
            .instruction = instruction,
            .rightCount = 2 * perAnimal,
            .fitted = {scene},
            .fitHeight = 1.01,
            .cornerBack = false,
            .victory = victoryPath,
            .chime = true,
            .confetti = confettiPath,
            .celebration = {.ground = ending::Dimmed{}},
            .cards = tray,
            .cardsReshown = shownMark,
            .filled = Filled::OnItsLabel,
            .speaks = false,
            .scenery = scene,
            .scenes = scenes,
            .trayHeight = 0.22,
            .labelled = {.paths = {animalPaths[0], animalPaths[1]}, .labelMark = slotMark, .perScene = perScene}};
}

/// A belt brings a noun and an adjective on cards, and the child drops each into the box of its kind, three pairs in
/// all, while a monster at the belt cheers. The boxes rise on sides drawn at random, with their labels drawn too; the
/// noun box judges first, and a card that it refuses, or that falls beside both, goes back without a word. The first
/// pair opens with the noun card alone and a hand that shows where it goes. Each pair is praised once both words are
/// said, as the next rides in, and the third ends with a shower of confetti.
WordCardRules sortRules()
{
    using namespace sorting;
    static const std::array<std::string, 2> labels{contract::below(labelHolders[0], labelField),
                                                   contract::below(labelHolders[1], labelField)};
    constexpr Point beltAt{0.5, 0.625};
    constexpr double beltHeight = 0.175;
    return {.key = key,
            .instruction = instruction,
            .rightCount = 2,
            .fitted = {popup, background},
            .fitHeight = 1.01,
            .hidden = {popup},
            .cornerBack = false,
            .victory = praise,
            .confetti = sorting::confetti,
            .named = {{.path = boxes[0], .takes = dealtNouns, .labelPath = labels[0], .label = nounLabel},
                      {.path = boxes[1], .takes = adjectiveWordList, .labelPath = labels[1], .label = adjectiveLabel}},
            .namedShuffled = true,
            .rising = {.height = 0.35, .places = {1.0 / 3, 2.0 / 3}},
            .namedCards = {{nounCard, dealtNouns}, {adjectiveCard, adjectiveWordList}},
            .belt = {.segments = {sliders[0], sliders[1]}, .step = 0.03, .from = {1.25, 1.75}},
            .lesson = {.hand = hand},
            .filled = Filled::AsItIs,
            .rightSound = commonSound("Sfx/SfxWindChime4"),
            .sparkle = stars,
            .completeWhenSaid = true,
            .silentMisses = true,
            .moods = {.character = sorting::monster, .cheer = ideal, .rest = thinking, .won = victory},
            .placed = {{.name = hand, .height = 0.2, .screen = {-1, -1}},
                       {.name = sorting::monster, .height = 0.6, .screen = beltAt},
                       {.name = stand, .height = 0.15, .screen = beltAt},
                       {.name = sliders[0], .height = beltHeight, .screen = beltAt},
                       {.name = sliders[1], .height = beltHeight, .screen = beltAt, .own = {0.99999, 0}},
                       {.name = nounCard, .height = 0.1, .screen = {2, beltAt.y - beltHeight / 2}},
                       {.name = adjectiveCard, .height = 0.1, .screen = {2, beltAt.y - beltHeight / 2}},
                       {.name = praise, .height = 1.01, .screen = {0.5, 0.5}},
                       {.name = sorting::confetti, .height = 1.01, .screen = {-1, -1}},
                       {.name = stars, .height = 0.15, .screen = {-1, 1}}},
            .onTop = {praise},
            .beckons = true,
            .rounds = pairs,
            .praise = praiseVoices12,
            .goesOnUnderVictory = true,
            .showerOnce = true};
}

/// Five of the pictures of things at home, each in four pieces whose places show them once they are in. A whole
/// picture is named, and the thing goes off with its own sound and a whoosh.
PictureVisitRules householdRules()
{
    using namespace things;
    return {.key = key,
            .music = music,
            .fitted = {overview},
            .rested = {loadingScreen},
            .pieces = {.rightDrop = commonSound("Sfx/SfxComputerError14"),
                       .wrongDrop = commonSound("Sfx/SfxComputerError28"),
                       .pickUp = commonSound("Sfx/Sfx pick"),
                       .hideWhenSolved = false,
                       .fillsOutline = true},
            .pictures = int(objects.size()),
            .rounds = perVisit,
            .board = overview,
            .area = total,
            .picture = picture,
            .piece = piece,
            .copyMark = copy,
            .shine = effect,
            .name = [](int shown) { return commonVoice(objects[std::size_t(shown - 1)].name); },
            .leaving = goingOut,
            .offAt = outOfScreen,
            .cues = [](int shown) -> std::vector<Cue> {
                return {{soundsItself, commonSound(objects[std::size_t(shown - 1)].sound)},
                        {whooshes, commonSound("Sfx/Sfx4")}};
            },
            .gallery = gallery,
            .confetti = confetti,
            .celebration = {.confetti = {.sized = true, .raised = true}}};
}

/// An animal in pieces, on the movie's frame of its number: each piece goes onto its outline, the animal's name is
/// spoken, and the whole animal shows under confetti. The pieces of one animal glow while they are held, and those of
/// the two-piece animal give way to its parts.
PicturePuzzleRules animalRules()
{
    using namespace puzzles::animals;
    static const std::string picture = contract::below(background, animal);
    return {.pack = key,
            .music = soundOfPack(key, music),
            .instruction = instruction,
            .pictures = count,
            .piecesOf = piecesOf,
            .pieces = {.rightDrop = commonSound("Sfx/SfxWindChime4"),
                       .wrongDrop = commonSound("emotions/UhohLady1"),
                       .pickUp = commonSound("Sfx/Sfx pick"),
                       .hideWhenSolved = false,
                       .outlineGoes = true,
                       .glowsWhenHeld = true},
            .fitted = {background, confetti, dimmer},
            .confetti = confetti,
            .celebration = {.ground = ending::Dimmed{}},
            .picture = picture,
            .onFrames = true,
            .finished = whole,
            .finishAfter = 800ms,
            .piecesGo = true,
            .goneWhenWhole = {other},
            .parts = whole};
}

/// A diver rides through the sea past a strip of picture panels, and stops at the one that the content number names.
/// The child drags its pieces onto their outlines; the picture comes alive, some panels say what they show, the diver
/// cheers, and confetti ends it.
PicturePuzzleRules scubaRules()
{
    using namespace puzzles::scuba;
    return {
        .pack = pack,
        .music = commonSound("instruments/Banjo1"),
        .instruction = instruction,
        .pictures = panels,
        .piecesOf = piecesOf,
        .pieces = {.rightDrop = commonSound("xtra/Ding2"),
                   .wrongDrop = commonSound("xtra/Wrong3"),
                   .sparkle = [](const Clip& piece) { return piece.parent()[stars]; }},
        .placed = {{.name = background, .height = 1.0},
                   {.name = character, .height = 0.6, .screen = {0, 0.5}, .own = {1.0 / 3, 0}},
                   {.name = moveButton, .height = 0.12, .screen = {1, 1}, .own = {-0.5, -0.5}, .points = {-10, -10}}},
        .confetti = confetti,
        .celebration = {.ground = ending::Dimmed{.dimmer = {.sized = true}},
                        .confetti = {.sized = true, .raised = true},
                        .after = ending::SilenceAndEnd{}},
        .picture = panel,
        .numbered = true,
        .finished = finale,
        .finishSeen = true,
        .heldAtTheEnd = {heldAtTheEnd.begin(), heldAtTheEnd.end()},
        .ride = {.ground = background,
                 .rows = {{layers[0], layerSteps[0]}, {layers[1], layerSteps[1]}, {layers[2], layerSteps[2]}},
                 .first = home,
                 .border = border,
                 .outlineAlpha = 0.6,
                 .markPerAspect = 0.45,
                 .markBase = -0.6,
                 .hidden = {homeScreen, moveButton}},
        .cheer = {.character = character, .waiting = 2, .cheerFrom = cheerFrom},
        .completion =
            [](int shown) {
                const auto found = std::ranges::find(voices, shown, &puzzles::scuba::Ending::panel);
                return found == voices.end() ? commonSound("emotions/Cheerkids1")
                                             : commonVoice(std::string{found->voice} + "_Voxa");
            },
        .levelText = [](int shown) { return "Zivaz Edur-" + std::string{titles[std::size_t(shown - 1)]}; },
        .quitsInTheBackground = true};
}

} // namespace

void addPuzzleDrivers(DriverRegistry& registry)
{
    registry.add<pictureDictionary>(puzzles::dictionary::key);
    registry.add<FruityPuzzles>(puzzles::eggs::fruity::key);
    registry.add<PuzzlingBirds>(puzzles::eggs::birds::key);
    registry.add<PictureVisit>(puzzles::things::key, householdRules());
    registry.add<WordCardGame>(puzzles::chests::key, chestRules());
    registry.add<PicturePuzzle>(puzzles::scuba::key, scubaRules());
    registry.add<WordCardGame>(puzzles::demolition::key, demolitionRules());
    registry.add<TrainDragDropVerb>(puzzles::train::verbKey);
    registry.add<trainDragDrop>(puzzles::train::nounKey);
    registry.add<PicturePuzzle>(puzzles::animals::key, animalRules());
    registry.add<WordCardGame>(puzzles::sorting::key, sortRules());
    registry.add<WordCardGame>(puzzles::columns::key, columnRules());
    registry.add<WordCardGame>(
        puzzles::nounTargets::snowman,
        nounTargetRules(puzzles::nounTargets::snowman, puzzles::nounTargets::snowmanInstruction));
    registry.add<WordCardGame>(
        puzzles::nounTargets::astronaut,
        nounTargetRules(puzzles::nounTargets::astronaut, puzzles::nounTargets::astronautInstruction, innerText()));
}

} // namespace zunto
