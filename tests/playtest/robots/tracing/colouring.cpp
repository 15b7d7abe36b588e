/*
 * Plays the colouring games, either by taking paint and tapping regions or by carrying crayons to
 * targets. Both robots go over the whole picture again and again while the game lasts, and what is
 * already coloured is passed over, so a region missed in one round gets its turn in the next.
 */
#include "games/tracing/colouring/swatches.h"
#include "games/tracing/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {
namespace {

/// Takes the paint that the region asks for, or else any, and taps the region.
void paint(Child& child, const Clip& palette, const Clip& region)
{
    if (isColoured(region))
        return;
    const std::vector<Clip> asked = swatchesOf(region);
    child.tapAny(child.showing(palette, asked.empty() ? "x??????" : asked.front().name()));
    child.tap(region);
}

void scribble(Child& child, const Clip& board, const Clip& target)
{
    const Clip crayon = child.random.pick(board.childrenContaining(tracing::colouring::crayon));
    if (target.frame() != 1 || !child.press(crayon))
        return;
    // The tip, not the middle of the crayon, has to arrive at the target's centre.
    child.carry(crayon[tracing::colouring::crayonTip], target.rootBounds().centre());
    child.release();
    child.wait(child.pause);
}

} // namespace

void playColouring(Child& child)
{
    const Clip board = child.movie()[tracing::colouring::board];
    // The targets are listed once, and an empty list is what selects painting by region instead of
    // scribbling.
    const std::vector<Clip> targets = board.childrenContaining(tracing::colouring::target);
    while (child.playing()) {
        for (const Clip& target : targets)
            scribble(child, board, target);
        if (targets.empty()) {
            for (const Clip& region : board.childrenContaining(tracing::colouring::region))
                paint(child, board, region);
        }
    }
}

void playFirstWordsColoring(Child& child)
{
    while (child.playing()) {
        for (const Clip& picture : child.showing(tracing::firstWords::regions)) {
            for (const Clip& region : child.showing(picture, std::string{tracing::firstWords::region} + "*"))
                paint(child, child.movie()[tracing::firstWords::palette], region);
        }
    }
}

} // namespace zunto
