#pragma once

#include "games/kit/dragging.h"
#include "games/kit/words/word_list.h"
#include "runtime/base/random.h"

namespace zunto {

/// Where a word card shows its word.
using CardText = std::function<TextField(const Clip& card)>;
/// The usual place: the card's own field "txt".
TextField cardText(const Clip& card);

/// Deals a round of word cards. The cards are shuffled; the first `rightCount` show the first words of the shuffled
/// `right`, and every other card shows the word at its own place in the shuffled `wrong` (so the first places of
/// `wrong` are never seen, and a word that it holds twice may show on two cards). Gives the cards in dealt order.
std::vector<Clip> dealCards(Random& random, std::vector<Clip> cards, WordList right, int rightCount, WordList wrong,
                            const CardText& text = cardText);

/// A place that word cards are dropped on, and the words that it takes.
struct CardTarget {
    Clip clip;
    std::function<bool(std::string_view word)> takes;
};

/// The words of a list, for `CardTarget::takes`.
std::function<bool(std::string_view)> oneOf(WordList words);

struct CardRules {
    CardText text = cardText;
    std::optional<Location> pickUp;
    /// What rises above its siblings at the pick-up: the card, unless this names another clip.
    std::function<Clip(const Clip& card)> raise;
    /// After the pick-up sound, as the card is taken up.
    std::function<void(const Clip& card)> onPickUp;
    /// As the card is let go, wherever it falls, before it is judged.
    std::function<void(const Clip& card)> onRelease;
    /// The card lies on a target that takes its word. It has been hidden and put back where it was picked up, and
    /// cannot be picked up again.
    std::function<void(const Clip& card, const CardTarget& target, const std::string& word)> onRight;
    /// The card was let go over a target that does not take it, or (with none) over no target at all. It is back
    /// where it was picked up.
    std::function<void(const Clip& card, const CardTarget* target)> onMiss;
};

/// Word cards dragged onto targets, round after round. The first target, in order, whose box overlaps the card's
/// judges it; a card fills one target at most.
class CardRound {
public:
    CardRound(Scope& scope, CardRules rules) : scope(scope), dragging(scope), rules(std::move(rules)) {}

    /// From now on these can be picked up.
    void offer(const std::vector<Clip>& cards);
    /// None can be picked up any more; one that is held goes back unjudged.
    void withdrawAll();

    /// In the order in which they are tried. A game takes out one that is full.
    std::vector<CardTarget> targets;

private:
    Drop judge(const Clip& card);

    Scope& scope;
    Dragging dragging;
    CardRules rules;
    std::vector<Clip> offered;
};

/// A reaction of a character: the frame (by label, or else by number) that holds it, and the child on that frame
/// that plays it.
struct Reaction {
    std::string_view label;
    int frame = 1;
    std::string_view child;
};

/// A character that shows a reaction, plays it once, and is back on its first frame at the end. A reaction started
/// before the one before is over takes its place, with its own action.
class Reactions {
public:
    explicit Reactions(Scope& scope) : scope(scope) {}

    void react(const Clip& character, const Reaction& reaction, Action then = {});

private:
    Scope& scope;
    Subscription watch;
};

} // namespace zunto
