#pragma once

#include "games/climbing/crossing.h"
#include "games/kit/dragging.h"

namespace zunto {

/// Where a dragged piece is to go.
struct Gap {
    Clip place; ///< Hidden, but with its bounds.
    Clip front; ///< Water that stays in front of the pieces at home.
    Clip behind; ///< Water that a piece in the gap goes just behind.
};

/// How the scene moves on between two rounds: it slides off to the left with a stretch of scenery, a movie child that
/// is fitted to the screen's height, after it, and comes round with the next round.
struct Pan {
    std::string_view stretch;
    double speed; ///< Of the screen's width, on each frame.
    double follow; ///< The character's share of the speed, towards his home.
    int pose; ///< His frame during the pan.
};

struct RoundRules {
    int rounds; ///< Won, or tried where `triesCount`, before the summit.
    bool triesCount = false; ///< A wrong try counts towards the rounds as a right one does.
    std::string_view pickSound = "Sfx/Sfx pick"; ///< A common sound as a choice is tapped or picked up.
    std::string_view missSound; ///< A common sound for a piece that is let go outside the gap.
    std::string_view heldSound; ///< A common sound as he lands on a right choice, if any.
    /// The crossing is by the item's letter, which he says after the instruction and as he holds.
    bool byLetter = false;
    std::string_view instruction; ///< Of the pack, at the start, if any.
    /// After the last round he hops on to the goal, a child of the scene, and its picture of this name goes.
    std::string_view goal;
    std::string_view goalTaken;
    std::optional<Pan> pan;
};

/// Rounds of a crossing: the game deals a round, the child chooses by a tap, on which the character hops onto the
/// choice, or by dragging pieces, and each round won leads on to the next or, after the last, to the summit.
class HopRounds : public Crossing {
protected:
    HopRounds(Stage& stage, const CrossingRules& crossing, const RoundRules& rules)
        : Crossing(stage, crossing), roundRules(rules)
    {
    }

    /// The item's letter, if the crossing is by letter; the crossing with the game's own set-up; the instruction.
    void start() override;
    /// Deals round `round`.
    virtual void deal() = 0;
    /// The round has been won: on to the next round, or to the summit after the last.
    void won();
    /// Between two rounds; by default the pan, if there is one, after which the gap is offered; or else the next
    /// round at once.
    virtual void onward();
    /// After the last round; by default the hop to the goal, if there is one, and the finale and the confetti.
    virtual void summit();
    bool finished() const { return (roundRules.triesCount ? tries : round) >= roundRules.rounds; }

    /// Where a crossing fails: he falls in at stop `at`, `falling` hears of the fall, and once he has come out at
    /// `back`, `out`.
    struct Fall {
        std::size_t at = 0;
        Point back;
        std::function<void(const Clip&)> falling;
        Action out;
    };
    /// Hop by hop along the stops to `across`, unless he falls on the way.
    void crossOver(std::vector<Point> stops, std::optional<Fall> fails, Action across);

    /// A tap on a choice sends him onto it. He holds on a right one, which wins the round, and falls in from any
    /// other, back where he stood, to choose again.
    void offerHops(std::vector<Clip> choices, std::function<bool(const Clip&)> right);
    /// As he lands on a right choice: the held sound, and the round is won.
    virtual void held();

    /// Shuffles the tiles, deals them the words in another shuffled order, each in its `field`, and offers them to
    /// be put in the words' order, from left to right (see `offerSwaps`).
    void offerOrder(std::vector<Clip>& tiles, std::vector<std::string_view> words,
                    std::function<TextField(const Clip&)> field, Action ordered);
    /// The clip slides in to x, in front of all but the character, and as it arrives the scenery stops and what
    /// waits for it follows.
    void slideIn(const Clip& clip, double x, Duration time);
    /// Where the clips stand, from left to right, raising the character above them.
    std::vector<Point> leftToRight(const std::vector<Clip>& clips);
    /// Lays the pieces at their homes, where they stood the first time, shown and in front of all but the gap's
    /// water. Once offered, one that misses the gap goes back with the miss sound; one that fills it stands there
    /// behind the water, every piece is withdrawn, and `filled` hears which, as a try.
    void layGap(const std::vector<Clip>& pieces, const Gap& gap, std::function<void(const Clip&)> filled);
    /// The pieces can be dragged, one that has been hidden back at its home and shown.
    void offerGap();

    int round = 0; ///< Rounds won.
    int letterAt = 0; ///< The item's letter, from 0.
    Point home; ///< His place on the near side, in his parent's space, where a pan leaves him.
    std::string letter;
    int tries = 0;
    Dragging dragging{scope};

private:
    /// A tile dropped on another changes places with it, and one dropped elsewhere goes back; the tiles that come
    /// first settle a drop on two. Once their ranks rise from left to right, every tile is withdrawn and `ordered`
    /// follows, as soon as what slides in has arrived.
    void offerSwaps(const std::vector<Clip>& tiles, std::function<int(const Clip&)> rank, Action ordered);
    /// A frame of the pan. As the scene comes round the next round is dealt, and once it is centred again he stands.
    void panStep();

    void bringForward(const Clip& piece) const;

    const RoundRules& roundRules;
    std::vector<Clip> choicesOffered;
    std::vector<std::pair<Clip, Point>> gapPieces; ///< With their homes.
    Gap gap;
    std::function<void(const Clip&)> onFilled;
    Subscription panning;
    Clip stretch;
    bool cameRoundAlready = false;
    bool sliding = false;
    Action onceArrived;
};

} // namespace zunto
