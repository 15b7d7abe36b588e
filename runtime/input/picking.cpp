/*
 * Finds the object under a point by walking down the tree, mapping the point into each object's
 * own space, and then lists its ancestors. The last child is tried first, and the first acceptable
 * hit ends the search.
 */
#include "runtime/input/picking.h"

namespace zunto {
namespace {

bool passesMask(const Node& node, Point onRoot)
{
    if (!node.mask)
        return true;
    // A mask whose matrix has no inverse lets no point through.
    const auto inward = node.mask->toRoot().inverse();
    return inward && node.mask->covers(inward->map(onRoot));
}

Node* pick(Node& node, Point inParent, Point onRoot)
{
    if (!node.visible || node.input == Input::None || node.masked)
        return nullptr;
    const auto inward = node.matrix.inverse();
    if (!inward)
        return nullptr;
    const Point local = inward->map(inParent);
    if ((node.clip && !node.clip->contains(local)) || !passesMask(node, onRoot))
        return nullptr;

    const bool takesInput = node.input != Input::ChildrenOnly;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        Node* hit = pick(**child, local, onRoot);
        // A bare child or an object set to Whole passes the hit up to the object itself. Under
        // ChildrenOnly a bare hit counts for nothing, and the search goes on.
        if (hit && !hit->bare && node.input != Input::Whole)
            return hit;
        if (hit && takesInput)
            return &node;
    }
    return takesInput && (node.scrollWindow || node.ownArtCovers(local)) ? &node : nullptr;
}

} // namespace

std::vector<NodePtr> chainAt(Node& root, Point point)
{
    Node* target = root.bounds().contains(point) ? pick(root, point, point) : nullptr;
    std::vector<NodePtr> chain;
    for (Node* node = target ? target : &root; node; node = node->parent)
        chain.push_back(node->shared_from_this());
    return chain;
}

} // namespace zunto
