/*
 * Wraps a drawing, clip or text field in a shared symbol, measures it once and can flatten any
 * frame into a drawing. Measuring and flattening both walk down the tree of placements, but they
 * differ: bounds count hidden children and hold each child on its start frame, while stills skip
 * hidden children and play the others forward.
 */
#include "content/movie/art.h"

#include "content/movie/clip_builder.h"

#include <algorithm>

namespace zunto::content {
namespace {

bool presentOn(const Placement& child, int frame)
{
    return child.first <= frame && frame <= child.last;
}

// `into` gathers the matrices from this symbol up to the outermost one, with the child's own
// applied first.
Rect boundsOf(const Symbol& symbol, int frame, const Matrix& into)
{
    if (const auto* shape = std::get_if<ShapePtr>(&symbol.body))
        return into.map((*shape)->bounds());
    if (const auto* field = std::get_if<TextBox>(&symbol.body))
        return into.map(field->frame);
    const auto& timeline = std::get<Timeline>(symbol.body);
    // The window alone decides the bounds; children are not measured, even where they reach past
    // it.
    if (!timeline.clip.empty())
        return into.map(timeline.clip.bounds());
    Rect box;
    for (const Placement& child : timeline.placements)
        if (presentOn(child, frame))
            box = box.united(boundsOf(*child.symbol, child.startFrame, into * child.poseAt(frame).matrix()));
    return box;
}

/// Where a child's playhead is so many ticks after the child has appeared.
int frameAfter(const Placement& child, int ticks)
{
    const auto* timeline = std::get_if<Timeline>(&child.symbol->body);
    int frame = child.startFrame;
    for (bool playing = timeline && !child.stopped; playing; --ticks) {
        // An action on the current frame counts even with no ticks left. After a jump, the
        // target's own action is not looked up: play goes on with the frame behind it.
        const auto action = std::ranges::find(timeline->actions, frame, &FrameAction::frame);
        const bool acts = action != timeline->actions.end();
        if (acts && action->kind != FrameAction::Kind::Stop)
            frame = action->target;
        playing = ticks > 0 && (!acts || action->kind == FrameAction::Kind::GoToAndPlay);
        // Wraps from the last frame to 1. In a clip of 3 frames without actions, starting on 2,
        // two ticks lead to 3 and then 1.
        if (playing)
            frame = frame % timeline->frames + 1;
    }
    return frame;
}

Drawing stillOf(const Symbol& symbol, int frame, int age)
{
    if (const auto* shape = std::get_if<ShapePtr>(&symbol.body))
        return Drawing{(*shape)->figures().list()};
    Drawing picture;
    const auto* timeline = std::get_if<Timeline>(&symbol.body);
    if (!timeline)
        return picture;
    for (const Placement& child : timeline->placements) {
        const Pose pose = child.poseAt(frame);
        if (!presentOn(child, frame) || child.hidden || pose.alpha <= 0 || !pose.matrix().inverse())
            continue;
        // A child present on every frame lives on when the parent loops, so it gets the parent's
        // full age. Any other starts anew on appearing: one on frames 5 to 10 is 3 ticks old on
        // frame 8.
        const int childAge = child.first == 1 && child.last == timeline->frames ? age : frame - child.first;
        Drawing part = stillOf(*child.symbol, frameAfter(child, childAge), childAge);
        if (pose.tint.strength > 0)
            part = part.tinted(pose.tint.colour, pose.tint.strength);
        picture.add(pose.alpha < 1 ? part.faded(pose.alpha) : part, pose.matrix());
    }
    // The window is in this clip's space, so it is applied after the children have been placed.
    return timeline->clip.empty() ? picture : picture.clipped(timeline->clip);
}

} // namespace

Art::Art() : Art{ClipBuilder{}} {}

Art::Art(const Drawing& drawing) : Art{std::make_shared<const Symbol>(std::make_shared<const Shape>(drawing.figures()))}
{
}

// Takes the clip as it stands now; later changes to the builder do not reach this art.
Art::Art(const ClipBuilder& clip) : Art{std::make_shared<const Symbol>(clip.timeline())} {}

Art::Art(const TextBox& field) : Art{std::make_shared<const Symbol>(field)} {}

// `box` is measured from `shared`, so `shared` must stay declared before it.
Art::Art(SymbolPtr symbol) : shared(std::move(symbol)), box(boundsOf(*shared, 1, {})) {}

int Art::frames() const
{
    const auto* timeline = std::get_if<Timeline>(&shared->body);
    return timeline ? timeline->frames : 1;
}

Drawing Art::still(int frame) const
{
    // Only the frame is clamped, not the age: `still(30)` of a clip with one frame shows that
    // frame with its children 29 ticks on.
    return stillOf(*shared, std::clamp(frame, 1, frames()), frame - 1);
}

} // namespace zunto::content
