/*
 * Builds instances of symbols and moves their timelines from frame to frame. `arriveAt` and `goTo`
 * both end in `show`, which brings the children into line with the frame by removing, placing or
 * posing the instance in each slot. Placing one calls `instantiate`, which puts nested timelines
 * on their own start frames in turn. `advanceTree` plays a whole tree by one frame and only lists
 * the clips that entered one, leaving it to the caller to run their scripts.
 */
#include "runtime/display/playhead.h"

#include "runtime/display/text_state.h"

#include <algorithm>

namespace zunto {

NodePtr instantiate(const SymbolPtr& symbol, TextEngine& text, int startFrame, bool stopped)
{
    auto node = std::make_shared<Node>();
    node->symbol = symbol;
    if (const auto* shape = std::get_if<ShapePtr>(&symbol->body)) {
        node->shape = *shape;
    } else if (const auto* box = std::get_if<TextBox>(&symbol->body)) {
        node->text = std::make_unique<TextState>(text, *box);
        node->text->layOut(*node);
    } else {
        const auto& timeline = std::get<Timeline>(symbol->body);
        // The clip path shares ownership of the symbol while pointing at the path inside it, so
        // nothing is copied.
        if (!timeline.clip.empty())
            node->clip = {symbol, &timeline.clip};
        node->playhead = std::make_unique<Playhead>(*node, timeline, text);
        // A new playhead stands on frame 0, so even a start on frame 1 counts as a change and
        // fills the slots. The stop comes afterwards, because a frame action met here may set
        // `playing`.
        node->playhead->arriveAt(startFrame);
        if (stopped)
            node->playhead->playing = false;
    }
    return node;
}

Playhead::Playhead(Node& node, const Timeline& timeline, TextEngine& text)
    : timeline(timeline), node(node), text(text), slots(timeline.placements.size())
{
}

Playhead::~Playhead()
{
    for (const auto& [number, entry] : scripts)
        if (const auto script = entry.lock())
            script->end();
}

void Playhead::arriveAt(int target)
{
    target = std::clamp(target, 1, timeline.frames);
    // Only the action of the frame first aimed at is followed. If frame 10 says to go to 3 and
    // play, frame 10 is not shown, and an action on frame 3 is not looked up.
    const auto action = std::ranges::find(timeline.actions, target, &FrameAction::frame);
    if (action != timeline.actions.end()) {
        playing = action->kind == FrameAction::Kind::GoToAndPlay;
        if (action->kind != FrameAction::Kind::Stop)
            target = std::clamp(action->target, 1, timeline.frames);
    }
    show(target);
}

void Playhead::goTo(int target, bool play)
{
    // This is set before the early return, so a call for the present frame still starts or stops
    // the clip, though it runs no script.
    playing = play;
    target = std::clamp(target, 1, timeline.frames);
    if (target == frame)
        return;
    show(target);
    runScript();
}

void Playhead::setScript(int number, const std::shared_ptr<Hook>& script)
{
    if (const auto old = std::exchange(scripts[std::clamp(number, 1, timeline.frames)], script).lock())
        old->end();
}

void Playhead::runScript() const
{
    const auto found = scripts.find(frame);
    if (found == scripts.end() || !node.onDisplay())
        return;
    if (const auto script = found->second.lock())
        script->run();
}

void Playhead::show(int target)
{
    if (target == frame)
        return;
    frame = target;
    ++entries;
    for (int index = 0; index < std::ssize(slots); ++index) {
        const Placement& placement = timeline.placements[index];
        NodePtr& child = slots[index];
        if (frame < placement.first || frame > placement.last) {
            // A child that code has taken elsewhere is no longer the timeline's to remove.
            if (child && child->parent == &node && child->placement == index)
                child->detach();
            // The slot is emptied even if code has taken the child away, so the next entry into
            // the range makes a fresh instance. Until then a filled slot keeps a removed child
            // from coming back.
            child.reset();
        } else if (!child) {
            place(index);
        } else if (!child->posedByCode && placement.keys.size() > 1) {
            Pose pose = placement.poseAt(frame);
            if (child->tintedByCode)
                pose.tint = child->pose.tint;
            child->setPose(pose);
        }
    }
}

void Playhead::place(int index)
{
    const Placement& placement = timeline.placements[index];
    NodePtr child = instantiate(placement.symbol, text, placement.startFrame, placement.stopped);
    if (!placement.name.empty())
        child->name = placement.name;
    child->bare = placement.name.empty() && std::holds_alternative<ShapePtr>(placement.symbol->body);
    child->visible = !placement.hidden;
    child->input = placement.passThrough ? Input::None : Input::Normal;
    child->setPose(placement.poseAt(frame));

    // It goes right above the nearest authored sibling that lies beneath it, and so under what code has put on top.
    std::size_t depth = node.children.size();
    // With placements 0, 3 and -1 from the bottom up, a new child of placement 2 passes the top
    // two and lands at depth 1, right above 0.
    while (depth > 0) {
        const Node& below = *node.children[depth - 1];
        if (below.placement >= 0 && below.placement < index && !below.orderedByCode)
            break;
        --depth;
    }
    node.insert(child, depth);
    // `insert` marks a child from outside with -1, so the index must be written after it.
    child->placement = index;
    slots[index] = std::move(child);
}

void advanceTree(Node& node, std::vector<Entry>& entered)
{
    // Children go first, so that those which the new frame brings show their own first frame.
    for (const NodePtr& child : node.children)
        if (child->playhead || !child->children.empty())
            advanceTree(*child, entered);

    Playhead* head = node.playhead.get();
    if (!head || !head->playing || head->timeline.frames == 1)
        return;
    const std::uint64_t before = head->entries;
    // The last frame wraps round: on frame 5 of 5 this gives 5 % 5 + 1 = 1.
    head->arriveAt(head->frame % head->timeline.frames + 1);
    // An action can send the clip back to the frame it was on, as when frame 5 says to go to 4.
    // Nothing has been entered then.
    if (head->entries != before)
        entered.push_back({node.shared_from_this(), head->entries});
}

} // namespace zunto
