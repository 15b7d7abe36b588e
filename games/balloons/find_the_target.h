#pragma once

#include "games/kit/content_key.h"
#include "games/kit/game.h"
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
    /// A new deal: the pieces that carry `target` are right.
    void deal(std::span<const int> letters, int target);
    bool isRight(int letter) const { return letter == target; }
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

/// The rules of one game of finding the content letter among decoys.
struct HuntRules {
    std::string_view pack;
    const char* music;
    bool musicOnLoad = false; ///< The music starts when it has loaded, and otherwise at once.
    /// Spoken at the start, with the letter's voice between the two; none for no such words.
    const char* ask = nullptr;
    const char* askEnd = nullptr;
    bool zed = false; ///< Whether zed plays, beside "A" to "Z".
    bool pressed = false; ///< A piece answers a press, and otherwise a tap.
    const char* find; ///< The common sound of a right find, heard with the letter's voice.
    const char* miss = "emotions/UhohLady1";
    WordList praise = {}; ///< One is drawn when all are found; none for no praise.
    Confetti confetti;
    ScreenForm form = ScreenForm::FullScreen;
};

/// A game in which the child finds every piece that carries the content letter. Each right find is heard, pops
/// and counts; the round ends once, after the last pop has played, with the praise and the confetti.
class FindTheTarget : public Game {
protected:
    FindTheTarget(Stage& stage, HuntRules rules);

    /// Reads the letter of the content key, and starts the music and the ask. Tests false, and starts nothing, for
    /// a number outside the game's letters.
    bool open();
    /// From now on the pieces answer the child; each carries its letter, counted from 0.
    void offer(std::vector<Clip> offered, std::vector<int> carried);
    /// Brings each piece up from under the screen to where it stands now, and then runs `then`.
    void riseFromBelow(std::span<const Clip> rising, Duration length, Action then);
    Location letterVoice() const;
    std::string letterText(int shown) const;

    /// A right find: its pop plays, and `done` runs when it is over.
    virtual void pop(const Clip& piece, Action done) = 0;
    /// A wrong one, pressed at that point of the display root.
    virtual void miss(const Clip& /*piece*/, Point /*at*/) {}
    virtual void celebrate();

    const HuntRules rules;
    int letter = 0; ///< From 0.
    Clip confetti; ///< Where the game puts it; otherwise the movie's own.
    std::vector<Clip> pieces;
    std::vector<int> letters; ///< Of each piece.
    TargetHunt hunt;

private:
    void answer(std::size_t piece, Point at);

    int popping = 0;
};

} // namespace zunto
