#pragma once

#include "games/kit/game.h"

namespace zunto {

/// The order in which the pictures of a game in turns come, and what a tap on one does.
struct TurnRules {
    std::string_view picture; ///< The pictures are `<picture>1` to `<picture><totalObjs>` of the content clip.
    /// A hit is heard with the pack's sound of this place of the sound list, if the list has one.
    std::size_t sound = 0;
    /// The pictures not yet hit pop up by themselves, one at a time in random order, with the hint moved to each;
    /// a tap on the one that is up hits it, sends it back to rest, and the next pops at once. Otherwise they are hit
    /// in their order: each plays when it is hit and holds its last frame, and only then the next takes a tap.
    bool popping = false;
};

/// Numbered pictures of the content clip take their turns: the one whose turn it is plays from its resting frame
/// until it shows its last frame. Every tap on a picture hides the hint `tapArrow`, and the back button goes once
/// the last is hit.
class TapInTurn : public Activity {
protected:
    TapInTurn(TurnRules rules, Stage& stage, std::string word) : Activity(stage, std::move(word)), rules(rules) {}

    /// The pictures of `holder` are put at rest, and the turns begin.
    void openTurns(const Clip& holder);
    virtual void hit(int /*number*/) {}
    /// Every picture is hit: when popping, at the last hit; otherwise once the last has played.
    virtual void finished() = 0;
    Clip picture(int number) const;

    Clip content;

private:
    void takeTaps(int number);
    void tapped(int number);
    void nextPop();
    void playTurn(int number);
    void endTurn();

    const TurnRules rules;
    std::vector<int> left; ///< Those not yet hit that pop.
    std::optional<int> up; ///< The picture whose turn it is.
    int hits = 0;
    Subscription watching;
};

/// Moles pop up one at a time, in random order, and the child whacks each while it is up. When all `totalObjs`
/// are whacked the word is spoken, and the end screen follows.
class WhackAMole : public TapInTurn {
public:
    WhackAMole(Stage& stage, std::string word);

private:
    void start() override;
    void hit(int number) override;
    void finished() override;
};

/// The pictures `obj1` to `obj<totalObjs>` are tapped in their order. Each plays its animation and puts the one
/// before away.
class SequenceTap : public TapInTurn {
public:
    SequenceTap(Stage& stage, std::string word);

private:
    void start() override;
    void hit(int number) override;
    void finished() override;
};

} // namespace zunto
