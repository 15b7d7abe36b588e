/*
 * Turns a polygon into spans of equal cover, one band of rows at a time. The sides are first
 * clipped into downward edges; tracing an edge adds changes of cover to `changes` and sets their
 * bits in `noted`, and sweeping a row sums them into spans. Sweeping also zeroes what tracing
 * wrote, so a band has to be swept in full before the next is traced.
 */
#include "platform/graphics/vector/scanner.h"

#include <bit>
#include <cmath>
#include <utility>

namespace zunto {
namespace {

constexpr int bandHeight = 32;
constexpr int wordBits = 64;

// A winding of 1.5 gives 383, which the non-zero rule caps at 255. Even-odd folds it back to 127,
// and a winding of 2 to 0.
int coverOf(float winding, bool evenOdd)
{
    const int cover = static_cast<int>(std::abs(winding) * 255 + 0.5F);
    return evenOdd ? 255 - std::abs(cover % 510 - 255) : std::min(cover, 255);
}

} // namespace

// Walks both lists in step, relying on their reading order. `both` has to be a separate object, as
// it is emptied before the others are read.
void intersect(const Coverage& a, const Coverage& b, Coverage& both)
{
    both.clear();
    if (a.empty())
        return;
    auto first = a.begin();
    auto second = std::ranges::lower_bound(b, first->y, {}, &Span::y);
    while (first != a.end() && second != b.end()) {
        const int left = std::max(first->left, second->left);
        const int right = std::min(first->right, second->right);
        // Rounding up keeps the product within 1 to 255: 1 by 1 stays 1 instead of vanishing.
        if (first->y == second->y && left < right)
            both.push_back({first->y, left, right, (first->cover * second->cover + 254) / 255});
        if (first->y != second->y ? first->y < second->y : first->right < second->right)
            ++first;
        else
            ++second;
    }
}

void Scanner::scan(const Polylines& polygon, bool evenOdd, const PixelBox& window, Coverage& coverage)
{
    coverage.clear();
    box = PixelBox::around(polygon.bounds()) & window;
    if (box.empty())
        return;
    edges.clear();
    const Point corner = box.rect().origin();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto points = polygon[i].points;
        for (std::size_t to = 0, from = points.size() - 1; to < points.size(); from = to++)
            addEdge(points[from] - corner, points[to] - corner);
    }

    // A row needs two columns beyond the box, since an edge at x = width notes changes there and
    // in the next one. A width of 63 thus takes 65 columns, or two words.
    wordsPerRow = static_cast<std::size_t>(box.width() + 1) / wordBits + 1;
    // The row layout may differ from the last scan's, which works because the old contents are
    // zero.
    noted.resize(std::max(noted.size(), wordsPerRow * bandHeight));
    changes.resize(noted.size() * wordBits);
    for (int top = 0; top < box.height(); top += bandHeight) {
        const int bottom = std::min(top + bandHeight, box.height());
        for (const Edge& edge : edges)
            if (edge.top < float(bottom) && edge.bottom > float(top))
                trace(edge, top, bottom);
        for (int y = top; y < bottom; ++y)
            sweep(y - top, box.top + y, evenOdd, coverage);
    }
}

/// What lies left of the box counts as lying on its side; what lies right of it, above or below has no effect.
void Scanner::addEdge(Point from, Point to)
{
    const float winding = from.y < to.y ? 1 : -1;
    if (from.y > to.y)
        std::swap(from, to);
    const double width = box.width();
    const double top = std::max(from.y, 0.0);
    const double bottom = std::min<double>(to.y, box.height());
    constexpr double flat = 1e-5;
    // Level edges end here too, so the division below has a height of at least `flat`.
    if (bottom - top < flat || std::min(from.x, to.x) >= width)
        return;
    const double slope = (to.x - from.x) / (to.y - from.y);
    const auto add = [&](double first, double last) {
        const double x = std::clamp(from.x + (first - from.y) * slope, 0.0, width);
        const double lastX = std::clamp(from.x + (last - from.y) * slope, 0.0, width);
        if (last - first >= flat && std::min(x, lastX) < width)
            edges.push_back({float(first), float(last), float(x), float((lastX - x) / (last - first)), winding});
    };
    if (slope == 0 || (std::min(from.x, to.x) >= 0 && std::max(from.x, to.x) <= width))
        return add(top, bottom);
    const auto crossing = [&](double x) { return std::clamp(from.y + (x - from.x) / slope, top, bottom); };
    // With a width of 10, an edge from (-5, 0) to (15, 20) is cut at y = 5 and y = 15: the first
    // piece is pressed onto x = 0, the second runs across, and the third, at x = 10, is dropped.
    const double enters = crossing(slope > 0 ? 0 : width);
    const double leaves = crossing(slope > 0 ? width : 0);
    add(top, enters);
    add(enters, leaves);
    add(leaves, bottom);
}

inline void Scanner::note(int row, int column, float change)
{
    const std::size_t index = std::size_t(row) * wordsPerRow * wordBits + std::size_t(column);
    changes[index] += change;
    // Sweeping reads marked entries alone, so a change without its bit would be missed and left
    // over for a later band.
    noted[index / wordBits] |= std::uint64_t{1} << index % wordBits;
}

void Scanner::trace(const Edge& edge, int bandTop, int bandBottom)
{
    const auto xAt = [&, width = float(box.width())](float y) {
        return std::min(std::max(0.0F, edge.x + (y - edge.top) * edge.slope), width);
    };
    const float end = std::min(edge.bottom, float(bandBottom));
    float y = std::max(edge.top, float(bandTop));
    float x = xAt(y);
    for (int line = static_cast<int>(y); y < end; ++line) {
        const float nextY = std::min(float(line + 1), end);
        const float nextX = xAt(nextY);
        const float rise = (nextY - y) * edge.winding;
        const float right = std::max(x, nextX);
        float left = std::min(x, nextX);
        int column = static_cast<int>(left);
        // Each pixel takes the part of its share that lies right of the edge, and hands the rest to the next.
        float handedOn = 0;
        float share = rise;
        // An edge that falls one row while going from x = 0 to 2 notes 0.25, 0.5 and 0.25, so the
        // running sums are 0.25, 0.75 and 1.
        if (right > float(column + 1)) {
            const float risePerPixel = rise / (right - left);
            for (; right > float(column + 1); left = float(++column)) {
                const float across = float(column + 1) - left;
                const float kept = risePerPixel * across * across / 2;
                note(line - bandTop, column, handedOn + kept);
                handedOn = risePerPixel * across - kept;
            }
            share = risePerPixel * (right - left);
        }
        // An upright edge at x = 3.25 leaves 0.75 of its rise in pixel 3 and 0.25 in pixel 4.
        const float rest = share * ((left + right) / 2 - float(column));
        note(line - bandTop, column, handedOn + share - rest);
        note(line - bandTop, column + 1, rest);
        x = nextX;
        y = nextY;
    }
}

void Scanner::sweep(int row, int y, bool evenOdd, Coverage& coverage)
{
    float winding = 0;
    Span span{y, box.left, 0, 0};
    const auto endSpan = [&](int x) {
        span.right = std::min(x, box.right);
        if (span.cover > 0 && span.left < span.right)
            coverage.push_back(span);
        span.left = x;
    };
    const std::size_t firstWord = std::size_t(row) * wordsPerRow;
    for (std::size_t word = 0; word < wordsPerRow; ++word) {
        for (std::uint64_t bits = std::exchange(noted[firstWord + word], 0); bits != 0; bits &= bits - 1) {
            const std::size_t column = word * wordBits + std::size_t(std::countr_zero(bits));
            winding += std::exchange(changes[firstWord * wordBits + column], 0.0F);
            if (const int cover = coverOf(winding, evenOdd); cover != span.cover) {
                endSpan(box.left + static_cast<int>(column));
                span.cover = cover;
            }
        }
    }
    // Edges to the right of the box were dropped, so a span can still be open here.
    endSpan(box.right);
}

} // namespace zunto
