/*
 * Moves rows of clips to the left and recycles the leading piece of each row. `start` subscribes
 * `slide`, which shifts the rows, then the riders, and runs the caller's action last.
 */
#include "games/kit/conveyor.h"

#include <algorithm>

namespace zunto {

void Conveyor::addRow(std::vector<Clip> pieces, double step)
{
    // `slide` calls `front()` on each row, so an empty one must never be stored.
    if (pieces.empty())
        return;
    const double spacing = pieces.size() > 1 ? pieces[1].x() - pieces[0].x() : pieces[0].width();
    rows.push_back({std::move(pieces), step, spacing});
}

void Conveyor::carry(Clip rider, double step)
{
    riders.emplace_back(std::move(rider), step);
}

void Conveyor::start(Action eachFrame)
{
    then = std::move(eachFrame);
    sliding = scope.eachFrame([this] { slide(); });
}

void Conveyor::slide()
{
    for (Row& row : rows) {
        for (const Clip& each : row.pieces)
            each.setX(each.x() - row.step);
        if (row.pieces.front().rootBounds().right() < 0) {
            // With the last piece at 250 and a spacing of 100, the front piece lands at 350. The
            // rotation then keeps `pieces` in left-to-right order for the next test.
            row.pieces.front().setX(row.pieces.back().x() + row.spacing);
            std::ranges::rotate(row.pieces, row.pieces.begin() + 1);
        }
    }
    for (const auto& [rider, step] : riders)
        rider.setX(rider.x() - step);
    if (then)
        then();
}

} // namespace zunto
