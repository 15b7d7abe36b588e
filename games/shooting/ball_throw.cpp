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
    scene = placing(scalingheight(movie[allObjects], 1.1), W / 2, H / 2);
    scene[ball].gotoAndStop(1);
    scene[cover].hide();
    scene[confetti].gotoAndStop(1).hide();
    scene[dimmer].hide();
    scene[praise].gotoAndStop(1).hide();
    sounds.play(packSound(instruction));
    music.loop(packSound(shooting::pots::music));
    for (const Clip& pot : scene.childrenContaining(target))
        scope.onTap(pot, [this, pot] { tapped(pot); });
    nextRound();
}

/// One pot, drawn at random, takes a right word, and the hand points at it; the others take different wrong ones.
void BallThrow::nextRound()
{
    scene[cover].hide();
    scene[ball].gotoAndStop(1).show();
    pots = scene.childrenContaining(target);
    for (const Clip& pot : pots)
        pot.gotoAndStop(1).show();
    pots = dealCards(random, pots, rules.right, 1, rules.wrong, [](const Clip& pot) { return pot.field(potText); });
    scene[hand].moveTo(pots[0].position()).show();
}

/// The ball flies into pot d on the ball's frame 2d, and off it on frame 2d + 1. The cover keeps other taps away
/// until it is over. After the last right answer the pots take none.
void BallThrow::tapped(const Clip& pot)
{
    if (over)
        return;
    aimedAt = pot;
    const int d = numberOf(pot);
    scene[hand].hide();
    sounds.play(commonSound("Sfx/Sfx pick"));
    scene[cover].show();
    word = pot.field(potText).text();
    const Clip throwing = scene[ball];
    if (isIn(rules.right, word)) {
        over = roundsWon == rules.rounds - 1;
        timelines.playOnce(throwing.gotoAndStop(2 * d)[intoThePot], [this] { landedInThePot(); });
    } else {
        timelines.playOnce(throwing.gotoAndStop(2 * d + 1)[offThePot], [this] { bouncedOff(); });
    }
}

/// The ball stays in the pot, the flower grows, and the word springs up on it.
void BallThrow::landedInThePot()
{
    const Clip pot = aimedAt.gotoAndStop(grows);
    const Clip spring = pot[wordSpring];
    spring[springCard].field(potText).setText(word);
    timelines.playOnce(spring.gotoAndPlay(1), [spring] { spring.gotoAndStop(1); });
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    timelines.playOnce(pot[grows].gotoAndPlay(1), [this] { flowerGrown(); });
}

void BallThrow::flowerGrown()
{
    timelines.playOnce(scene[praise].show().gotoAndPlay(1), [this] { praised(); });
    sounds.play(commonSound("Sfx/SfxWindChime4"));
}

void BallThrow::praised()
{
    scene[praise].gotoAndStop(1).hide();
    if (roundsWon < rules.rounds - 1) {
        ++roundsWon;
        nextRound();
        return;
    }
    scene[cover].hide();
    ending.confetitycode(scene[confetti], {.ground = ending::Dimmed{}});
}

/// The ball rolls back, and the pot wilts but keeps its word.
void BallThrow::bouncedOff()
{
    scene[ball].gotoAndStop(1);
    const Clip pot = aimedAt.gotoAndStop(wilts);
    pot.field(potText).setText(word);
    timelines.playOnce(pot[wilts].gotoAndPlay(1), [this] { scene[cover].hide(); });
}

const BallThrowRules adjectivePots{.pack = key, .right = adjectiveWordList, .wrong = WrongWordsArray};

} // namespace zunto
