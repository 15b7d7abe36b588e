#pragma once

#include "games/kit/game.h"

namespace zunto {

struct DeckRules {
    std::string_view pack;
    int rootFrame; ///< The frame of the movie that holds the deck.
    double cardHeight; ///< This and the next are fractions of the screen's height.
    double labelHeight;
};

inline constexpr DeckRules fruitDeck{.pack = "FlashCardFruits", .rootFrame = 3, .cardHeight = 0.6, .labelHeight = 0.15};

/// Shows shuffled picture cards one at a time, each on its own background, and speaks their words. The child turns
/// them with two arrows or lets them turn by themselves; the deck ends after its last card.
///
/// A card is "fruit" and its key, whatever it shows. The key also names its background, "bg" and the key, its frame of
/// the word label, and its voice.
class FlashCardDeck : public Game {
public:
    FlashCardDeck(Stage& stage, const DeckRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    enum class Direction { Back = -1, Forward = 1 };

    void start() override;
    void setGame();
    void layOutControls();
    void startTimer();
    void tmrClicked();

    void fn_arrowClicked(Direction direction);
    void turn(Direction direction);
    void fruitTween();
    void armArrows();
    void growIn(const Clip& clip, Action then);
    void shrinkOut(const Clip& clip, Action then);

    void changeBg(Direction direction);
    void onEnter();

    void onClick();
    void playSound();
    void fn_lastFrame();
    void nameTextClicked();
    void fn_bgClicked();

    Clip tempMc() const { return fruitsArray.at(fruitCounter); }
    Clip currBgMc() const { return bgArray.at(bgCounter); }

    const DeckRules rules;
    Clip nameText;
    std::vector<Clip> fruitsArray; ///< The cards, in the order shown.
    std::size_t fruitCounter = 0;
    std::vector<Clip> bgArray;
    std::size_t bgCounter = 0;

    std::optional<Location> fruitSound; ///< The word on show, once it has been spoken.
    Track fruitSoundChannel{scope};
    Channel tappingSoundChannel; ///< The latest sound cue.
    Subscription tmrClick;
    Subscription backgroundWatch;
    Subscription cueWatch;
    Subscription lastFrameScript;
};

} // namespace zunto
