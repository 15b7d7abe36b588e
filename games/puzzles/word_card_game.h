#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/conveyor.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/layout.h"
#include "games/puzzles/contract.h"

#include <optional>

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
    /// The clip below the target whose field "txt" shows `label`; empty if it has none.
    std::string_view labelPath;
    std::string_view label;
};

/// A card that the rules name, in place of the children of `WordCardRules::cards`. Each round it shows a word drawn
/// at random from its own list.
struct NamedCard {
    std::string_view path; ///< From the stage.
    WordList words;
};

/// A belt that brings each round's cards in from the right; they can be taken once it has stopped.
struct CardBelt {
    std::vector<std::string_view> segments; ///< From the stage, left to right; they come round without end.
    double step = 0; ///< Of the screen's height, each frame, for the segments and the cards; 0 if there is no belt.
    /// Where the cards start, in widths of the screen, given to them in an order drawn each round.
    std::vector<double> from;
    double stopsAt = 0.75; ///< The belt stops once every card is left of this, in widths of the screen.
};

/// Named targets that wait below the screen, their places along its bottom drawn at random. As the first round is
/// dealt they rise, one after the other, to stand on the bottom, and after the last round they go down again.
struct RisingTargets {
    double height = 0; ///< Of the screen's; 0 if the targets stay where the movie has them.
    std::vector<double> places; ///< In widths of the screen, one for each named target.
    Duration rise = 200ms;
    Duration between = 750ms; ///< From the end of one target's rise to the start of the next one's.
    Duration fall = 1000ms;
};

/// A character whose frames are its moods, each labelled and holding a child of the same name that plays.
struct Moods {
    std::string_view character; ///< From the stage; empty if there is none.
    std::string_view cheer; ///< As the game starts and at each card that goes in: it plays once, then `rest`.
    std::string_view rest; ///< As the cards are offered, and as one is taken up.
    std::string_view won; ///< After the last round, played once.
};

/// The first round's lesson: its first card alone is offered, and the hand presses it and glides to the target that
/// takes it, again and again. The first grab ends the lesson and offers the other cards.
struct Lesson {
    std::string_view hand; ///< From the stage; empty if there is no lesson.
    Duration glide = 1000ms;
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
    std::vector<std::string_view> hidden; ///< From the movie root: kept hidden.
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
    /// Which of the named targets' clips takes which words, and shows which label, is drawn once a visit; they are
    /// still tried in the order of `named`.
    bool namedShuffled = false;
    RisingTargets rising;
    std::vector<NamedCard> namedCards; ///< When there are any, the cards are these, offered in this order.
    CardBelt belt;
    Lesson lesson;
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
    std::optional<Location> rightSound; ///< Plays with the word as a card goes onto its target.
    /// A child of the stage that bursts above a target as it takes a card; empty if there is none.
    std::string_view sparkle;
    /// A round is complete once the words of all its cards have been said, rather than as its last card goes in.
    bool completeWhenSaid = false;
    bool silentAway = false; ///< A card let go over no target goes back without a sound or a frown.
    bool silentMisses = false; ///< Any card that is not taken goes back without a sound or a frown.
    std::string_view character; ///< Empty if there is none. It rests on its first frame.
    Reaction cheer;
    Reaction frown;
    Moods moods; ///< A character of moods, in place of `character`.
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
    int rounds = puzzles::cardGames::rounds;
    WordList praise; ///< Common voices, one drawn as each round is won; empty for none.
    /// The next round, or the end, begins as the victory clip starts rather than after it.
    bool goesOnUnderVictory = false;
    /// The confetti is one timeline, played once in the middle of the screen with the burst and the cheer; then the
    /// end event.
    bool showerOnce = false;
    /// When more than 0, the holder of the cards is a tray that many of the screen's height high, which waits
    /// below the screen, rises to rest on its bottom as each round is dealt, and goes down after the last round.
    double trayHeight = 0;
    LabelledTargets labelled; ///< When it has paths, the targets are these.
};

/// Word cards dragged onto targets over three rounds, unless the rules count others. A right card is spoken and its
/// target shows it, with a cheer from the character; any other release goes back with an "uh-oh" and a frown. Each
/// round ends with its victory clip, and the last with confetti.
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
    /// Brings the round's cards on the belt, if there is one, and lets them be taken: in the first round with a
    /// lesson, only the first.
    void offerRound();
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
    void cardsArrived();
    void wordSaid();
    void showMood(std::string_view mood);
    void raiseTargets();
    void showerAndEnd();

    Clip labelOf(const Clip& target, std::string_view word) const;
    void beckon(const Clip& card);
    void stopBeckoning();

    Reactions reactions{scope};
    Conveyor conveyor{scope};
    Hint hint{scope};
    Subscription mood;
    std::vector<std::size_t> clipOfTarget; ///< For each named target, the one whose clip it has this visit.
    bool lessonOver = false;
    int said = 0; ///< Words of this round that have been said.
    Subscription beckoning;
    Tween traySlide;
    std::vector<std::vector<std::string_view>> labelWords; ///< This round's, for the labelled targets.
    int placed = 0;
    std::vector<std::string_view> wrongWords; ///< The rules' `wrong`, once each if they are `distinct`.
    std::string lastWord; ///< The last that went onto a target.
    std::string signWord;
};

} // namespace zunto
