#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// A row of letter balloons rises under a banner that asks for a letter, four or more of them with it. The child
/// presses every balloon that carries it; each bursts and the letter is spoken. Any other balloon earns a mark.
class PopTheCorrectLetter : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
};

} // namespace zunto
