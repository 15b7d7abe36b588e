#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/words/word_list.h"
#include "games/shooting/contract.h"

namespace zunto {

/// Where a catapult game puts the host's back button.
enum class CatapultBack {
    AsItIs,
    Placed, ///< Near the top left, of 0.12 H.
    InCorner, ///< In the host's corner, shown.
};

/// A title that slides in from above the screen as the game starts and stays at the top.
struct CatapultTitle {
    const char* clip = nullptr; ///< The movie's child; none, no title.
    double height = 0.06; ///< Of H.
};

/// The monster cheers after each fruit that it eats: on the frame `firstFrame + k`, whose `win` clip plays once with
/// the k-th effect, k drawn at random; then the game goes on.
struct CatapultCheers {
    int firstFrame = 0;
    std::span<const std::string_view> effects{}; ///< None, no cheers.
};

/// The end that takes the place of the monster's win and the confetti: the monster rests, the effect sounds, and the
/// movie's clip plays over everything once and hides, and then the game ends.
struct CatapultFinale {
    const char* clip = nullptr; ///< None, the monster's win and the confetti.
    const char* effect = "";
};

/// What the catapult games differ by.
struct CatapultRules {
    const char* pack = nullptr; ///< For a game that is a row of these rules.
    int screen; ///< The movie's frame.
    double cardHeight; ///< Of H.
    int winningScore; ///< Ten for each right throw.
    int losingTrial; ///< From 1, one more for each wrong throw.
    CatapultBack back;
    bool showsDimmer; ///< Under the confetti; otherwise the dimmer keeps the movie's visibility.
    /// The fruits that a question may draw. A number below 1 shows the first picture, but splashes as its own.
    int firstFruit = 1;
    int lastFruit = shooting::catapult::fruits;
    double monsterY = 0.65; ///< Of H, as the rest.
    double slingY = 0.6;
    double questionHeight = 0.15;
    std::optional<double> questionY = 0.15; ///< Without one, the banner's middle is half its height down.
    double flyingHeight = 0.07; ///< Of a fruit that misses.
    double hintEndX = 0.2;
    /// A ground strip under the catapult, and the confetti and its dimmer for the end.
    bool confettiScene = true;
    /// The effects come from the pack, under the names that they have among the common sounds.
    bool effectsFromPack = false;
    bool cardsZoomIn = true; ///< With a whistle, at each question; otherwise they are simply there.
    bool missedCardReturns = true; ///< Otherwise it is gone until the next question.
    bool hintAfterLanding = false; ///< A miss brings the hand back as it lands, not once the monster has recovered.
    /// The hand shows the way until the first right throw of the count; otherwise in each question of the first fruit.
    bool hintsUntilRight = false;
    /// Each question draws the cards' words from these, without a repeat, and asks for one: the banner says `ask`
    /// and the word, and the pack's `instruction` is followed by the word's voice. None: the game deals its own
    /// (`deal`), the banner says `banner` ("{}" standing for the right card's text), and a game that starts as the
    /// engine does hears the `instruction` once, followed by the right card's voice where `asksAloud`.
    WordList words{};
    const char* ask = "";
    const char* instruction = "";
    /// A card that is picked up says its word, cutting short whatever was being said.
    bool saysCards = false;
    bool asksAloud = false;
    const char* banner = "";
    /// A word's voice is the pack's sound named as the word is spelled, not the kit's name for its voice.
    bool voicesAsSpelled = false;
    bool saysRightOnDrop = true; ///< The right card's word is heard as it lands on the catapult.
    const char* unusedBoard = nullptr; ///< A child of the movie that the game keeps out of sight.
    CatapultTitle title{};
    CatapultCheers cheers{};
    CatapultFinale finale{};
};

/// Three cards lie at the bottom; the child drags one onto the catapult, which flings its fruit at the monster. The
/// right card's fruit lands in its mouth and a new question follows; a wrong one misses, and the question stays.
/// After the score that the rules ask for the monster wins, and the confetti (or the rules' finale) ends the game;
/// after the misses that they allow the counts start again.
class CatapultGame : public Game {
public:
    CatapultGame(Stage& stage, const CatapultRules& rules) : CatapultGame(stage, rules.pack, rules) {}

protected:
    CatapultGame(Stage& stage, std::string_view pack, CatapultRules rules);

    /// By default: `setUp`, the instruction (for a list of words it comes with each question), and `begin`.
    void start() override;
    /// Reads the content number, before anything is laid out. Without a thing to ask for, nothing starts.
    virtual bool setUp() { return true; }
    /// Lays the screen out and asks the first question.
    void begin();
    /// The three texts of the cards, the right one among them, and the banner's: by default of the rules' words, or
    /// of `deal`.
    virtual void drawQuestion();
    /// Sets `target`, and gives the three texts of the cards in their order, the right one among them.
    virtual std::vector<std::string> deal() { return {}; }
    virtual Location rightVoice() const { return voiceOf(target); }
    /// The voice of a word of the rules'.
    virtual Location voiceOf(std::string_view word) const
    {
        return rules.voicesAsSpelled ? packSound(word) : packVoice(word);
    }
    /// A card has been picked up: by default it says its word, if the rules say so.
    virtual void pickedUp(const Clip& card);
    /// The right card is on the catapult.
    virtual void rightDropped();
    /// The monster has eaten the right fruit: by default it cheers, if the rules say so, and then the game is won or
    /// the next question follows.
    virtual void eaten();
    /// Whether the hand shows the way in this question.
    virtual bool hints() const { return rules.hintsUntilRight ? scorept == 0 : currentLevel == 1; }
    void nextQuestion();
    /// One of the effects, as the rules say where they come from.
    Location effect(std::string_view folderAndName) const;

    std::vector<std::string> opt_random;
    std::string target;
    int currentLevel = 1; ///< The fruit.
    int scorept = 0;

private:
    void fn_levelSelect();
    void startGame();
    void dragHand_fn();
    void offerCards();
    Drop fn_check(const Clip& card);
    void check_fruitStart();
    void launch();
    void fn_right_end();
    void fn_wrong_end();
    void fn_splat();
    void afterEating();
    void fn_wining();
    void playFinale();
    Point home(const Clip& card) const;
    void restSling() const;

    const CatapultRules rules;
    Dragging dragging{scope};
    Hint hint{scope};
    std::vector<Clip> cards;
    std::vector<double> cardScales;
    Clip opt; ///< Dropped last.
    int trial = 1;
    bool flag = false; ///< The throw in flight is right.
    int missKind = 1;
    Point pt1;
    Point pt2;
    Subscription releaseCheck;
    Subscription uhOh;
    Subscription winCues;
    std::vector<Channel> talking; ///< The instruction, the asked word and the word picked up last.
};

/// The item's letter among two others, two right throws; the letter's voice follows the instruction.
extern const CatapultRules letterCatapult;
/// An adjective among two nouns, three right throws.
extern const CatapultRules adjectiveCatapult;

} // namespace zunto
