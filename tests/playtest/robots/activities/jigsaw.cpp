#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {
namespace {

/// Puts each piece whose outline still shows onto it, in the pieces' order.
void solve(Child& child, const Clip& board)
{
    while (child.playing()) {
        child.wait(500ms);
        for (int number = 1; const Clip piece = board.find(activities::jigsaw::pieceName(number)); ++number) {
            const Clip outline = board[activities::jigsaw::outlineOf(number)];
            if (outline.visible() && child.sees(piece))
                child.dragOnto(piece, outline);
        }
    }
}

} // namespace

void playJigsaw(Child& child)
{
    solve(child, child.movie()[activities::jigsaw::content][activities::jigsaw::board]);
}

void playEagleJigsaw(Child& child)
{
    solve(child, child.movie()[activities::collect_twin::content]);
}

} // namespace zunto
