#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// A row of letter balloons rises under a banner that asks for a letter, four or more of them with it. The child
/// presses every balloon that carries it; each bursts and the letter is spoken. Any other balloon earns a mark.
class PopTheCorrectLetter : public FindTheTarget {
public:
    explicit PopTheCorrectLetter(Stage& stage);

private:
    void setUp() override;
    void deal();
    void miss(const Clip& balloon, Point at) override;
};

} // namespace zunto
