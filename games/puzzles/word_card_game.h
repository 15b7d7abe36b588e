#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/game.h"
#include "games/kit/layout.h"
#include "games/puzzles/contract.h"

namespace zunto {

/// What a target shows when a card has gone onto it.
enum class Filled {
    Written, ///< Its second frame, with the word.
    InTheCardsLook, ///< Shown, at the card's frame, with the word.
    AsItIs, ///< Nothing changes: the game shows the fill.
    /// The word is written on the label of its place among the words that the target takes (`LabelledTargets`).
    OnItsLabel,
};

/// Targets that each take words of their own for the round (`WordCardGame::labelledWords`), one card each, and show
/// each word on a label of their own. The cards deal all those words, at random.
struct LabelledTargets {
    std::vector<std::string_view> paths; ///< From the stage, in the order in which they judge a card.
    /// A target's children whose names hold this are its labels, in the order of its words: frame 1 empty, which
    /// waits hidden, and frame 2 written, in "txt".
    std::string_view labelMark;
    /// For each frame of the scenery, from the first, the words of each target in the order of `paths`. Each round
    /// a target takes those of the frame that shows, in an order drawn anew.
    std::vector<std::vector<WordList>> perScene;
};

/// A target that the rules name, in place of the children of `WordCardRules::targets`.
struct NamedTarget {
    std::string_view path; ///< From the stage.
    int frame = 1; ///< The frame that it rests on through the visit.
    WordList takes;
};

/// A word drawn afresh each round from a list, and shown beside the cards on the text field "txt" of `path`.
struct Sign {
    std::string_view path; ///< From the stage; empty if there is none.
    WordList words;
};

/// What the last card of a round sets off before the victory clip. The holder goes to its frame labelled `clip`,
/// where the child of that name plays from its first frame; as it reaches its next-to-last frame it is held on its
/// last, and the round is won.
struct ClosingClip {
    std::string_view holder; ///< From the stage; empty if there is none. It rests on frame 1 as a round is dealt.
    std::string_view clip;
    std::string_view placedWord; ///< Its child whose field "txt" shows the last word placed; empty if none.
    std::string_view signWord; ///< Its child whose field "txt" shows the sign's word; empty if none.
    std::vector<std::pair<int, std::string_view>> cues; ///< Sounds of the pack, each at its frame.
};

/// What makes one of these games differ from another. A place is a path of child names joined by "/", from the
/// movie root for `fitted` and `stage`, and from the stage for the rest; an empty path is where it starts.
struct WordCardRules {
    std::string_view key;
    std::string_view instruction;
    WordList right; ///< The words that a target takes.
    WordList wrong; ///< The others, dealt to the cards beyond the right ones.
    bool distinct = false; ///< A word that `wrong` holds more than once is dealt as if it held it once.
    int rightCount;
    bool raiseParent = false; ///< Picking a card up raises what holds it as well as the card among its siblings.
    CardText text = cardText; ///< Where a card shows its word.

    std::vector<std::string_view> fitted; ///< Made `fitHeight` high, and centred.
    double fitHeight = 1.1;
    bool cornerBack = true; ///< The host's back button goes to the top left corner.
    std::string_view stage; ///< What holds the round's victory clip, the confetti and its dimmer.
    std::string_view victory = "victryAnimatin";
    bool victoryRewound = true; ///< Otherwise it goes on from where it stands, and the round waits for its end.
    bool chime = false; ///< A chime as the victory clip starts.
    std::string_view confetti = puzzles::cardGames::confetti;
    Confetti celebration{.ground = ending::Dimmed{.dimmer = {.raised = true}}, .confetti = {.raised = true}};

    std::string_view cards; ///< Its children whose names hold "o" are the cards.
    /// Its children whose names hold this are shown again as each round is dealt; empty if there are none.
    std::string_view cardsReshown;
    bool randomLooks = false; ///< Each round gives each card a frame at random, and otherwise its first.
    std::string_view targets; ///< Its children whose names hold "Target" take the right words, each one card.
    bool targetsHidden = false; ///< Until they are filled.
    std::vector<NamedTarget> named; ///< When there are any, the targets are these, tried in this order.
    /// A child of each target that waits hidden on its first frame, and plays once and hides as the target takes a
    /// card. Empty if there is none.
    std::string_view burst;
    Sign sign;
    ClosingClip closing;
    /// A copy of the cards that brings them in, until its frame `copyArrives`, and after a round takes those that
    /// are left away, each on its frame `copyClosed`. Its children bear the cards' names. Empty if there is none.
    std::string_view copy;
    int copyArrives = 1;
    int copyClosed = 1;
    Filled filled = Filled::Written;
    /// Cards that fill a round; 0 is `rightCount`. A target that shows its fill `AsItIs` takes more than one.
    int perRound = 0;

    bool clicks = true; ///< A card that is picked up clicks.
    bool speaks = true; ///< A card that goes onto its target says its word.
    bool silentAway = false; ///< A card let go over no target goes back without a sound or a frown.
    bool silentMisses = false; ///< Any card that is not taken goes back without a sound or a frown.
    std::string_view character; ///< Empty if there is none. It rests on its first frame.
    Reaction cheer;
    Reaction frown;
    bool wonAfterCheer = false; ///< The round is won when the cheer for its last card is over, not at that card.
    /// Once every card of a round is in, the cards that are left can no longer be taken.
    bool withdrawnWhenComplete = false;
    /// A child of the stage, which the movie may leave out, that waits hidden and plays once, then hides, as each
    /// round is complete.
    std::string_view roundFinale;

    /// Laid out after `fitted`, from the movie root.
    std::vector<Placed> placed;
    /// Children of the stage that stay above a card that is taken up, such as a praise that may still be playing.
    std::vector<std::string_view> onTop;
    /// While a card is held, the target that takes its word plays from its second frame over and over; every target
    /// is back on its first frame once the card is let go.
    bool beckons = false;
    /// A child of the stage that shows, at each round, one of its first `scenes` frames drawn at random; empty if
    /// there is none.
    std::string_view scenery;
    int scenes = 1;
    /// When more than 0, the holder of the cards is a tray that many of the screen's height high, which waits
    /// below the screen, rises to rest on its bottom as each round is dealt, and goes down after the last round.
    double trayHeight = 0;
    LabelledTargets labelled; ///< When it has paths, the targets are these.
};

/// Word cards dragged onto targets over three rounds. A right card is spoken and its target shows it, with a cheer
/// from the character; any other release goes back with an "uh-oh" and a frown. Each round ends with its victory
/// clip, and the third with confetti.
class WordCardGame : public Game {
public:
    /// A game that its rules say in full; the rules must outlive it.
    WordCardGame(Stage& stage, const WordCardRules& rules);

protected:
    /// Lays out what the rules do not, before the music and the first round.
    virtual void setUp() {}
    /// Deals a round, and lets the cards be taken.
    virtual void startGame();
    /// A card has been taken up, after its click.
    virtual void pickedUp(const Clip& card) { (void)card; }
    /// A card has been let go, wherever it fell, before it is judged.
    virtual void released(const Clip& card) { (void)card; }
    /// The card has gone onto the target, and the card's word has been said.
    virtual void filled(const Clip& card, const CardTarget& target, const std::string& word);
    /// Every card of the round is in. By default the rules' finale plays, if there is one, and the closing clip to
    /// its end, if there is one; then the victory clip.
    virtual void roundComplete();
    /// After the victory clip of a round but the last.
    virtual void nextRound() { startGame(); }
    /// As the confetti of the last round begins.
    virtual void lastRound() {}
    /// The round's targets, which are the rules' unless a game has its own.
    virtual std::vector<CardTarget> targetsOfRound();
    /// Gives the round's cards their words; by default the rules' right words and the wrong ones beyond them.
    virtual void deal(const std::vector<Clip>& roundCards);
    /// The words that each of the rules' labelled targets takes this round, in the order of its labels; by default
    /// those of the scene that shows, each target's shuffled.
    virtual std::vector<std::vector<std::string_view>> labelledWords();

    /// A place of the movie, as the rules name it.
    Clip at(std::string_view path) const;
    /// The stage of the rules.
    Clip stageClip() const;
    /// Deals the words to the round's cards, shows them, and empties the targets. Nothing can be taken yet.
    void dealRound();
    /// Counts the round, and plays the victory clip; then the next round, or the end. The copy of the cards, if
    /// there is one, takes those that are left away.
    void roundWon();

    const WordCardRules& rules;
    CardRound round;
    std::vector<Clip> cards; ///< This round's.
    int GameOverNum = 0;

private:
    void start() override;
    Clip roundFinale() const;
    void missed(const CardTarget* target);
    void bringCards();
    void takeCardsAway();
    void EndVictoryAnim();
    void playClosing();

    Clip labelOf(const Clip& target, std::string_view word) const;
    void beckon(const Clip& card);
    void stopBeckoning();

    Reactions reactions{scope};
    Subscription beckoning;
    Tween traySlide;
    std::vector<std::vector<std::string_view>> labelWords; ///< This round's, for the labelled targets.
    int placed = 0;
    std::vector<std::string_view> wrongWords; ///< The rules' `wrong`, once each if they are `distinct`.
    std::string lastWord; ///< The last that went onto a target.
    std::string signWord;
};

} // namespace zunto
