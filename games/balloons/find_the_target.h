#pragma once

#include "games/kit/content_key.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "runtime/base/random.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// What the games share in which the child finds every piece that carries the target among pieces that carry decoys:
/// the deal of the letters, the count of the pieces still to find, and the end of the round.
namespace zunto {

/// The voice of a letter game's letter: "A_Voxa" to "Z_Voxa", and "ZED_voxa" for zed; none for another number.
std::optional<std::string> letterVoiceOf(ContentKey key);

/// Letters, counted from 0, for `slots` pieces. `rights` of them, at places drawn among all, carry the target; each
/// other piece carries one drawn freely from `decoys`, which may hold the target (that piece is then right too). With
/// fewer slots than `rights`, every piece carries the target.
std::vector<int> dealWithFreeDecoys(Random& random, int slots, int target, int rights, std::span<const int> decoys);

/// `rights` times the target, then `decoys` letters that differ from each other and from the target, drawn from
/// `pool` (a letter that stands twice in it comes up twice as often), all shuffled. It deals fewer decoys if the pool
/// runs out of letters that qualify.
std::vector<int> dealWithDistinctDecoys(Random& random, int target, int rights, int decoys, std::span<const int> pool);

/// The count of right pieces still to find. The round ends once, when the last has been found and no pop of a found
/// piece is running any more, so that the ending never starts over a pop, nor twice.
class TargetHunt {
public:
    /// A new deal: the pieces that carry `target` are right, and so many finds end it, or else one of each.
    void deal(std::span<const int> letters, int target, std::optional<int> finds = {});
    bool isRight(int letter) const { return letter == target; }
    /// From now on the pieces that carry `next` are right, as when the targets come in an order.
    void aim(int next) { target = next; }
    int left() const { return toFind; }
    bool over() const { return ended; }

    /// A right piece has been found, and its pop begins.
    void found();
    /// No pop runs any more. With nothing left to find, the round ends.
    void settled();

    std::function<void()> onAllFound;

private:
    int target = -1;
    int toFind = 0;
    bool ended = false;
};

/// How the child answers with a piece.
enum class Gesture {
    Tap,
    Press,
    Drag, ///< Onto the goal; let go elsewhere it goes back, and counts for nothing.
};

/// The rules of one game of finding the target among decoys.
struct HuntRules {
    std::string_view pack;
    const char* music;
    bool musicOnLoad = false; ///< The music starts when it has loaded, and otherwise at once.
    /// Spoken at the start, with the letter's voice between the two; none for no such words.
    const char* ask = nullptr;
    const char* askEnd = nullptr;
    /// The content number picks one of so many targets, counting from 1, and nothing plays for another; with none,
    /// any number plays, for a single target.
    std::size_t targets = 26;
    bool zed = false; ///< Whether zed plays too, as "Z".
    Gesture gesture = Gesture::Tap;
    const char* find = nullptr; ///< The common sound of a right find.
    bool spoken = true; ///< Each right find speaks the letter.
    const char* miss = "emotions/UhohLady1"; ///< None for a game that has its own.
    /// So many finds end the round, the same piece perhaps more than once; with none, every piece that carries the
    /// target, once.
    std::optional<int> finds = {};
    WordList praise = {}; ///< One is drawn when all are found; none for no praise.
    Confetti confetti;
    ScreenForm form = ScreenForm::FullScreen;
    bool backInCorner = false; ///< The host's back button stands in the top left corner.
    /// A clip of the movie's root that plays where each piece pops and then hides (`burstAt`); none for a game whose
    /// pops are its own.
    const char* burst = nullptr;
};

/// A game in which the child finds every piece that carries the target, which the content number picks. Each right
/// find is heard, pops and counts, and a wrong one is refused; the round ends once, after the last pop has played,
/// with the praise and the confetti.
class FindTheTarget : public Game {
protected:
    FindTheTarget(Stage& stage, HuntRules rules);

    /// Reads the target and starts the music and the ask, puts the back button where the rules have it, lets the game
    /// set itself up, and puts the confetti out of sight. Nothing starts for a number that picks none of the targets.
    void start() final;
    /// Lays the game out, and offers the pieces or starts what offers them.
    virtual void setUp() = 0;
    /// From now on the pieces answer the child; each carries its target, counted from 0, or else the game's own.
    /// Pieces that are dragged answer where they are let go over the goal. So many finds end the round, or else as
    /// the rules have it.
    void offer(std::vector<Clip> offered, std::vector<int> carried, Clip goal = {}, std::optional<int> finds = {});
    /// A piece that has been found answers again.
    void listen(std::size_t piece);
    /// The next target, where they come in an order.
    void aim(int next);
    /// Plays a clip that every pop shares, such as one burst that goes to each piece, and then `after` and `done`. A
    /// pop that starts it again puts an end to the earlier one.
    void playShared(const Clip& clip, Action done, Action after);
    /// Plays the rules' burst at that point of the root, shared as `playShared`; hidden and rewound when it is over.
    void burstAt(Point at, Action done);
    /// Brings each piece up from under the screen to where it stands now, and then runs `then`.
    void riseFromBelow(std::span<const Clip> rising, Duration length, Action then);
    Location letterVoice() const;
    std::string letterText(int shown) const;

    /// A right find: its pop plays, and `done` runs when it is over. By default the piece goes, and the rules' burst
    /// plays where it was.
    virtual void pop(const Clip& piece, Action done);
    /// A wrong one, at that point of the display root.
    virtual void miss(const Clip& /*piece*/, Point /*at*/) {}
    /// A piece that is dragged has been picked up.
    virtual void pickedUp(const Clip& /*piece*/) {}
    virtual void celebrate();

    const HuntRules rules;
    int target = 0; ///< From 0.
    Clip confetti; ///< Where the game puts it; otherwise the movie's own.
    Hint hint{scope}; ///< Whatever the game shows through it goes at the child's first answer.
    std::vector<Clip> pieces;
    std::vector<int> carries; ///< The target of each piece.
    TargetHunt hunt;
    Channel missed; ///< The sound of the last wrong answer.
    bool answering = true; ///< Otherwise the pieces let the child's answers pass unheard.

private:
    bool open();
    void readyDimmer();
    bool answer(std::size_t piece, Point at);

    Clip goal;
    Action sharedDone;
    Subscription sharedRun;
    Dragging dragging{scope};
    int popping = 0;
    Clip dimmer;
    Action putAway; ///< Of the dimmer while it is painted ahead.
    Subscription paintingAhead;
};

} // namespace zunto
