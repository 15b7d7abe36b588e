#include "games/shooting/ball_throw.h"

#include "games/kit/card_rounds.h"
#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace shooting::pots;

bool isIn(WordList words, std::string_view word)
{
    return std::ranges::count(words, word) > 0;
}

} // namespace

void BallThrow::start()
{
    objects = placing(scalingheight(movie[allObjects], 1.1), W / 2, H / 2);
    objects[ball].gotoAndStop(1);
    objects[cover].hide();
    objects[confetti].gotoAndStop(1).hide();
    objects[dimmer].hide();
    objects[praise].gotoAndStop(1).hide();
    sounds.play(packSound(instruction));
    music.loop(packSound(shooting::pots::music));
    for (const Clip& pot : objects.childrenContaining(target))
        scope.onTap(pot, [this, pot] { OnClick(pot); });
    startGame();
}

/// One pot, drawn at random, takes a right word, and the hand points at it; the others take different wrong ones.
void BallThrow::startGame()
{
    objects[cover].hide();
    objects[ball].gotoAndStop(1).show();
    mcArray = objects.childrenContaining(target);
    for (const Clip& pot : mcArray)
        pot.gotoAndStop(1).show();
    mcArray =
        dealCards(random, mcArray, rules.right, 1, rules.wrong, [](const Clip& pot) { return pot.field(potText); });
    objects[hand].moveTo(mcArray[0].position()).show();
}

/// The ball flies into pot d on the ball's frame 2d, and off it on frame 2d + 1. The cover keeps other taps away
/// until it is over. After the last right answer the pots take none.
void BallThrow::OnClick(const Clip& pot)
{
    if (over)
        return;
    CurrentObject = pot;
    const int d = numberOf(pot);
    objects[hand].hide();
    sounds.play(commonSound("Sfx/Sfx pick"));
    objects[cover].show();
    word = pot.field(potText).text();
    const Clip throwing = objects[ball];
    if (isIn(rules.right, word)) {
        over = GameOverNum == rules.rounds - 1;
        timelines.playOnce(throwing.gotoAndStop(2 * d)[intoThePot], [this] { BallAnimEnd(); });
    } else {
        timelines.playOnce(throwing.gotoAndStop(2 * d + 1)[offThePot], [this] { WrongEndAnim(); });
    }
}

/// The ball stays in the pot, the flower grows, and the word springs up on it.
void BallThrow::BallAnimEnd()
{
    const Clip pot = CurrentObject.gotoAndStop(grows);
    const Clip spring = pot[wordSpring];
    spring[springCard].field(potText).setText(word);
    timelines.playOnce(spring.gotoAndPlay(1), [spring] { spring.gotoAndStop(1); });
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    timelines.playOnce(pot[grows].gotoAndPlay(1), [this] { EndFlowerAnim(); });
}

void BallThrow::EndFlowerAnim()
{
    timelines.playOnce(objects[praise].show().gotoAndPlay(1), [this] { EndVictoryAnim(); });
    sounds.play(commonSound("Sfx/SfxWindChime4"));
}

void BallThrow::EndVictoryAnim()
{
    objects[praise].gotoAndStop(1).hide();
    if (GameOverNum < rules.rounds - 1) {
        ++GameOverNum;
        startGame();
        return;
    }
    objects[cover].hide();
    ending.confetitycode(objects[confetti], {.ground = ending::Dimmed{}});
}

/// The ball rolls back, and the pot wilts but keeps its word.
void BallThrow::WrongEndAnim()
{
    objects[ball].gotoAndStop(1);
    const Clip pot = CurrentObject.gotoAndStop(wilts);
    pot.field(potText).setText(word);
    timelines.playOnce(pot[wilts].gotoAndPlay(1), [this] { objects[cover].hide(); });
}

const BallThrowRules adjectivePots{.pack = key, .right = adjectiveWordList, .wrong = WrongWordsArray};

} // namespace zunto
