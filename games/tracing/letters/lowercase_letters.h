#pragma once

#include "games/tracing/letters/letter_tracing.h"

namespace zunto {

/// Small letters, with more help: an arrow shows the way, some strokes flow into the next without a stop, and the dot
/// of i and j is a stroke of its own. A food counts only on its stroke's last span.
class LowercaseLetters : public LetterTracing {
public:
    explicit LowercaseLetters(Stage& stage);

private:
    bool isOverlapped() const override { return bool(letter.find(contract::numbered(tracing::letters::masking, 1))); }
    bool holdsCreature(Point onRoot) const override { return creature.hitsShape(onRoot); }
    void testStrokeEnd() override;
    void eat(const Clip& food) override;
    void strokeBegan(bool afterZoomOut) override;
    void showArrows() override;
    void loop() override;
    void afterLastFood() override;

    void checkIfStarIsHidden();
    void hideArrows();

    bool isCurrentStarHidden = false; ///< The current stroke has no food, and flows into the next.
    bool justDotInStroke = false;
    Subscription arrowCheck;
    Subscription idleTimer;
    bool awaitingArrow = false; ///< The idle timer has fired, and its arrow has not ended yet.
};

} // namespace zunto
