#pragma once

#include "games/flashcards/flash_card_deck.h"

namespace zunto {

/// A deck of opposites that goes round and round. A card holds two pictures, `o1` and `o2`, and the word label the two
/// words, `t1` and `t2`: the first picture and word come with the card, and the second follow from the first word's
/// timeline. The word label names the two recordings "first+second".
class FlashCardAdjectives : public FlashCardDeck {
public:
    explicit FlashCardAdjectives(Stage& stage) : FlashCardDeck(stage, oppositeDeck) {}

private:
    void start() override;
    Clip prepareCard(const Clip& card) override;
    void startTimer() override;
    void arrowTapped(Direction direction) override;
    void leaving() override;
    void turn(Direction direction) override;
    void fruitTween() override;
    void wordTapped(const PointerEvent& event) override;
    void repeatWord() override;

    void fn_stopName1Label();
    void growAndAnswer(const Clip& picture);
    void playObject();
    /// Says the first or the second word.
    void speak(int word);

    Clip picture(int number) const { return tempMc()[number == 1 ? "o1" : "o2"]; }
    Clip word(int number) const { return nameText[number == 1 ? "t1" : "t2"]; }

    Subscription firstWordScript;
    Subscription secondHalfScript;
    Subscription secondWordScript;
};

} // namespace zunto
