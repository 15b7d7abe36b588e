#include "tests/playtest/kit/child.h"

#include <algorithm>
#include <cmath>
#include <fnmatch.h>

namespace zunto {
namespace {

constexpr Duration moveInterval = 17ms;
constexpr Duration tapLength = 60ms;
constexpr Duration hesitation = 100ms;
constexpr double fingertipRadius = 0.008; ///< In screen heights.
constexpr double faintestSeen = 0.05;

Point middleOf(const Clip& thing)
{
    return thing.rootBounds().centre();
}

/// The centres of a grid's cells, the nearest to the middle first.
std::vector<Point> gridOver(const Rect& box, int cells)
{
    std::vector<Point> points;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column)
            points.push_back({box.x + box.width * (column + 0.5) / cells, box.y + box.height * (row + 0.5) / cells});
    }
    std::ranges::stable_sort(points, {}, [&](Point point) { return distance(point, box.centre()); });
    return points;
}

} // namespace

bool matches(std::string_view pattern, std::string_view text)
{
    return fnmatch(std::string{pattern}.c_str(), std::string{text}.c_str(), 0) == 0;
}

bool Child::playing()
{
    if (lastAsked == stage().now())
        wait(fromSeconds(1 / stage().frameRate()));
    lastAsked = stage().now();
    return !world.over();
}

Rect Child::screen() const
{
    return {0, 0, stage().size().width, stage().size().height};
}

bool Child::sees(const Clip& thing) const
{
    if (!thing || !thing.showing())
        return false;
    double opacity = 1;
    for (Clip part = thing; part; part = part.parent())
        opacity *= std::clamp(part.alpha(), 0.0, 1.0);
    const Rect box = thing.rootBounds();
    return opacity > faintestSeen && !box.empty() && box.touches(screen());
}

bool Child::touches(const Clip& thing, Point point) const
{
    const double r = fingertipRadius * screen().height;
    const Point fingertip[] = {{0, 0}, {-r, 0}, {r, 0}, {0, -r}, {0, r}};
    return std::ranges::all_of(fingertip, [&](Point offset) {
        return screen().contains(point + offset) && thing.contains(stage().targetAt(point + offset));
    });
}

std::optional<Point> Child::reach(const Clip& thing) const
{
    if (!thing || !thing.showing() || !thing.rootBounds().touches(screen()))
        return std::nullopt;
    const Rect box = thing.rootBounds().intersected(screen());
    for (const int cells : {1, 5, 21}) {
        for (const Point point : gridOver(box, cells)) {
            if (thing.hitsShape(point) && touches(thing, point))
                return point;
        }
    }
    return std::nullopt;
}

std::vector<Clip> Child::showing(const Clip& within, std::string_view pattern) const
{
    std::vector<Clip> found;
    for (const Clip& part : within.children()) {
        if (!part.visible())
            continue;
        if (!matches(pattern, part.name()))
            std::ranges::copy(showing(part, pattern), std::back_inserter(found));
        else if (sees(part))
            found.push_back(part);
    }
    return found;
}

std::vector<Clip> Child::seen(const Clip& within, std::string_view pattern) const
{
    auto found = showing(within, pattern);
    std::erase_if(found, [this](const Clip& thing) { return !reach(thing); });
    return found;
}

std::string Child::read(const Clip& thing) const
{
    if (!thing.visible())
        return {};
    if (thing.isText())
        return TextField{thing}.text();
    for (const Clip& part : thing.children()) {
        if (std::string text = read(part); !text.empty())
            return text;
    }
    return {};
}

bool Child::tap(const Clip& thing)
{
    const auto point = reach(thing);
    if (!point)
        return hesitate();
    tapAt(*point);
    return true;
}

bool Child::tapAny(const std::vector<Clip>& things)
{
    return things.empty() ? hesitate() : tap(random.pick(things));
}

void Child::tapAt(Point point)
{
    pressAt(point);
    wait(tapLength - moveInterval);
    release();
    wait(pause);
}

bool Child::dragOnto(const Clip& thing, const Clip& target)
{
    if (!press(thing))
        return false;
    const Point grip = finger - middleOf(thing);
    const Duration giveUp = stage().now() + 10s;
    while (!stepTowards(middleOf(target) + grip) && stage().now() < giveUp) {
    }
    release();
    wait(pause);
    return true;
}

bool Child::dragTo(const Clip& thing, Point middle)
{
    if (!press(thing))
        return false;
    carry(thing, middle);
    release();
    wait(pause);
    return true;
}

bool Child::rub(const Clip& tool, const Rect& area)
{
    if (!press(tool))
        return false;
    const Point grip = finger - middleOf(tool);
    const int rows = std::max(2, static_cast<int>(std::ceil(area.height / (0.08 * screen().height))));
    for (int row = 0; row < rows; ++row) {
        const double y = area.y + area.height * (row + 0.5) / rows;
        const bool rightwards = row % 2 == 0;
        moveTo(Point{rightwards ? area.x : area.right(), y} + grip);
        moveTo(Point{rightwards ? area.right() : area.x, y} + grip);
    }
    release();
    wait(pause);
    return true;
}

void Child::follow(const std::vector<Point>& path)
{
    pressAt(path.at(0));
    for (std::size_t i = 1; i < path.size(); ++i)
        moveTo(path[i]);
    release();
    wait(pause);
}

bool Child::press(const Clip& thing)
{
    release();
    const auto point = reach(thing);
    if (!point)
        return hesitate();
    pressAt(*point);
    return true;
}

void Child::pressAt(Point point)
{
    release();
    finger = screen().clamp(point);
    world.input([this] { stage().press(finger); });
    wait(moveInterval);
}

bool Child::stepTowards(Point point)
{
    point = screen().clamp(point);
    const double stride = speed * screen().height * toSeconds(moveInterval);
    const double left = distance(finger, point);
    finger = left <= stride ? point : mix(finger, point, stride / left);
    world.input([this] { stage().move(finger); });
    wait(moveInterval);
    return left <= stride;
}

void Child::moveTo(Point point)
{
    while (!stepTowards(point)) {
    }
}

bool Child::moveOnto(const Clip& thing)
{
    const auto point = reach(thing);
    if (!point)
        return hesitate();
    moveTo(*point);
    return true;
}

void Child::carry(const Clip& held, Point middle)
{
    moveTo(middle + finger - middleOf(held));
}

void Child::release()
{
    if (stage().pointerDown())
        world.input([this] { stage().release(finger); });
}

void Child::wait(Duration time)
{
    world.pass(time);
}

bool Child::waitUntil(const std::function<bool()>& condition, Duration limit)
{
    const Duration deadline = stage().now() + limit;
    while (!condition()) {
        if (world.over() || stage().now() >= deadline)
            return false;
        wait(fromSeconds(1 / stage().frameRate()));
    }
    return true;
}

bool Child::waitFor(const Clip& thing, Duration limit)
{
    return waitUntil([&] { return reach(thing).has_value(); }, limit);
}

bool Child::hesitate()
{
    wait(hesitation);
    return false;
}

} // namespace zunto
