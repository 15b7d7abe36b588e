#include "games/flashcards/opposites_deck.h"

namespace zunto {

void FlashCardAdjectives::start()
{
    FlashCardDeck::start();
    scope.eachFrame([this] { playObject(); });
}

Clip FlashCardAdjectives::prepareCard(const Clip& card)
{
    card["o1"].gotoAndStop(1);
    card["o2"].gotoAndStop(1);
    return fitCard(card);
}

/// The timer waits for each card to have come in.
void FlashCardAdjectives::startTimer()
{
    tmrClick = scope.after(6000ms, [this] { tmrClicked(); });
}

void FlashCardAdjectives::arrowTapped(Direction direction)
{
    tmrClick.cancel(); // Or it could start a second move over this one.
    fn_arrowClicked(direction);
}

/// The words of the card that goes stop where they are, so that none of them is heard or seen afterwards.
void FlashCardAdjectives::leaving()
{
    tmrClick.cancel();
    word(1).stop().hide();
    word(2).stop().hide();
    firstWordScript.cancel();
    secondHalfScript.cancel();
    secondWordScript.cancel();
}

void FlashCardAdjectives::turn(Direction direction)
{
    startTimer();
    FlashCardDeck::turn(direction);
}

void FlashCardAdjectives::fruitTween()
{
    for (const Clip& card : fruitsArray) {
        scope.offTap(card.hide()["o1"]);
        scope.offTap(card["o2"]);
    }
    picture(1).gotoAndStop(restLabel);
    picture(2).gotoAndStop(restLabel).hide();
    nameText.gotoAndStop(keyOf(tempMc()));
    word(2).hide().gotoAndStop(1);
    word(1).show().gotoAndPlay(1);
    firstWordScript = scope.atFrame(word(1), 6, [this] {
        firstWordScript.cancel();
        speak(1);
    });
    secondHalfScript = scope.atFrame(word(1), 26, [this] { fn_stopName1Label(); });
    growAndAnswer(picture(1));
    growIn(nameText, {});
    tempMc().show();
}

void FlashCardAdjectives::fn_stopName1Label()
{
    secondHalfScript.cancel();
    word(2).show().gotoAndPlay(1);
    secondWordScript = scope.atFrame(word(2), 11, [this] {
        secondWordScript.cancel();
        speak(2);
    });
    growAndAnswer(picture(2).show());
}

void FlashCardAdjectives::growAndAnswer(const Clip& picture)
{
    growIn(picture, [this, picture] {
        scope.onTap(picture, [picture] {
            if (!picture.playing())
                picture.play();
        });
    });
}

/// A picture that has played rests on its first frame, and its cues sound as it passes them.
void FlashCardAdjectives::playObject()
{
    for (const int number : {1, 2}) {
        const Clip shown = picture(number);
        if (shown.atLastFrame())
            shown.gotoAndStop(1);
        if (!shown.label().contains("PS_"))
            continue;
        if (const auto sound = cueSound(shown.label()))
            tappingSoundChannel = sounds.play(*sound);
    }
}

void FlashCardAdjectives::speak(int number)
{
    fruitSoundChannel.stop();
    const std::string_view label = nameText.label();
    if (label.empty())
        return;
    const std::size_t plus = label.find('+');
    const std::string_view name = plus == label.npos ? label
                                  : number == 1      ? label.substr(0, plus)
                                                     : label.substr(plus + 1);
    fruitSoundChannel.play(packSound(name));
}

/// Anything within the first word says the first word.
void FlashCardAdjectives::wordTapped(const PointerEvent& event)
{
    speak(word(1).contains(event.target) || event.target == word(1) ? 1 : 2);
}

void FlashCardAdjectives::repeatWord()
{
    speak(2);
}

} // namespace zunto
