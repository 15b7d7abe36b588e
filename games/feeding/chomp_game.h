#pragma once

#include "games/feeding/contract.h"
#include "games/feeding/monster_rig.h"
#include "games/kit/game.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// How a chomp game's round goes: which picture is put together, which monster eats it, and how the visit ends.
struct ChompRules {
    /// How the visit ends once the monster has eaten.
    enum class Finale {
        WithRetreat, ///< The confetti bursts as the monster retreats, and whichever is over first ends the game.
        AfterRetreat, ///< The confetti bursts over the dimmer once the monster has gone, and ends the game.
        OwnClip, ///< Once the monster has gone, a praise voice and the game's own clip, at whose end the game ends.
        /// The monster is not fed: as soon as it is up it waits hungrily, and the confetti bursts over the dimmer.
        WhileHungry,
        /// The monster is not fed: it goes again at once, and the picture with it. Then the next round begins, and
        /// after the last the confetti bursts.
        AfterRounds,
    };

    std::string_view pack;
    std::string_view music;
    std::string_view instruction; ///< None where the game asks nothing.
    std::string_view container;
    /// Where each picture is a clip of its own, "activity<n>", that holds its puzzle, its whole picture and its
    /// monster. Then there is no container, table or `Monsters`.
    std::string_view activity;
    std::span<const feeding::Puzzle> puzzles; ///< By picture number, the first being `firstPicture`.
    int firstPicture = 1;
    /// The pictures of each monster, in order of picture number: the first so many are the first monster's.
    int perMonster = 5;
    bool titlesInPack = false; ///< The title voices are the pack's, one for each word, not the common ones.
    /// Whether `eatingfruit` shows the pictures of its monster alone, each with a splash of its own.
    bool foodsOfGroup = false;
    bool instructionFirst = false; ///< The instruction starts just before the music, not after it.
    bool cornerBack = false; ///< The host's back button goes to the corner, and away for the celebration.
    double tableHeight = 0.325; ///< Of H.
    Duration pause = 500ms; ///< From the whole picture to the monster.
    bool foodTurns = true; ///< The whole picture shows its frame 2 while it is held.
    double tableDrop = 10; ///< How far the table's lower edge stands below the screen's.
    double tableSink = 0; ///< A further drop, as a share of the table's own height.
    double containerHeight = 0.7; ///< Of H.
    bool whistles = true; ///< The popping and the retreat have sounds of their own.
    bool chewOnLanding = false; ///< A chew is heard as soon as the food reaches the mouth.
    std::string_view burp = "actions/Burpnew"; ///< None where the game has no burp.
    /// What each monster says as it goes, if anything.
    std::array<std::string_view, feeding::monsterCount> farewells{"zz_Games/monster2", "springs&strings/String1",
                                                                  "whistle/WhistleDouble2", "actions/Ahhhh Mouthopen"};
    std::string_view celebration; ///< The game's own clip, for `Finale::OwnClip`.
    Finale finale = Finale::WithRetreat;
    /// Puzzles in a visit. With more than one, each is drawn from all the pictures without a repeat, and the content
    /// number is not read.
    int rounds = 1;
};

/// The child puts one picture together, hears its name, and feeds it to a monster. Each chomp game is such a round
/// with rules of its own.
class ChompGame : public Game {
protected:
    ChompGame(Stage& stage, const ChompRules& rules) : Game(stage, rules.pack), rules(rules) {}

    /// The picture of the item, if it has one. By default the content number is the picture number.
    virtual std::optional<int> pictureNumber() const;

private:
    /// The voice that names the picture once it is whole.
    Location titleVoice(const feeding::Puzzle& puzzle) const;
    void start() override;
    /// The clips of one picture: where its pieces lie, the picture without them, the whole one, and its monster.
    struct Setting {
        Clip container;
        std::vector<Clip> pieces;
        Clip incomplete;
        Clip whole;
        Clip monster;
    };
    Setting settingOf(int number) const;
    void resetMonsters() const;
    void startGame();
    void showPicture();
    void fn_delay();
    void checkPoppingAnimationComplete();
    void cheerTheHungryMonster();
    void checkRetreatAnimationComplete();
    std::vector<Cue> retreatCues() const;
    void eat();
    void checkEatingAnimationComplete();
    void celebrate();

    /// Of the shared monsters; a picture with a clip of its own has its own monster, which counts as the first.
    int monsterNumber() const { return rules.activity.empty() ? picture / rules.perMonster : 0; }
    /// Where the picture stands among those of its monster, from 1.
    int groupSlot() const { return picture % rules.perMonster + 1; }

    const ChompRules& rules;
    PiecePuzzle puzzle{scope,
                       {.rightDrop = commonSound("Sfx/SfxBeep4"),
                        .wrongDrop = commonSound("xtra/Wrong3"),
                        .popIn = commonSound("y_activities/win")}};
    MonsterRig rig{scope};
    Setting shown;
    Clip realfruit;
    Location sndTitle;
    int picture = 0;
    int objNum = 0; ///< How many pieces the picture has.
    std::vector<int> totalObjs; ///< The pictures of the visit's rounds, in their order.
    int adder = 0; ///< Rounds finished.
};

} // namespace zunto
