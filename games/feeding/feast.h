#pragma once

#include "games/feeding/swallowing.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

#include <span>

namespace zunto {

/// The clip at the end of a path of children.
Clip clipAt(Clip clip, std::span<const char* const> path);
/// The field at the end of a path of children, whose last is the field's name.
TextField fieldAt(const Clip& clip, std::span<const char* const> path);

/// What a feeding game says of itself.
struct FeastRules {
    const char* pack;
    const char* scene; ///< The child of the movie that holds the game.
    /// Zero: the scene is fitted to 1.01 H as it stands. Otherwise it is measured on this frame, fitted to 1.1 H and
    /// shown on the next.
    int measuredOn = 0;
    bool cornerBack = true; ///< The host's back button goes to the top left corner.
    const char* music;
    const char* instruction;
    int rounds = 1;
    /// Played in the scene between two rounds, and hidden again (none: the next round follows at once).
    const char* interlude = nullptr;
    /// The confetti after the last round, in the scene or else on the movie's root, and how it bursts (none: the
    /// game ends at once). It is out of sight until then.
    const char* confetti = nullptr;
    Confetti celebration{};
};

/// The feeding games: the scene laid out with its music and instruction, foods that are dragged or tapped to be
/// eaten, gulps into mouths, and rounds, each dealt by the game, until the last brings the end.
class Feast : public Game {
protected:
    Feast(Stage& stage, const FeastRules& rules) : Game(stage, rules.pack), rules(rules) {}

    /// Lays the scene out; then, unless `setUp` deals nothing, the instruction and the first round.
    void start() final;

    /// Hooks. The movie's children are found and made ready; false leaves the scene and its music as they are,
    /// with no play, for a content number that picks nothing.
    virtual bool setUp() { return true; }
    /// A round starts: the foods are dealt.
    virtual void deal() = 0;
    /// A food is picked up, and let go: what becomes of it.
    virtual void pickedUp(const Clip& /*food*/) {}
    virtual Drop dropped(const Clip& /*food*/) { return Drop::Returned; }
    virtual void tapped(const Clip& /*food*/) {}
    /// Between two rounds, which `next` deals: by default the rules' interlude.
    virtual void interlude(Action next);
    /// After the last round: by default the rules' confetti.
    virtual void celebrate();

    /// Calls. From now on the food is dragged (centred on the finger, or held where it was caught) or tapped.
    void offer(const Clip& food, DragRules rules = {.centred = true});
    void offerTap(const Clip& food);
    /// The round is won: the interlude and the next round, or after the last the celebration.
    void roundWon();
    int roundsWon() const { return won; }
    Clip confetti() const;

    const FeastRules& rules;
    Clip scene;
    Dragging dragging{scope};
    Swallowing swallowing{scope};

private:
    int won = 0;
};

} // namespace zunto
