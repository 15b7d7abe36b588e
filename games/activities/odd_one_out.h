#pragma once

#include "games/activities/twin.h"

namespace zunto {

/// The sets of the movie come one at a time, in random order, and the child taps the picture in each that does not
/// belong. After `totalObjs` of them the word is spoken, and the end screen follows.
class OddOneOut : public Activity {
public:
    OddOneOut(Stage& stage, std::string word) : Activity(stage, std::move(word)) {}

private:
    void start() override;
    /// Shows one of the sets that are left, if any is.
    void findRandomNum();
    void onClick();

    Clip content;
    std::vector<std::string> numArr; ///< The keys of the sets that are left.
    std::size_t i = 0; ///< The place in `numArr` of the set on show.
    Clip curMc; ///< The set on show.
    bool _tap = false; ///< Once the child has found one, the hint is not shown again.
    int count = 0;
};

/// The water animals' game: every set is played, in shuffled order, its pictures shuffled among their places. The
/// odd one, "correct", brings stars, the character's voice and a chime, and shrinks away.
class OddOut : public Twin {
public:
    explicit OddOut(Stage& stage);

private:
    void start() override;
    void makeSetReady();
    void onClick(const Clip& picture);
    void TweenComplete();

    Clip stars;
    std::vector<Clip> sets; ///< The first is on show.
};

} // namespace zunto
