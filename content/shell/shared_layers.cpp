/*
 * Finds runs of neighbouring figures that enough drawings have in common and makes each heavy
 * enough run a layer. sharedLayers first lists, for each figure's fingerprint, the drawings it
 * occurs in; cut then walks through one drawing with that list. The list must be complete before
 * the first cut, since a run depends on all the drawings. Figures keep their order, so the layers
 * stacked from the bottom up look like the drawing.
 */
#include "content/shell/shared_layers.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace zunto::content::shell {
namespace {

/// Each layer costs time on every frame of a scroll, so it must save at least about this many bytes.
constexpr std::size_t worthALayer = 3000;
// With fewer drawings than this nothing counts as shared, and each drawing that has figures comes
// out as a single layer.
constexpr std::size_t fewestSharers = 4;

/// Figures that are taken for equal by mistake only make for a worse cut.
std::size_t fingerprint(const Figure& figure)
{
    // A figure's clips do not count, and of a gradient only the last stop does.
    const auto& points = figure.path.points;
    const std::string_view bytes{reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Path::Vertex)};
    const Colour colour = figure.fill.stops.empty() ? figure.fill.colour : figure.fill.stops.back().colour;
    return std::hash<std::string_view>{}(bytes) + 31 * colour.toRgb() + figure.stroke.paint.colour.toRgb();
}

std::size_t weight(const Figure& figure)
{
    std::size_t points = figure.path.points.size();
    for (const Path& clip : figure.clips)
        points += clip.points.size();
    return sizeof(Figure) + points * sizeof(Path::Vertex);
}

/// The drawings that a figure occurs in, in rising order.
using Users = std::vector<std::size_t>;

std::vector<Drawing> cut(const std::vector<Figure>& figures, const std::unordered_map<std::size_t, Users>& users)
{
    std::vector<Drawing> layers;
    // Starts as true so that the first run opens a layer even if it is not shared.
    bool topIsShared = true;
    for (std::size_t begin = 0, end = 0; begin < figures.size(); begin = end) {
        Users ofTheRun = users.at(fingerprint(figures[begin]));
        std::size_t bytes = weight(figures[begin]);
        for (end = begin + 1; end < figures.size(); ++end) {
            Users remaining;
            // Both lists must be sorted for this. If the run is in drawings 0 to 4 and the next
            // figure in 0, 1, 2, 3 and 7, four remain and the run goes on; a figure in 0, 1 and 5
            // would leave two and end it.
            std::ranges::set_intersection(ofTheRun, users.at(fingerprint(figures[end])), std::back_inserter(remaining));
            if (remaining.size() < fewestSharers)
                break;
            ofTheRun = std::move(remaining);
            bytes += weight(figures[end]);
        }

        const bool shared = ofTheRun.size() >= fewestSharers && bytes >= worthALayer;
        // A shared run gets a layer to itself, while unshared runs in a row gather in one.
        if (shared || topIsShared)
            layers.emplace_back();
        topIsShared = shared;
        for (std::size_t i = begin; i < end; ++i)
            layers.back().add(figures[i]);
    }
    return layers;
}

} // namespace

std::vector<std::vector<Drawing>> sharedLayers(const std::vector<Drawing>& drawings)
{
    std::unordered_map<std::size_t, Users> users;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        for (const Figure& figure : drawings[i].figures()) {
            // Drawings are visited in rising order, so a look at the last entry is enough to count
            // a figure once that occurs twice in a drawing.
            Users& ofTheFigure = users[fingerprint(figure)];
            if (ofTheFigure.empty() || ofTheFigure.back() != i)
                ofTheFigure.push_back(i);
        }
    }
    std::vector<std::vector<Drawing>> layers;
    for (const Drawing& drawing : drawings)
        layers.push_back(cut(drawing.figures(), users));
    return layers;
}

} // namespace zunto::content::shell
