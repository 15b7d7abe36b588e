/*
 * Keeps the display tree consistent while nodes are posed, hidden, masked and moved, and answers
 * where their art lies. A change walks up the ancestors and raises their revision counts,
 * branching from a mask to the node that it cuts, so a root's count tells whether its picture may
 * differ. Parents own their children and a masked node owns its mask. The links back are raw
 * pointers, which the destructor, `setMask`, `insert` and `detach` keep in step.
 */
#include "runtime/display/node.h"

#include "runtime/display/playhead.h"
#include "runtime/display/text_state.h"
#include "runtime/input/listeners.h"
#include "runtime/ports/image_decoder.h"

#include <algorithm>
#include <atomic>

namespace zunto {
namespace {

std::uint64_t nextId()
{
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

Rect ownBox(const Node& node)
{
    if (node.text)
        return node.text->box.frame;
    const Rect art = node.shape ? node.shape->bounds() : Rect{};
    return node.image ? art.united({0, 0, double(node.image->width), double(node.image->height)}) : art;
}

/// Tells the ancestors that a node looks different from outside. `throughMasks` bounds a ring of masks.
void spread(const Node& changed, int throughMasks = 4)
{
    bool seen = true;
    for (const Node* node = &changed; node; node = node->parent) {
        if (node->masked && throughMasks > 0) {
            ++node->masked->revision;
            spread(*node->masked, throughMasks - 1);
        }
        // Once the walk has passed a hidden node this stays false: a change inside a hidden parent
        // raises that parent's count, but not the grandparent's.
        seen = seen && node->visible;
        // What lies in a mask counts even while it is hidden, so a mask further up must hear of it.
        if (node->parent && (seen || node->parent->masked))
            ++node->parent->revision;
    }
}

void spreadFromMasksIn(const Node& node)
{
    for (const NodePtr& child : node.children) {
        if (child->masked)
            spread(*child);
        spreadFromMasksIn(*child);
    }
}

/// The same for a node that has changed its place. A hidden one may carry masks of things that show.
void spreadMove(const Node& moved)
{
    spread(moved);
    for (const Node* node = &moved; node; node = node->parent)
        if (!node->visible)
            return spreadFromMasksIn(moved);
}

} // namespace

Node::Node() : id(nextId()), name("instance" + std::to_string(id)) {}

Node::~Node()
{
    // Children and masks may be held elsewhere and outlive the node, so their raw links to it are
    // cleared.
    for (const NodePtr& child : children)
        child->parent = nullptr;
    if (mask) {
        mask->masked = nullptr;
        spread(*mask); // From now on it is drawn.
    }
}

Matrix Node::toRoot() const
{
    Matrix result = matrix;
    for (const Node* above = parent; above; above = above->parent)
        result = above->matrix * result;
    return result;
}

Rect Node::bounds(const Matrix& into) const
{
    if (stageSize)
        return into.map(Rect{0, 0, stageSize->width, stageSize->height});
    // The clip stands for the whole content, even where the art inside is smaller than it.
    if (clip)
        return into.map(clip->bounds());
    Rect box = into.map(ownBox(*this));
    // Each child is mapped straight into the target space, since boxing it here first and then
    // mapping that box would give a looser result under rotation.
    for (const NodePtr& child : children)
        box = box.united(child->bounds(into * child->matrix));
    return box;
}

bool Node::ownArtCovers(Point local) const
{
    if (text || image)
        return ownBox(*this).contains(local);
    return shape && shape->covers(local);
}

bool Node::covers(Point local) const
{
    if (clip && !clip->contains(local))
        return false;
    // A child whose matrix has no inverse, such as one scaled to nothing, covers no point.
    return ownArtCovers(local) || std::ranges::any_of(children, [&](const NodePtr& child) {
               const auto inward = child->matrix.inverse();
               return inward && child->covers(inward->map(local));
           });
}

bool Node::onDisplay() const
{
    const Node* top = this;
    while (top->parent)
        top = top->parent;
    return top->stageSize.has_value();
}

bool Node::contains(const Node& other) const
{
    for (const Node* node = &other; node; node = node->parent)
        if (node == this)
            return true;
    return false;
}

void Node::setPose(const Pose& next)
{
    if (next == pose)
        return;
    pose = next;
    matrix = pose.matrix();
    spreadMove(*this);
}

void Node::setVisible(bool shown)
{
    if (shown == visible)
        return;
    visible = shown;
    // The parent is touched directly, because a walk that starts at a node just hidden would not
    // raise the parent's count.
    if (parent)
        parent->touch();
}

void Node::setMask(NodePtr next)
{
    if (next == mask)
        return;
    // A mask serves one node at a time, so its present user gives it up before `masked` is pointed
    // here.
    if (next && next->masked)
        next->masked->setMask(nullptr);
    const NodePtr old = std::exchange(mask, std::move(next));
    for (const NodePtr& changed : {old, mask}) {
        if (!changed)
            continue;
        changed->masked = changed == mask ? this : nullptr;
        spread(*changed);
    }
    touch();
}

void Node::insert(NodePtr child, std::size_t index)
{
    if (child->parent != this)
        child->placement = -1;
    // The index counts the children left after this removal: with A, B, C, inserting A at 2 gives
    // B, C, A.
    child->detach();
    child->parent = this;
    const auto place = children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size()));
    spreadMove(**children.insert(place, std::move(child)));
}

void Node::detach()
{
    if (!parent)
        return;
    // The walk needs the link to the parent, so it comes before the link is cut.
    spreadMove(*this);
    // The parent's list may hold the last reference, and this one keeps the node alive through the
    // erasure.
    const NodePtr self = shared_from_this();
    std::erase(std::exchange(parent, nullptr)->children, self);
}

void Node::touch()
{
    ++revision;
    spread(*this);
}

} // namespace zunto
