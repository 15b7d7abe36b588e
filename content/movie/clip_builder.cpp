/*
 * Gathers children, labels and actions in any order and turns them into a `Timeline` on request.
 * Labels and actions are kept sorted by frame, and children in painting order. The length stays
 * open until `timeline` takes the largest frame that the marks or a child need and passes it to
 * each placement.
 */
#include "content/movie/clip_builder.h"

#include "content/movie/content_error.h"

#include <algorithm>

namespace zunto::content {

Placing& ClipBuilder::place(std::string name, const Art& art)
{
    // A list never moves its elements, so references handed out earlier survive further children;
    // a vector would break them.
    return children.emplace_back(std::move(name), art);
}

Placing& ClipBuilder::frame(const Rect& box)
{
    // Goes to the front, and so beneath all children placed so far.
    return children.emplace_front("", Drawing{}.frame(box));
}

ClipBuilder& ClipBuilder::clipTo(Path window)
{
    marks.clip = std::move(window);
    return *this;
}

ClipBuilder& ClipBuilder::label(int frame, std::string name)
{
    if (frame < 1)
        throw ContentError{"the label \"{}\" is on frame {}", name, frame};
    // A label goes behind others on the same frame, so the list stays sorted by frame and
    // `frameOf` finds the earliest.
    marks.labels.insert(std::ranges::upper_bound(marks.labels, frame, {}, &Label::frame), {frame, std::move(name)});
    return lasts(frame);
}

ClipBuilder& ClipBuilder::act(FrameAction action)
{
    if (action.frame < 1 || action.target < 1)
        throw ContentError{"an action on frame {} leads to frame {}", action.frame, action.target};
    // A frame has at most one action, and the latest wins.
    std::erase_if(marks.actions, [&](const FrameAction& other) { return other.frame == action.frame; });
    marks.actions.insert(std::ranges::upper_bound(marks.actions, action.frame, {}, &FrameAction::frame), action);
    return lasts(std::max(action.frame, action.target));
}

ClipBuilder& ClipBuilder::stop(int frame)
{
    return act({frame, FrameAction::Kind::Stop});
}

ClipBuilder& ClipBuilder::goToAndPlay(int frame, int target)
{
    return act({frame, FrameAction::Kind::GoToAndPlay, target});
}

ClipBuilder& ClipBuilder::goToAndStop(int frame, int target)
{
    return act({frame, FrameAction::Kind::GoToAndStop, target});
}

ClipBuilder& ClipBuilder::lasts(int frames)
{
    marks.frames = std::max(marks.frames, frames);
    return *this;
}

Placing& ClipBuilder::state(std::string label, const Art& art, std::string childName)
{
    Placing& child = section(std::move(label), 1, art, std::move(childName));
    // `section` has just moved `sectionsEnd` to the new frame, so the stop must come after it. Two
    // states in a row take frames 1 and 2, each with its own stop.
    stop(sectionsEnd);
    return child;
}

Placing& ClipBuilder::section(std::string name, int frames, const Art& art, std::string childName)
{
    // Counts only earlier sections and states, not frames added by `lasts` or labels. After 3 such
    // frames, a section of 5 covers 4 to 8.
    const int first = sectionsEnd + 1;
    sectionsEnd += frames;
    if (!name.empty())
        label(first, std::move(name));
    return place(std::move(childName), art).frames(first, sectionsEnd);
}

int ClipBuilder::frames() const
{
    int count = marks.frames;
    for (const Placing& child : children)
        count = std::max(count, child.lastFrameUsed());
    return count;
}

int ClipBuilder::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find(marks.labels, label, &Label::name);
    if (found == marks.labels.end())
        throw ContentError{"the clip has no label \"{}\"", label};
    return found->frame;
}

Timeline ClipBuilder::timeline() const
{
    // Works on a copy, so the builder can go on growing and be asked again.
    Timeline result = marks;
    result.frames = frames();
    for (const Placing& child : children)
        result.placements.push_back(child.placement(result.frames));
    return result;
}

ClipBuilder oneToAFrame(const std::vector<Art>& pictures)
{
    ClipBuilder clip;
    for (const Art& picture : pictures)
        clip.state("", picture);
    return clip;
}

ClipBuilder holding(const Art& art, std::string childName)
{
    ClipBuilder clip;
    clip.place(std::move(childName), art);
    return clip;
}

} // namespace zunto::content
