#pragma once

#include "games/tracing/contract.h"
#include "games/tracing/letters/letter_tracing.h"

namespace zunto {

/// Capital letters. A stroke ends as soon as the creature touches its food, which then flies into its mouth.
class UppercaseLetters : public LetterTracing {
public:
    explicit UppercaseLetters(Stage& stage);

private:
    bool isOverlapped() const override { return movie.label() == tracing::letters::overlapped; }
    bool holdsCreature(Point onRoot) const override { return creature.hitsBox(onRoot); }
    void testStrokeEnd() override;
    void eat(const Clip& food) override;
};

} // namespace zunto
