/*
 * Adds to the tracing strokes that flow into the next without a food, a second stroke that is just
 * a dot, and arrows that come back after five idle seconds. `strokeBegan` sets
 * `isCurrentStarHidden`, by which `testStrokeEnd` chooses between `flowOn` and `reachFood`.
 * `justDotInStroke` lasts from the zoom-out before the dot until the creature has vanished after
 * the last food. `awaitingArrow` holds the idle timer back until the arrow has played.
 */
#include "games/tracing/letters/lowercase_letters.h"
#include "games/tracing/contract.h"

namespace zunto {
namespace {

/// Eight rows to each creature, so that all six are equally likely. A row that is repeated makes its fill likelier.
const LetterLook looks[] = {
    {1, 8, {4, 5, 10, 11}},
    {1, 9, {4, 5, 10, 11}},
    {1, 10, {4, 5, 10, 11}},
    {1, 11, {4, 5, 10, 11}},
    {1, 13, {4, 5, 8, 9}},
    {1, 8, {4, 5, 10, 11}},
    {1, 9, {4, 5, 10, 11}},
    {1, 10, {4, 5, 10, 11}},
    {2, 1, {8, 9, 10, 11}},
    {2, 2, {4, 5, 8, 9, 10, 11}},
    {2, 3, {4, 5, 6, 7, 8, 9, 10, 11}},
    {2, 4, {2, 3, 4, 5, 8, 9, 10, 11}},
    {2, 5, {4, 5, 8, 9, 10, 11}},
    {2, 6, {4, 5, 8, 9, 10, 11}},
    {2, 7, {4, 5, 8, 9, 10, 11}},
    {2, 12, {2, 3, 8, 9, 10, 11}},
    {3, 1, {6, 7, 10, 11}},
    {3, 2, {4, 5, 6, 7, 10, 11}},
    {3, 7, {10, 11}},
    {3, 8, {10, 11}},
    {3, 9, {10, 11}},
    {3, 10, {10, 11}},
    {3, 11, {10, 11}},
    {3, 12, {2, 3, 4, 5}},
    {4, 3, {4, 5, 6, 7, 10, 11}},
    {4, 4, {2, 3, 4, 5, 10, 11}},
    {4, 5, {4, 5, 10, 11}},
    {4, 12, {2, 3, 4, 5, 10, 11}},
    {4, 13, {8, 9, 10, 11}},
    {4, 3, {4, 5, 6, 7, 10, 11}},
    {4, 4, {2, 3, 4, 5, 10, 11}},
    {4, 5, {4, 5, 10, 11}},
    {5, 3, {4, 5, 6, 7, 10, 11}},
    {5, 4, {2, 3, 4, 5, 10, 11}},
    {5, 5, {4, 5, 10, 11}},
    {5, 12, {2, 3, 4, 5, 10, 11}},
    {5, 13, {8, 9, 10, 11}},
    {5, 3, {4, 5, 6, 7, 10, 11}},
    {5, 12, {2, 3, 4, 5, 10, 11}},
    {5, 13, {8, 9, 10, 11}},
    {6, 1, {6, 7, 8, 9, 10, 11}},
    {6, 2, {4, 5, 8, 9, 10, 11}},
    {6, 3, {4, 5, 8, 9}},
    {6, 4, {2, 3, 4, 5, 8, 9}},
    {6, 5, {4, 5, 8, 9}},
    {6, 6, {4, 5, 8, 9, 10, 11}},
    {6, 7, {8, 9, 10, 11}},
    {6, 12, {2, 3, 4, 5, 8, 9}},
};

} // namespace

LowercaseLetters::LowercaseLetters(Stage& stage) : LetterTracing(stage, tracing::letters::lowercase, looks) {}

void LowercaseLetters::strokeBegan(bool afterZoomOut)
{
    creature.show();
    letter[tracing::letters::stars].show();
    if (afterZoomOut && onSegnum == 2 && movie.label() == tracing::letters::dotInSecondStroke) {
        justDotInStroke = true;
        creature.setAlpha(0);
    }
    showArrows();
    checkIfStarIsHidden();
}

void LowercaseLetters::checkIfStarIsHidden()
{
    isCurrentStarHidden = bool(letter.find(tracing::letters::flowsOn(onSegnum)));
    if (!isCurrentStarHidden)
        return;
    // The stroke's own food stays out of sight and that of the next is shown early, so a stroke
    // that flows on must have one after it.
    ofStroke(tracing::letters::plate).hide();
    ofStroke(tracing::letters::food).hide();
    for (const char* part : {tracing::letters::plate, tracing::letters::food, tracing::letters::guide})
        letter.child(part, onSegnum + 1).show();
}

void LowercaseLetters::loop()
{
    // The base loop does nothing during eating, so a finger that leaves the path of the coming
    // stroke is let go here. After the last food there is no such path to ask for.
    if (isEating && down && strokesRemain() && !fingerOnStroke())
        down = false;
    if (down || isEating)
        idleTimer.cancel();
    else if (!idleTimer.active() && !awaitingArrow)
        idleTimer = scope.after(5000ms, [this] {
            // If an arrow is already playing, `showArrows` returns early, and the end of that
            // arrow clears the flag.
            awaitingArrow = true;
            showArrows();
        });
    LetterTracing::loop();
}

void LowercaseLetters::showArrows()
{
    const Clip arrow = ofStroke(tracing::letters::arrow);
    if (arrow.visible())
        return;
    arrowCheck = playonce(arrow.show().play(), [this] {
        awaitingArrow = false;
        idleTimer.cancel();
    });
}

void LowercaseLetters::hideArrows()
{
    // The cancelled callback would have hidden the arrow and cleared the flag, so both are done by
    // hand.
    arrowCheck.cancel();
    awaitingArrow = false;
    ofStroke(tracing::letters::arrow).gotoAndStop(1).hide();
}

void LowercaseLetters::testStrokeEnd()
{
    // Touching the food is not enough, as the curve may pass it early. The hidden food of a stroke
    // that flows on still marks its end, but there the span must also reach step 99.
    if (!touchesFood() || !(isCurrentStarHidden ? spanFinished() : onLastSpan()))
        return;
    // Has to come before the stroke is closed, or `ofStroke` would find the next one's arrow.
    hideArrows();
    if (isCurrentStarHidden)
        flowOn();
    else
        reachFood();
}

void LowercaseLetters::eat(const Clip& food)
{
    food.hide();
    // The dot was traced with the creature unseen; it reappears for the eating.
    if (justDotInStroke)
        creature.setAlpha(1);
}

void LowercaseLetters::afterLastFood()
{
    if (!justDotInStroke)
        return onFinishEating();
    // No stroke remains by now, so `onFinishEating` goes on to the success clip, half a second
    // after the creature has gone.
    zoomOut([this] {
        setMood(idle);
        creature.hide();
        justDotInStroke = false;
        scope.after(500ms, [this] { onFinishEating(); });
    });
}

} // namespace zunto
