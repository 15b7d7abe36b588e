#pragma once

#include "games/kit/content_key.h"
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

} // namespace zunto
