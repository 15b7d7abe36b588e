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
    ask(scene);
}

/// Each group holds one bubble.
void FishBubbles::deal()
{
    const std::vector<int> dealt = dealLetters(bubbles);
    std::vector<Clip> shown;
    for (const Clip& group : scene.childrenContaining(parts::group)) {
        for (const Clip& bubble : group.gotoAndStop(1).show().childrenContaining(parts::bubbleMark)) {
            const std::size_t k = shown.size();
            const int letter = k < dealt.size() ? dealt[k] : target;
            bubble.gotoAndPlay(1)[parts::face].field(parts::letter).setText(letterText(letter));
            shown.push_back(bubble);
        }
    }
    offer(shown, dealt);
}

void FishBubbles::pop(const Clip& bubble, Action done)
{
    const Clip group = bubble.parent().gotoAndStop(parts::popped);
    // Shown, the pop stays on its last frame while the group goes back to its bubble, hidden.
    timelines.playOnce(group[parts::popped], [group, done = std::move(done)] {
        group.gotoAndStop(1).hide();
        done();
    });
}

Clip FishBubbles::tinted(const Clip& bubble) const
{
    return bubble[parts::face][parts::tinted];
}

} // namespace zunto
