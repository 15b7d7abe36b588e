#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// A cloud brings the picture of a word, and its letters with two decoys rise on balloons. The child pops them in
/// the order of the spelling, each letter flying into its box; the boxes then spell the word out. Three words, and
/// a shower of confetti of its own at the end.
class spellingballoon : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
    void spelledAll() override;
};

} // namespace zunto
