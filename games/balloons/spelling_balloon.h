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
    void setGame();
    void nextWord();
    void gotoReady();
    void announce();
    void nowDue(std::size_t place) override;
    void pop(const Clip& balloon, Action done) override;
    void miss(const Clip& balloon, Point at) override;
    void celebrate() override;
    void gameOverAnim();
    void victoryAnim();
    void onSoundComplete();

    Clip letterField(const Clip& balloon) const;
    Clip skinOf(const Clip& balloon) const;

    std::vector<std::string> allWords; ///< Each with its two decoys; the one in play is first.
    std::string word;
    std::string mainWord;
    std::vector<Clip> balloonAry;
    std::vector<Clip> boxAry;
    std::vector<Clip> tempBoxAry;
    std::size_t k = 0;
    int playCount = 0;
    bool firstWord = true;
    Channel letterVoice;
    Subscription myTimer;
};

} // namespace zunto
