#pragma once

#include "games/feeding/swallowing.h"
#include "games/kit/card_rounds.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

#include <optional>
#include <span>

namespace zunto {

/// The clip at the end of a path of children.
Clip clipAt(Clip clip, std::span<const char* const> path);
/// The field at the end of a path of children, whose last is the field's name.
TextField fieldAt(const Clip& clip, std::span<const char* const> path);

/// Word cards that a round deals before its foods: the run `card`1 to `card``count` of the scene, shuffled; the
/// first `right` of them show words of `rightWords`, the others words of `wrongWords`. No word is dealt twice in a
/// visit. A right card dropped on one of the targets `target`1 to `target``targets` fills it; once `right` targets
/// are full, the cards are done with.
struct FeastCards {
    const char* card;
    int count;
    int right;
    WordList rightWords;
    WordList wrongWords;
    std::span<const char* const> text; ///< Down these children of a card, the field of its word (the last).
    const char* target;
    int targets;
    const char* pickUp; ///< Common sounds, as a card is picked up and as one is let go anywhere but a target of its.
    const char* miss;
    bool speaks = false; ///< A card's word is heard as it fills its target, and again as a food is eaten.
};

/// Eaters that stand for the cards' targets and show the words that they take: `eater`1 to `eater``targets` of the
/// scene. Each waits on its frame `waiting` as a round starts, and shows the word of the card that filled its target
/// on its frame `fed`, in the field down `fedText`. The eater numbered `eats` takes the foods: as one is swallowed it
/// plays its clip `eating` on its frame `eatingFrame`, saying the last card's word in the field down `eatingText`,
/// and shows the word that it took again at that clip's end.
struct FeastEaters {
    const char* eater;
    int waiting;
    int fed;
    std::span<const char* const> fedText;
    int eats = 1;
    int eatingFrame;
    const char* eating;
    std::span<const char* const> eatingText;
    /// A card after the run, `card``count + 1`, that shows on this frame, in the field down `fedText`, an example:
    /// a right word that no card shows yet (zero: none).
    int exampleFrame = 0;
};

/// Foods that are dragged to one mouth: the run `food`1 to `food``count` of the scene. A food held rises above the
/// others, and goes back among them where it was. Let go on the mouth, it goes in the `gulp` way and no other can
/// be picked up; anywhere else it goes back with the sound `miss`.
struct FeastFoods {
    const char* food;
    int count;
    const char* mouth;
    Gulp gulp;
    const char* pickUp; ///< Common sounds.
    const char* miss;
};

/// Eaters that take turns to rise under a tapped food and swallow it: the run `eater`1 to `eater``count` of the
/// scene. Each is a timeline that plays from its first frame as it rises from `below` to `up` (of H, on the screen)
/// in `rise`, from `risen` once it is up and the food goes in the `gulp` way, and from `swallowed` with a sound of
/// its own from the pack, until its last frame; then it sinks in `sink`. While one is out, taps are ignored. The
/// foods are the scene's children whose names hold `food`; the last one eaten wins the round.
struct FeastRisers {
    const char* food;
    const char* eater;
    std::span<const std::string_view> laughs; ///< One for each eater.
    int risen;
    int swallowed;
    double below;
    double up;
    Duration rise;
    Duration sink;
    Gulp gulp;
    const char* tap; ///< Common sounds, as a food is tapped (followed by its name) and as it is swallowed.
    const char* gone;
};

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
    /// The hand that shows what to do, in the scene: out of sight at each round's start, shown by `showHand`, and
    /// gone at the next pick-up or tap. While it shows it blinks, on and off at this period (zero: it stays on).
    const char* hand = nullptr;
    Duration handBlink{};
    const FeastCards* cards = nullptr; ///< None: the rounds deal no cards.
    const FeastEaters* eaters = nullptr; ///< None: the targets show nothing of what they take.
    const FeastFoods* foods = nullptr; ///< None: the game offers its foods itself.
    const FeastRisers* risers = nullptr; ///< None: no eater rises to a tap.
    /// The content number picks one of these names, which the foods' frame of that number shows; any other number
    /// leaves the scene and its music with no play, and the foods on their first frame.
    WordList names{};
    bool fitsConfetti = false; ///< To 1.01 H, about the middle.
};

/// The feeding games: the scene laid out with its music and instruction, word cards dealt to targets, foods that
/// are dragged or tapped to be eaten, gulps into mouths, and rounds, until the last brings the end.
class Feast : public Game {
public:
    Feast(Stage& stage, const FeastRules& rules);

protected:
    /// Lays the scene out; then, unless `setUp` deals nothing, the instruction and the first round.
    void start() final;

    /// Hooks. The movie's children are found and made ready; false leaves the scene and its music as they are,
    /// with no play, for a content number that picks nothing.
    virtual bool setUp();
    /// A round starts, after the rules' cards are dealt: by default the hand shows on the first of the rules'
    /// risers' foods, which can be tapped.
    virtual void deal();
    /// A right card has filled the target numbered so (its word has been heard, if the rules say so); and once the
    /// round's right cards are all on targets, the cards are done with: by default the hand shows and the rules'
    /// foods are offered.
    virtual void cardTaken(int /*target*/, const std::string& /*word*/) {}
    virtual void cardsTaken();
    /// One of the rules' foods has gone into the mouth and is swallowed: by default the round is won.
    virtual void swallowed(const Clip& /*food*/) { roundWon(); }
    /// A food is picked up, and let go: what becomes of it.
    virtual void pickedUp(const Clip& /*food*/) {}
    virtual Drop dropped(const Clip& /*food*/) { return Drop::Returned; }
    /// By default the next of the rules' risers comes up for it.
    virtual void tapped(const Clip& food);
    /// Between two rounds, which `next` deals: by default the rules' interlude.
    virtual void interlude(Action next);
    /// After the last round: by default the rules' confetti.
    virtual void celebrate();

    /// Calls. From now on the food is dragged (centred on the finger, or held where it was caught) or tapped.
    void offer(const Clip& food, DragRules rules = {.centred = true});
    void offerTap(const Clip& food);
    /// The rules' foods can be dragged to the mouth.
    void offerFoods();
    /// The rules' hand, where it stands or at this point of the scene.
    void showHand(std::optional<Point> at = {});
    /// The word of the card that filled a target last.
    const std::string& lastWord() const { return cardWord; }
    /// The next word of the right ones that no card has shown yet, if one is left.
    std::optional<std::string_view> spareWord() const;
    /// The round is won: the interlude and the next round, or after the last the celebration.
    void roundWon();
    int roundsWon() const { return won; }
    Clip confetti() const;

    const FeastRules& rules;
    Clip scene;
    Dragging dragging{scope};
    Swallowing swallowing{scope};

private:
    void nextRound();
    void dealCards();
    void cardOn(Clip target, const std::string& word);
    void waitForCards();
    void showFed(int eater) const;
    void eat(const Clip& food);
    void blink();
    void hideHand();
    Drop judgeFood(const Clip& food);
    void sinkAfter(const Clip& food);

    int won = 0;
    std::optional<CardRound> cardRound;
    std::vector<std::string_view> rightLeft; ///< The words that no card has shown yet.
    std::vector<std::string_view> wrongLeft;
    std::string cardWord;
    std::vector<std::string> fedWords; ///< The word that each of the rules' eaters took this round.
    int heldAt = 0; ///< The held food's place among the scene's children before it rose.
    Subscription blinking;
    std::string_view name; ///< Of the rules' names, the content number's.
    std::vector<Clip> tapFoods; ///< The risers' foods,
    int taps = 0; ///< and how many have been taken.
    Clip riser; ///< Empty while no riser is out.
    std::size_t riserAt = 0; ///< Its place in the run.
    Channel laugh;
};

} // namespace zunto
