#pragma once

#include "games/flashcards/contract.h"
#include "games/kit/game.h"
#include "runtime/input/pointer_event.h"

namespace zunto {

/// When the arrows answer again after a move.
enum class Arrows {
    AfterCard, ///< Once the next card has grown in.
    AfterBackground, ///< From the start, and again once the next background has come in.
    AfterBoth, ///< Once the next card has grown in and its background stands at rest.
};

/// Where a deck's words are recorded.
enum class Words {
    Games, ///< Among the common sounds of the games.
    Vocals, ///< Among the common sounds of voices.
    Pack, ///< In the deck's own pack.
};

/// The file of the deck's pack that a sound cue plays in place of a common sound, if any.
using PackCue = std::optional<std::string> (*)(std::string_view label);

struct DeckRules {
    const char* pack;
    int rootFrame; ///< The frame of the movie that holds the deck.
    double cardHeight; ///< This and the next are fractions of the screen's height.
    double labelHeight;
    double cardY = 0.5; ///< Where the cards' middle lies, as a fraction of the screen's height.
    Arrows arrows = Arrows::AfterBackground;
    Words words = Words::Games;
    bool endless = false; ///< After its last card the deck begins again, and it never ends by itself.
    bool sizedAtRest = false; ///< Backgrounds are measured on their rest frame, not on their first.
    bool clicks = false; ///< Every tap on a card clicks.
    std::string_view largeCard = {}; ///< The one card, if any, that is drawn `largeCardHeight` high.
    double largeCardHeight = 0;
    PackCue packCue = nullptr;
    /// A card has two sides, one picture and one word each, and the second side follows the first: its word names
    /// both recordings, "first+second". The deck then waits for each card in turn before it moves on by itself.
    bool twoSided = false;
};

/// The tractor's engine, whatever folder its cue names, is the deck's own.
std::optional<std::string> tractorCue(std::string_view label);
/// Three birds' sounds, named without a folder, are the deck's own.
std::optional<std::string> birdCue(std::string_view label);

// clang-format off
inline constexpr DeckRules fruitDeck{.pack = flashcards::decks::fruits.key, .rootFrame = flashcards::decks::fruits.rootFrame, .cardHeight = 0.6, .labelHeight = 0.15,
    .arrows = Arrows::AfterCard, .sizedAtRest = true};
inline constexpr DeckRules shapeDeck{.pack = flashcards::decks::shapes.key, .rootFrame = flashcards::decks::shapes.rootFrame, .cardHeight = 0.6, .labelHeight = 0.15,
    .arrows = Arrows::AfterCard, .sizedAtRest = true};
inline constexpr DeckRules insectDeck{.pack = flashcards::decks::insects.key, .rootFrame = flashcards::decks::insects.rootFrame, .cardHeight = 0.75, .labelHeight = 0.12};
inline constexpr DeckRules vegetableDeck{.pack = flashcards::decks::vegetables.key, .rootFrame = flashcards::decks::vegetables.rootFrame, .cardHeight = 0.6, .labelHeight = 0.2};
inline constexpr DeckRules foodDeck{.pack = flashcards::decks::food.key, .rootFrame = flashcards::decks::food.rootFrame, .cardHeight = 0.6, .labelHeight = 0.15,
    .words = Words::Pack};
inline constexpr DeckRules animalDeck{.pack = flashcards::decks::animals.key, .rootFrame = flashcards::decks::animals.rootFrame, .cardHeight = 0.75, .labelHeight = 0.12,
    .cardY = 0.52, .endless = true};
inline constexpr DeckRules actionDeck{.pack = flashcards::decks::actions.key, .rootFrame = flashcards::decks::actions.rootFrame, .cardHeight = 0.75,
    .labelHeight = 0.12, .cardY = 0.52, .words = Words::Pack, .endless = true};
inline constexpr DeckRules bodyDeck{.pack = flashcards::decks::body.key, .rootFrame = flashcards::decks::body.rootFrame, .cardHeight = 0.75,
    .labelHeight = 0.12, .cardY = 0.52, .words = Words::Pack, .endless = true};
inline constexpr DeckRules vehicleDeck{.pack = flashcards::decks::vehicles.key, .rootFrame = flashcards::decks::vehicles.rootFrame, .cardHeight = 0.6, .labelHeight = 0.2,
    .largeCard = "fruit12", .largeCardHeight = 0.8, .packCue = tractorCue};
inline constexpr DeckRules professionDeck{.pack = flashcards::decks::professions.key, .rootFrame = flashcards::decks::professions.rootFrame, .cardHeight = 0.6,
    .labelHeight = 0.12, .cardY = 0.52, .words = Words::Vocals, .clicks = true};
inline constexpr DeckRules birdDeck{.pack = flashcards::decks::birds.key, .rootFrame = flashcards::decks::birds.rootFrame, .cardHeight = 0.6, .labelHeight = 0.12,
    .cardY = 0.52, .packCue = birdCue};
inline constexpr DeckRules houseDeck{.pack = flashcards::decks::house.key, .rootFrame = flashcards::decks::house.rootFrame, .cardHeight = 0.6, .labelHeight = 0.12,
    .cardY = 0.52, .arrows = Arrows::AfterBoth, .words = Words::Vocals, .clicks = true};
inline constexpr DeckRules oppositeDeck{.pack = flashcards::decks::opposites.key, .rootFrame = flashcards::decks::opposites.rootFrame, .cardHeight = 0.75,
    .labelHeight = 0.08, .cardY = 0.52, .words = Words::Pack, .endless = true, .twoSided = true};
// clang-format on

/// Shows shuffled picture cards one at a time, each on its own background, and speaks their words. The child turns
/// them with two arrows or lets them turn by themselves; the deck ends after its last card, unless it is endless.
///
/// A card is "fruit" and its key, whatever it shows. The key also names its background, "bg" and the key, its frame of
/// the word label, and its voice.
class FlashCardDeck : public Game {
public:
    FlashCardDeck(Stage& stage, const DeckRules& rules) : Game(stage, rules.pack), rules(rules) {}

protected:
    enum class Direction { Back = -1, Forward = 1 };

    static constexpr std::string_view restLabel = "stop"; ///< Of cards, pictures and backgrounds.
    static std::string keyOf(const Clip& card);

    void start() override;
    void setGame();
    /// Readies a card of the movie, and gives it back.
    Clip prepareCard(const Clip& card);
    void layOutControls();
    void startTimer();
    void tmrClicked();
    void armArrows();
    /// A tap on an arrow that answers.
    void arrowTapped(Direction direction);
    Clip fitCard(const Clip& card) const;
    /// The recording of a word.
    Location wordSound(std::string_view word) const;
    /// The sound that a cue label names, if any.
    std::optional<Location> cueSound(std::string_view label) const;

    void fn_arrowClicked(Direction direction);
    /// What goes out besides the card when a move begins.
    void leaving();
    /// The card has gone out.
    void turn(Direction direction);
    void fruitTween();
    void growIn(const Clip& clip, Action then);
    void shrinkOut(const Clip& clip, Action then);

    void changeBg(Direction direction);
    void onEnter();
    void backgroundArrived();

    void onClick();
    void playSound();
    void fn_lastFrame();
    void nameTextClicked();
    void wordTapped(const PointerEvent& event);
    /// The word that a tap on the background says again.
    void repeatWord();
    void fn_bgClicked();

    // Cards of two sides
    void sidesTween();
    void fn_stopName1Label();
    void growAndAnswer(const Clip& picture);
    /// A picture that has played rests on its first frame, and its cues sound as it passes them.
    void playObject();
    /// Says the word of the first side, 0, or of the second.
    void speak(std::size_t side);
    Clip sidePicture(std::size_t side) const { return tempMc()[flashcards::sidePictures[side]]; }
    Clip sideWord(std::size_t side) const { return nameText[flashcards::sideWords[side]]; }

    Clip tempMc() const { return fruitsArray.at(fruitCounter); }
    Clip currBgMc() const { return bgArray.at(bgCounter); }

    const DeckRules rules;
    Clip nameText;
    double labelScale = 1; ///< The word label's size at rest.
    std::vector<Clip> fruitsArray; ///< The cards, in the order shown.
    std::size_t fruitCounter = 0;
    std::vector<Clip> bgArray;
    std::size_t bgCounter = 0;
    bool exiting = false; ///< The card is on its way out, and the next move waits for it.
    bool tweenBool = false; ///< A card has grown in since the arrows were last made live.

    std::optional<Location> fruitSound; ///< The word on show, once it has been spoken.
    Track fruitSoundChannel{scope};
    Channel tappingSoundChannel; ///< The latest sound cue.
    Subscription tmrClick;
    Subscription backgroundWatch;
    Subscription cueWatch;
    Subscription lastFrameScript;
    Subscription firstWordScript;
    Subscription secondHalfScript;
    Subscription secondWordScript;
};

} // namespace zunto
