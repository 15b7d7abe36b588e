#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// A cloud brings the picture of a word, and its letters with two decoys rise on balloons. The child pops them in
/// the order of the spelling, each letter flying into its box; the boxes then spell the word out. Three words.
class spellingballoon : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
    void nextWord();
    void gotoReady();
    void announce();
    void pop(const Clip& balloon, Action done) override;
    void miss(const Clip& balloon, Point at) override;
    void celebrate() override;
    void victoryAnim();
    void onSoundComplete();

    std::vector<std::string> allWords; ///< Each with its two decoys; the one in play is first.
    std::string word;
    std::string mainWord;
    std::vector<Clip> balloonAry;
    int playCount = 0;
    bool firstWord = true;
};

} // namespace zunto
