#pragma once

#include "platform/graphics/surface.h"
#include "platform/graphics/vector/polylines.h"

namespace zunto {

/// Neighbouring pixels of one row that an area covers equally, from 1 to 255.
struct Span {
    int y;
    int left;
    int right;
    int cover;
};

/// An area as spans that do not overlap, in reading order.
using Coverage = std::vector<Span>;

/// Replaces `both` by what the two areas have in common.
void intersect(const Coverage& a, const Coverage& b, Coverage& both);

/// Finds how much of each pixel a polygon covers. Each edge notes, in the pixels that it passes, by how much the
/// cover changes there; summing those along a row gives the cover, and the pixels in between are never visited.
class Scanner {
public:
    /// Replaces `coverage` by the part of the polygon that lies in the window. Every run counts as closed.
    void scan(const Polylines& polygon, bool evenOdd, const PixelBox& window, Coverage& coverage);

private:
    /// Runs downwards, in pixels from the corner of `box`, and lies within it.
    struct Edge {
        float top;
        float bottom;
        float x; ///< At the top.
        float slope;
        float winding;
    };

    void addEdge(Point from, Point to);
    void trace(const Edge& edge, int bandTop, int bandBottom);
    void note(int row, int column, float change);
    void sweep(int row, int y, bool evenOdd, Coverage& coverage);

    PixelBox box;
    std::vector<Edge> edges;
    // For one band of rows, and all zero between bands.
    std::size_t wordsPerRow = 0;
    std::vector<float> changes;
    std::vector<std::uint64_t> noted; ///< A bit for each of the changes.
};

} // namespace zunto
