/*
 * Hides the letter groups until the entrance is over, then shows each group's bubbles playing and
 * hands them to the inherited hunt.
 */
#include "games/balloons/fish_bubbles.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::fishBubbles;

constexpr int bubbles = 9;

} // namespace

void FishBubbles::setUp()
{
    for (const Clip& group : scene.childrenContaining(parts::group))
        group.hide();
    enter([this] { deal(); });
}

/// Each group holds one bubble, which plays from its start.
void FishBubbles::deal()
{
    std::vector<int> dealt = dealLetters(bubbles);
    std::vector<Clip> shown;
    for (const Clip& group : scene.childrenContaining(parts::group)) {
        for (const Clip& bubble : group.gotoAndStop(1).show().childrenContaining(parts::bubbleMark))
            shown.push_back(bubble.gotoAndPlay(1));
    }
    // Bubbles and letters must pair up by index: with eight bubbles the ninth letter is dropped,
    // with ten the last gets the target.
    dealt.resize(shown.size(), target);
    showLetters(shown, dealt);
    offer(shown, dealt);
}

} // namespace zunto
