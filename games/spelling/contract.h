#pragma once

#include "games/kit/contract.h"

#include <array>

/// What the movies of the spelling games hold for their drivers.
namespace zunto::spelling {

/// The spelling train: the child brings letter tiles to the broken planks of a bridge, and the train crosses it.
namespace train {

inline constexpr const char* key = "spellingtrain";
inline constexpr const char* pack = "SpellingGames";
inline constexpr const char* music = "spellingtrainbgmusic";
inline constexpr const char* tap = "blockstap";
inline constexpr const char* wrong = "wrongblockplacing";
inline constexpr const char* moving = "TrainMoving1";
inline constexpr const char* chime = "stareffect";
inline constexpr const char* cheer = "Cheerkids1";

inline constexpr const char* background = "tempBg";
inline constexpr const char* scene = "mainScene";
inline constexpr const char* engine = "train";
/// The picture to spell, "objects" in "objects1", with a frame for each word, labelled with it.
inline constexpr const char* pictureHolder = "objects1";
inline constexpr const char* picture = "objects";
/// The bridge: planks "S1T" and so on, each whole with its letter in "val" of "mov", or broken with the letter that
/// it wants in the field "check".
inline constexpr const char* bridge = "container";
inline constexpr const char* wantedLetter = "check";
inline constexpr const char* plankLetter = "mov";
inline constexpr const char* letterField = "val";
/// The tiles, "S1" and so on, each with its letter in "val" of "text2" of "text1"; and the tile that follows the
/// finger, whose letter is in "dumytext1" in place of "text1".
inline constexpr const char* tiles = "anscontainer";
inline constexpr const char* tile = "S";
inline constexpr const char* tileFace = "text1";
inline constexpr const char* tileLetter = "text2";
inline constexpr const char* carried = "dumy";
inline constexpr const char* carriedFace = "dumytext1";
inline constexpr const char* star = "star";
inline constexpr const char* starBurst = "starAnim";
inline constexpr const char* hint = "dragArrow";
/// The score: "levelPut" of "levels" and "point" of "question".
inline constexpr const char* header = "header_bg";
inline constexpr const char* levels = "levels";
inline constexpr const char* levelField = "levelPut";
inline constexpr const char* words = "question";
inline constexpr const char* wordsField = "point";
/// The praise, in its field "txt", and the two showers of confetti, of which one is drawn.
inline constexpr const char* popup = "Popup";
inline constexpr const char* popupField = "txt";
inline constexpr std::array<const char*, 2> confetti{"ani2", "confety1"};

inline std::string plankOf(int number)
{
    return contract::numbered(tile, number) + "T";
}

inline contract::Promises promises()
{
    contract::Promises promised{background, scene, engine, carried, header, popup, confetti[0], confetti[1]};
    promised.addBelow(scene, {pictureHolder, bridge, tiles, star, starBurst, hint});
    promised.add(contract::below(contract::below(scene, pictureHolder), picture));
    promised.add(contract::below(contract::below(scene, bridge), plankOf(1)));
    promised.add(contract::below(contract::below(scene, tiles), contract::numbered(tile, 1)));
    promised.addBelow(header, {levels, words}).add(contract::below(carried, carriedFace));
    return promised;
}

} // namespace train

/// Fishing from Zunto's boat: the hook is dragged onto a fish, which is pulled aboard.
namespace fishing {

inline constexpr const char* pack = "SightWords";
inline constexpr const char* background = "bg";
inline constexpr const char* farBackground = "bg1";
/// The prompt, in the field "question" of "ques" in the background.
inline constexpr const char* prompt = "ques";
inline constexpr const char* promptField = "question";
/// The boat with the rod's tip, where the line starts, and the hook, whose "hook" glints. The hook shows a fish of
/// look k on its frame k + 1.
inline constexpr const char* boat = "boat";
inline constexpr const char* rodTip = "pnt1";
inline constexpr const char* hook = "pnt2";
inline constexpr const char* glint = "hook";
/// "fish1" to "fish6", of which the first three swim: each has its picture "body", which faces the way it swims,
/// and its word in "txt". Their frames are their looks.
inline constexpr const char* fish = "fish";
inline constexpr int fishCount = 6;
inline constexpr const char* body = "body";
inline constexpr const char* tail = "tail";
inline constexpr const char* label = "txt";
/// The boat's moments: frame 1 at rest ("idle"); frame 2 the pull "aniMonster" in "aan", from frame 7, with the
/// fish "pullFish"; frame 4 the cheer; frame 6 the tears "cry".
inline constexpr const char* moments = "aniBoat";
inline constexpr const char* idle = "idle";
inline constexpr const char* pulling = "aan";
inline constexpr const char* pull = "aniMonster";
inline constexpr const char* pulledFish = "pullFish";
inline constexpr const char* crying = "cry";
inline constexpr const char* wrongFlash = "wrongScreen";
inline constexpr const char* lose = "lose";
inline constexpr const char* replay = "replaybtn";
inline constexpr const char* finale = "ani";
inline constexpr const char* music = "fishing";

inline contract::Promises promises()
{
    contract::Promises promised{background, farBackground, boat, moments, wrongFlash, lose, finale};
    promised.add(contract::below(contract::below(background, prompt), promptField));
    promised.addBelow(boat, {rodTip, hook}).add(contract::below(contract::below(boat, hook), glint));
    promised.addRun(fish, 1, fishCount).addBelow(contract::numbered(fish, 1), {body, label});
    promised.add(contract::below(contract::below(moments, idle), hook));
    promised.add(contract::below(contract::below(moments, pulling), pull));
    promised.add(contract::below(contract::below(contract::below(moments, pulling), pull), pulledFish));
    promised.addBelow(moments, {crying}).add(contract::below(lose, replay));
    return promised;
}

/// The sight words: the word asked for is shown and spoken, and three wrong catches lose the game.
namespace sightWords {
inline constexpr const char* key = "LetsGoFishing";
inline constexpr const char* instruction = "Fish the word";
inline constexpr const char* wrong = "UhohLady1";
inline constexpr const char* crying = "CryingBaby5";
inline constexpr const char* tryAgain = "oops try again";
inline constexpr const char* pick = "Sfx pick";
inline constexpr const char* whistle = "Whistle18";
inline constexpr const char* burst = "BalloonBurst2";
inline constexpr const char* cheer = "Cheerkids1";
} // namespace sightWords

/// The verbs: one verb among two nouns, with a first round that shows how.
namespace verbs {
inline constexpr const char* key = "FisshingVerbGame";
inline constexpr const char* pack = "FisshingVerbGame";
inline constexpr const char* instruction = "daze rud oredu_Voxa";
inline constexpr const char* panel = "Panel";
inline constexpr const char* hand = "handDrag";
inline constexpr const char* stars = "victoryAnimation";
inline constexpr const char* life = "life";
/// The label of the frames of the cheer on which Zunto lands.
inline constexpr const char* landing = "boing";

inline contract::Promises promises()
{
    contract::Promises promised = fishing::promises();
    promised.add(contract::below(contract::numbered(fish, 1), tail));
    promised.add(panel).add(hand).add(stars).add(life);
    return promised;
}
} // namespace verbs

} // namespace fishing

/// Brushing a dinosaur's teeth: the dinosaur holds the row of teeth, with its star; the brush works with its tip, its
/// foam shows on it, and the icon with the hand that shows how bring it.
namespace teeth {

inline constexpr const char* dino = "dino";
inline constexpr const char* row = "panelTarget";
inline constexpr const char* star = "star";
inline constexpr const char* brush = "brush";
inline constexpr const char* tip = "brushTip";
inline constexpr const char* foam = "fogg";
inline constexpr const char* icon = "brush3";
inline constexpr const char* hand = "tapHandBrush";
inline constexpr const char* call = "Brushing Time!";
inline constexpr const char* brushing = "brushingsfx";
inline constexpr const char* scene = "mainScene";
inline constexpr const char* victory = "victory";
inline constexpr const char* confetti = contract::confetti;
inline constexpr const char* popUp = "popUp";

inline contract::Promises promises()
{
    contract::Promises promised{scene, dino, brush, icon, hand, victory, popUp};
    promised.addBelow(brush, {tip, foam}).add(contract::below(dino, row));
    return promised.add(contract::below(contract::below(dino, row), star));
}

/// The letter game: dirty teeth "Targetl1" and so on hide the item's letter in "txt" under their dirt "n", and the
/// brush reaches them at "inner1".
namespace letter {
inline constexpr const char* key = "MonsterTeeth";
inline constexpr const char* tooth = "Targetl";
inline constexpr const char* dirt = "n";
inline constexpr const char* letterField = "txt";
inline constexpr const char* reach = "inner1";
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* animation = "Animation";
inline constexpr const char* music = "Bg21";

inline contract::Promises promises()
{
    contract::Promises promised = teeth::promises();
    promised.add(dimmer).add(animation).add(confetti).add(contract::below(victory, confetti));
    const std::string first = contract::below(contract::below(dino, row), contract::numbered(tooth, 1));
    return promised.addBelow(first, {dirt, letterField, reach});
}
} // namespace letter

/// The spelling game: the gaps "SL1" and so on await their letter in "letter"; a letter tooth shows it in "letter2"
/// of "target1", which is brushed; the brush reaches a gap at "hit". The tiles "L1" and so on, in "panel" on its
/// line "ln", carry their letter in "letter" and are judged by "hitObj".
namespace words {
inline constexpr const char* key = "clumsydino";
inline constexpr const char* pack = "SpellingGames";
inline constexpr const char* fall = "innerDino";
inline constexpr const char* hitArea = "dinoHitArea";
inline constexpr const char* gap = "SL";
inline constexpr const char* wanted = "letter";
inline constexpr const char* letterTooth = "target1";
inline constexpr const char* toothLetter = "letter2";
inline constexpr const char* reach = "hit";
inline constexpr const char* panel = "panel";
inline constexpr const char* line = "ln";
inline constexpr const char* letterHand = "tapHand1";
inline constexpr const char* tile = "L";
inline constexpr const char* tileLetter = "letter";
inline constexpr const char* tileHit = "hitObj";
inline constexpr const char* cloud = "imagePanel";
inline constexpr const char* music = "clumsydinobgmusic";
inline constexpr const char* instruction = "fix dinos teeth";
inline constexpr const char* pick = "Sfx pick";
inline constexpr const char* wrong = "wrong";
inline constexpr const char* impact = "dinotreeimpact";
inline constexpr const char* teethFall = "teethfall";
inline constexpr const char* chime = "SfxWindChime4";
inline constexpr const char* exit = "clumsydinoexit";
inline constexpr const char* cheer = "Cheerkids1";

inline contract::Promises promises()
{
    contract::Promises promised = teeth::promises();
    promised.add(cloud)
        .addBelow(panel, {line, letterHand, "L1"})
        .addBelow(contract::below(panel, "L1"), {tileLetter, tileHit});
    promised.add(contract::below(contract::below(scene, dino), fall)).add(contract::below(scene, hitArea));
    const std::string first = contract::below(contract::below(dino, row), contract::numbered(gap, 1));
    promised.addBelow(first, {wanted, reach, letterTooth});
    return promised.add(contract::below(contract::below(first, letterTooth), toothLetter));
}
} // namespace words

} // namespace teeth

} // namespace zunto::spelling
