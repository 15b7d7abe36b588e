#pragma once

#include "games/climbing/crossing.h"
#include "games/kit/dragging.h"

#include <array>
#include <span>

namespace zunto {

/// A row of stones across the water, numbered from the near side, one of which is missing. Loose stones, numbered as
/// the row, wait to be dragged into the gap: a stone's picture is the frame of its `picture` child, and a loose
/// stone's its own frame. The character crosses the whole row to the far end, and falls in at the gap where the
/// loose stone is not the missing one, which then sinks under him.
struct GapRow {
    std::string_view stone; ///< Children of the scene, standing on frame 1 and sinking on frame 2.
    int stones;
    std::string_view picture;
    std::string_view option;
    int pictures; ///< The frames of a picture; the loose stones' pictures are all different.
    std::string_view farEnd; ///< Of the scene: the last stop of a crossing.
    std::string_view front; ///< Water of the scene that stays in front of the loose stones at home.
    std::string_view behind; ///< Water of the scene that a stone in the gap goes just behind.
    int sinkingFrame; ///< Of the fall, on which the stone under him starts to sink.
    std::string_view sinking; ///< The missing stone's timeline on frame 2, which plays once.
    std::string_view rock; ///< In `sinking`, showing the picture of the stone that sinks.
};

/// Two platforms of the movie, "<platform>1" and "<platform>2", that leapfrog: the child puts the words on the tiles of
/// one in order, the character hops along them saying each, and rides it off to the left while the other slides in
/// with the next words.
struct Platforms {
    std::string_view platform;
    std::string_view tile; ///< Numbered children of a platform.
    std::string_view box; ///< Of a tile, holding the text field `field`.
    std::string_view field;
    double height; ///< Of the screen's.
    Hop onto; ///< From the ground to the first tile, and back down to his home after the last ordering.
    Duration ride; ///< Off to the left.
    Duration slide; ///< Of the next platform, in to 0.6 of the screen's width.
    /// What each ordering deals by default: a run of as many words as a platform has tiles, from one of the first
    /// `starts` of the list, with their voices of the pack, which are in the same order.
    std::span<const std::string_view> words;
    std::span<const std::string_view> voices;
    int starts = 1;
};

/// Rows of stones across the water, one a round from the near side, each stone with a letter in its field: one of
/// each row shows the item's letter, and he holds on it; the others show decoys, on which he falls in. The right
/// stones of the rows stand in different columns, each row's decoys in the columns left.
struct LetterRows {
    std::string (*stone)(int column, int row); ///< The name of a stone of the scene, counting both from 1.
    int columns;
    int rows; ///< No more than the columns.
    std::string_view field;
    /// Where each row's decoys stand in a shuffled pool of the letters from `firstDecoy` to `lastDecoy` of the
    /// alphabet other than the item's, counting the letters from 0 and the places from 1; a pool for each row.
    std::vector<std::vector<int>> decoysAt;
    int firstDecoy = 1;
    int lastDecoy = 24;
    std::string_view line; ///< A field of the scene that shows `lineText` and the letter, if any.
    std::string_view lineText;
};

/// Where the character stands at the start, which is his home.
struct Standing {
    double height; ///< His, of the screen's.
    /// A child of the scene: `at` is then a share of its width and height from its origin. Without one, `at` is a
    /// share of the screen's width from the left edge and of his own height above the bottom.
    std::string_view bank;
    Point at;
};

/// How the scene moves on between two rounds: it slides off to the left with a stretch of scenery, a movie child that
/// is fitted to the screen's height, after it, and comes round with the next round. Only once the scene has come to
/// rest can a loose stone be taken: a crossing in mid-pan would hop to where the stones no longer are.
struct Pan {
    std::string_view stretch;
    double speed; ///< Of the screen's width, on each frame.
    double follow; ///< The character's share of the speed, towards his home.
    int pose; ///< His frame during the pan.
};

struct RoundRules {
    int rounds; ///< Won, or tried where `triesCount`, before the summit.
    bool triesCount = false; ///< A wrong try counts towards the rounds as a right one does.
    std::string_view pickSound = "Sfx/Sfx pick"; ///< A common sound as a choice is tapped or picked up.
    std::string_view missSound; ///< A common sound for a piece that is let go outside the gap.
    std::string_view heldSound; ///< A common sound as he lands on a right choice, if any.
    /// The crossing is by the item's letter, which he says after the instruction and as he holds.
    bool byLetter = false;
    std::string_view instruction; ///< Of the pack, at the start, if any.
    /// After the last round he hops on to the goal, a child of the scene, and its picture of this name goes.
    std::string_view goal;
    std::string_view goalTaken;
    std::optional<Standing> standing; ///< Where the movie has him, if not given.
    std::optional<Pan> pan;
    std::optional<GapRow> gap; ///< The rounds are crossings of a row of stones with a gap; see `dealGap`.
    std::optional<Platforms> platforms; ///< The rounds are orderings on platforms; see `offerOrder`.
    std::optional<LetterRows> letterRows; ///< The rounds are hops onto the item's letter, a row a round.
};

/// Rounds of a crossing: the game deals a round, the child chooses by a tap, on which the character hops onto the
/// choice, by dragging a stone into a gap, or by putting words in order, and each round won leads on to the next or,
/// after the last, to the summit. A game whose rounds are all in its rules is a row of them; one that deals its own
/// overrides `deal`, and `setUp` for a scene of its own.
class HopRounds : public Crossing {
public:
    HopRounds(Stage& stage, const CrossingRules& crossing, const RoundRules& rules)
        : Crossing(stage, crossing), roundRules(rules)
    {
    }

protected:
    /// The item's letter, if the crossing is by letter; the crossing with the game's own set-up; the instruction.
    void start() override;
    /// By default he takes his stand, the platforms are laid, the letters put on the stones, and the first round is
    /// dealt.
    void setUp() override;
    /// Deals round `round`. By default a gap in a run of pictures, with the missing one drawn; an ordering of a run
    /// of words; or the row of letter stones in front of him.
    virtual void deal();
    /// The round has been won: on to the next round, or to the summit after the last.
    void won();
    /// Between two rounds; by default the pan, if there is one, after which the gap is offered; or else the next
    /// round at once.
    virtual void onward();
    /// After the last round; by default the hop down from the platforms or on to the goal, if there is either, and the
    /// finale and the confetti.
    virtual void summit();
    bool finished() const { return (roundRules.triesCount ? tries : round) >= roundRules.rounds; }

    /// Where a crossing fails: he falls in at stop `at`, `falling` hears of the fall, and once he has come out at
    /// `back`, `out`.
    struct Fall {
        std::size_t at = 0;
        Point back;
        std::function<void(const Clip&)> falling;
        Action out;
    };
    /// Hop by hop along the stops to `across`, unless he falls on the way.
    void crossOver(std::vector<Point> stops, std::optional<Fall> fails, Action across);

    /// A tap on a choice sends him onto it. He holds on a right one, which wins the round, and falls in from any
    /// other, back where he stood, to choose again.
    void offerHops(std::vector<Clip> choices, std::function<bool(const Clip&)> right);
    /// As he lands on a right choice: the held sound, and the round is won.
    virtual void held();

    /// The pictures of the row of stones, from the near side, and which of them is missing, from 1; the first loose
    /// stone carries the missing picture, the others two more, unlike it and each other. A drop into the gap sends him
    /// across, and an arrival wins the round. The loose stones wait at their homes until `offerGap`.
    void dealGap(int missing, std::vector<int> pictures);
    /// The loose stones can be dragged, one that has sunk back at its home and shown.
    void offerGap();

    /// The two platforms, the first in the middle of the screen and the other off it to the right, standing on the
    /// height of the character, who is to be placed before.
    void layPlatforms();
    /// Deals the words to the tiles of the platform in play in a shuffled order, to be put in the words' order from
    /// left to right: a tile dropped on another changes places with it, and one dropped elsewhere goes back, the tiles
    /// that come first settling a drop on two. Once in order he hops along them saying the voices of the pack, as soon
    /// as the platform has slid in, and rides it off; that wins the round.
    void offerOrder(std::vector<std::string_view> words, std::vector<std::string_view> voices);

    /// The item's letter on one stone of each row, and decoys on the others; and the line that names it.
    void layLetters();

    /// Where the clips stand, from left to right, raising the character above them.
    std::vector<Point> leftToRight(const std::vector<Clip>& clips);

    int round = 0; ///< Rounds won.
    int letterAt = 0; ///< The item's letter, from 0.
    /// His place on the near side, in his parent's space, where a pan leaves him, and where he comes down to after the
    /// last ordering on platforms.
    Point home;
    std::string letter;
    int tries = 0;
    Dragging dragging{scope};

private:
    /// Once their ranks rise from left to right, every tile is withdrawn and `ordered` follows, as soon as what slides
    /// in has arrived.
    void offerSwaps(const std::vector<Clip>& tiles, std::function<int(const Clip&)> rank, Action ordered);
    /// A frame of the pan. As the scene comes round the next round is dealt, and once it is centred again he stands.
    void panStep();
    /// The clip slides in to x, in front of all but the character, and as it arrives the scenery stops and what
    /// waits for it follows.
    void slideIn(const Clip& clip, double x, Duration time);

    Clip stoneAt(int number) const { return scene.child(roundRules.gap->stone, number); }
    /// Stone by stone to the far end; but at a wrong stone he falls in, and the stone sinks under him.
    void acrossGap(const Clip& dropped);
    void sink(const Clip& dropped);
    /// Lays the loose stones at their homes, where they stood the first time, shown and in front of all but the
    /// water.
    void layGap();
    void bringForward(const Clip& piece) const;
    /// The platform of the round in play, and its tiles, whose order settles which of two a dropped tile swaps with.
    Clip level() const { return platforms[std::size_t(round % 2)]; }
    std::vector<Clip>& tiles() { return platformTiles[std::size_t(round % 2)]; }
    TextField wordOn(const Clip& tile) const
    {
        return tile[roundRules.platforms->box].field(roundRules.platforms->field);
    }

    const RoundRules roundRules; ///< A copy, as the crossing's.
    std::vector<Clip> choicesOffered;
    std::vector<std::pair<Clip, Point>> gapPieces; ///< With their homes.
    /// The columns of the right stones of the rows, then of the rest: each row's decoys take the other columns in
    /// this order.
    std::vector<int> rightColumns;
    Clip missingStone;
    int missingPicture = 0;
    int missingAt = 1;
    std::array<Clip, 2> platforms;
    std::array<std::vector<Clip>, 2> platformTiles;
    Subscription panning;
    Clip stretch;
    bool cameRoundAlready = false;
    bool sliding = false;
    Action onceArrived;
};

} // namespace zunto
