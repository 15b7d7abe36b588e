/*
 * Gathers one child's symbol, frames and keys through chained calls, then hands them over as a
 * Placement. Pose setters write to the latest key, and key() starts a new one from a copy of that
 * pose, so the order of calls matters. The natural scale is kept apart and multiplied in by
 * sized(), so it reaches all keys whenever it is set.
 */
#include "content/movie/placing.h"

#include "content/movie/content_error.h"

#include <algorithm>

namespace zunto::content {

Placing::Placing(std::string name, const Art& art)
    : child{.name = std::move(name), .symbol = art.symbol(), .last = toTheEnd, .keys = {Keyframe{}}},
      artBox(art.bounds())
{
}

Placing& Placing::at(Point position)
{
    pose().x = position.x;
    pose().y = position.y;
    return *this;
}

Placing& Placing::moved(double x, double y)
{
    return at(pose().x + x, pose().y + y);
}

Placing& Placing::centredAt(Point centre)
{
    // The matrix already holds the present position, so the difference is the move still needed. A
    // later change of size or angle can shift the middle away again.
    const Point by = centre - sized(pose()).matrix().map(artBox.centre());
    return moved(by.x, by.y);
}

Placing& Placing::naturalSize(double wanted, double present)
{
    if (present <= 0)
        throw ContentError{"the child \"{}\" is given a size, but is empty on its first frame", child.name};
    naturalScale = wanted / present;
    return *this;
}

Placing& Placing::height(double units)
{
    return naturalSize(units, artBox.height);
}

Placing& Placing::width(double units)
{
    return naturalSize(units, artBox.width);
}

Placing& Placing::fit(const Rect& box)
{
    // Compares proportions without dividing. Art of 200 by 100 in a box of 100 by 100 gives 20000
    // > 10000, so the width decides and the scale is 0.5.
    const bool wider = artBox.width * box.height > artBox.height * box.width;
    return (wider ? width(box.width) : height(box.height)).centredAt(box.centre());
}

Placing& Placing::scaled(double x, double y)
{
    pose().scaleX = x;
    pose().scaleY = y;
    return *this;
}

Placing& Placing::rotated(double degrees)
{
    pose().rotation = degrees;
    return *this;
}

Placing& Placing::alpha(double opacity)
{
    pose().alpha = opacity;
    return *this;
}

Placing& Placing::tint(Colour colour, double strength)
{
    pose().tint = {colour, strength};
    return *this;
}

Placing& Placing::key(int frame, Ease ease)
{
    if (frame < latestKey())
        throw ContentError{"the child \"{}\" has a key on frame {} after one on frame {}", child.name, frame,
                           latestKey()};
    // On the latest frame itself no key is added: the ease is ignored and setters go on changing
    // the existing pose.
    if (frame > latestKey())
        child.keys.push_back({frame, pose(), ease});
    return *this;
}

Placing& Placing::frames(int first, int last)
{
    if (first < 1 || (last != toTheEnd && last < first))
        throw ContentError{"the child \"{}\" cannot last from frame {} to frame {}", child.name, first, last};
    child.first = first;
    child.last = last;
    // Keeps the keys in rising order. With a second key on 12, a start on 5 moves the first key
    // there, but a start on 15 leaves it alone.
    if (child.keys.size() == 1 || first < child.keys[1].frame)
        child.keys.front().frame = first;
    return *this;
}

Placing& Placing::startFrame(int frame)
{
    // A start beyond the end goes round, so that a row of copies can be put out of step without counting frames.
    const auto* timeline = std::get_if<Timeline>(&child.symbol->body);
    // With 10 frames, 12 gives 11 % 10 + 1 = 2, and anything below 1 gives 1.
    child.startFrame = timeline ? (std::max(frame, 1) - 1) % timeline->frames + 1 : 1;
    return *this;
}

Placing& Placing::hidden()
{
    child.hidden = true;
    return *this;
}

Placing& Placing::stopped()
{
    child.stopped = true;
    return *this;
}

Placing& Placing::passThrough()
{
    child.passThrough = true;
    return *this;
}

int Placing::lastFrameUsed() const
{
    return std::max({child.first, child.last, latestKey()});
}

Pose Placing::sized(Pose unsized) const
{
    unsized.scaleX *= naturalScale;
    unsized.scaleY *= naturalScale;
    return unsized;
}

Placement Placing::placement(int clipFrames) const
{
    Placement result = child;
    if (result.last == toTheEnd)
        result.last = clipFrames;
    // Scales the copy only, so calling this again does not scale twice.
    for (Keyframe& key : result.keys)
        key.pose = sized(key.pose);
    // Compared after sizing, so a lone key stays if the natural scale has altered its pose.
    if (result.keys.size() == 1 && result.keys.front().pose == Pose{})
        result.keys.clear();
    return result;
}

} // namespace zunto::content
