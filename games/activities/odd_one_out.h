#pragma once

#include "games/activities/twin.h"

namespace zunto {

/// Sets of pictures come one at a time, and the child taps the picture in each that does not belong. A set takes
/// taps while it is on show, and none once its odd picture is found.
/// How the odd pictures are told, and in what order the sets come.
struct OddRules {
    std::string_view odd; ///< A picture whose name holds this is odd; with `exact`, one whose name is this.
    bool exact = false;
    /// The sets are shuffled once and played in that order, and the pictures of each trade places when it comes.
    /// Otherwise each next set is drawn among those left.
    bool dealt = false;
};

/// Sets of pictures come one at a time, and the child taps the picture in each that does not belong. A set takes
/// taps while it is on show, and none once its odd picture is found. A set's hint `tapArrow` shows until the
/// first is found.
template <class Frame>
class OddEngine : public Frame {
protected:
    template <class... FrameArguments>
    explicit OddEngine(OddRules rules, FrameArguments&&... frame)
        : Frame(std::forward<FrameArguments>(frame)...), rules(rules)
    {
    }

    /// The sets are the children of `holder` whose names begin with "set". They are hidden, and the first is
    /// shown.
    void openSets(const Clip& holder);
    /// Shows one of the sets left; none, once none is left.
    Clip nextSet();
    /// The set on show is solved: it leaves those left. Returns it.
    Clip solved();
    /// The odd picture of the set on show has been tapped.
    virtual void found(const Clip& picture) = 0;
    virtual void missed() {}

private:
    void onTap(const Clip& picture);

    const OddRules rules;
    std::vector<Clip> left; ///< The sets not yet solved.
    std::size_t shown = 0; ///< The place in `left` of the set on show.
    bool hinting = true;
};

/// The template: the odd pictures hold "right" in their names, and each right tap sounds and brings the next set
/// at once. After `totalObjs` of them the word is spoken, and the end screen follows.
class OddOneOut : public OddEngine<Activity> {
public:
    OddOneOut(Stage& stage, std::string word);

private:
    void start() override;
    void found(const Clip& picture) override;

    Clip content;
    int count = 0;
};

/// The water animals' game: every set is played. The odd one, "correct", brings stars, the character's voice and
/// a chime, and shrinks away.
class OddOut : public OddEngine<Twin> {
public:
    OddOut(Stage& stage, const TwinRules& rules);

private:
    void start() override;
    void found(const Clip& picture) override;
    void missed() override;

    Clip stars;
};

} // namespace zunto
