/*
 * Implements the tree, hit test, look and drawing calls of Clip on the Node that the handle
 * shares. Access goes through node(), which throws for an empty handle, so the methods need no
 * null test of their own. Changes to the pose, the children or the mask are handed to Node, while
 * a new shape is stored here and followed by touch(). Flags such as posedByCode and orderedByCode
 * are set on the node along the way, before it is changed.
 */
#include "runtime/clip.h"

#include "runtime/display/node.h"
#include "runtime/movie_error.h"

#include <algorithm>

// The tree, hit tests and look of a Clip. Its place and its timeline are in display/.
namespace zunto {
namespace {

const Clip& addFigure(const Clip& clip, Figure figure)
{
    Node& node = clip.node();
    // A Shape is const and may be held elsewhere too, such as by the node's symbol. The figures
    // are therefore copied into a new Shape, and other holders keep the old one.
    std::vector<Figure> figures = node.shape ? node.shape->figures().list() : std::vector<Figure>{};
    figures.push_back(std::move(figure));
    node.shape = std::make_shared<const Shape>(std::move(figures));
    node.touch();
    return clip;
}

} // namespace

Node& Clip::node() const
{
    if (!shared)
        throw MovieError{"an object was used that does not exist"};
    return *shared;
}

const std::string& Clip::name() const
{
    return node().name;
}

const Clip& Clip::setName(std::string name) const
{
    node().name = std::move(name);
    node().bare = false;
    return *this;
}

std::string Clip::path() const
{
    const Clip above = parent();
    // The climb ends below a parent that has a stageSize, whose name is left out: a button in a
    // menu on the root gives "menu/button".
    return above && !above.node().stageSize ? above.path() + "/" + name() : name();
}

Clip Clip::find(std::string_view name) const
{
    const auto& all = node().children;
    // Children are searched from the bottom up, so the lowest one wins if several share the name.
    const auto found = std::ranges::find(all, name, &Node::name);
    return found == all.end() ? Clip{} : Clip{*found};
}

Clip Clip::find(std::string_view prefix, int number) const
{
    return find(std::string{prefix} + std::to_string(number));
}

Clip Clip::operator[](std::string_view name) const
{
    Clip found = find(name);
    if (!found)
        throw MovieError{"missing child: " + path() + "/" + std::string{name}};
    return found;
}

Clip Clip::child(std::string_view prefix, int number) const
{
    return (*this)[std::string{prefix} + std::to_string(number)];
}

std::vector<Clip> Clip::children() const
{
    return childrenContaining("");
}

std::vector<Clip> Clip::childrenContaining(std::string_view partOfName) const
{
    // The list is a snapshot of handles that keep the children alive, so a caller may remove
    // children while going through it.
    std::vector<Clip> found;
    for (const NodePtr& child : node().children)
        if (child->name.contains(partOfName))
            found.emplace_back(child);
    return found;
}

int Clip::childCount() const
{
    return static_cast<int>(node().children.size());
}

Clip Clip::childAt(int index) const
{
    if (index < 0 || index >= childCount())
        throw MovieError{"missing child: number " + std::to_string(index) + " of " + path()};
    return Clip{node().children[index]};
}

Clip Clip::parent() const
{
    // A node refers to its parent by a plain pointer, so an owning handle has to come from
    // shared_from_this.
    return node().parent ? Clip{node().parent->shared_from_this()} : Clip{};
}

int Clip::index() const
{
    if (!node().parent)
        return -1;
    const auto& siblings = node().parent->children;
    // Compares pointers, not names, so siblings of the same name are told apart.
    return static_cast<int>(std::ranges::find(siblings, shared) - siblings.begin());
}

bool Clip::contains(const Clip& other) const
{
    return other && node().contains(other.node());
}

bool Clip::onDisplay() const
{
    return node().onDisplay();
}

Clip Clip::add(const Clip& child) const
{
    return addAt(child, childCount());
}

Clip Clip::addAt(const Clip& child, int index) const
{
    Node& added = child.node();
    // contains is also true for the node itself, so this keeps a clip out of itself and out of its
    // own descendants, which would close the tree into a loop. It throws before anything has
    // changed.
    if (added.contains(node()) || added.stageSize)
        throw MovieError{child.path() + " cannot be put inside " + path()};
    // Only a change of parent marks the pose as set by code; a new place among the same siblings
    // does not. The old parent has to be compared before insert runs.
    added.posedByCode = added.posedByCode || added.parent != shared.get();
    added.orderedByCode = true;
    node().insert(child.shared, std::max(index, 0));
    return child;
}

const Clip& Clip::raise() const
{
    // Adding it again to the parent it already has moves it to the top. Without a parent nothing
    // happens.
    if (const Clip above = parent())
        above.add(*this);
    return *this;
}

const Clip& Clip::remove() const
{
    node().detach();
    return *this;
}

bool Clip::hitsShape(Point onRoot) const
{
    // The point is brought into the clip's own space, where its shape is defined. A clip flattened
    // by a scale of 0 has no inverse and is never hit.
    const auto inward = node().toRoot().inverse();
    return inward && node().covers(inward->map(onRoot));
}

bool Clip::hitsBox(Point onRoot) const
{
    // The box is upright in root space, so a rotated clip is also hit in the corners that its art
    // leaves free.
    return rootBounds().contains(onRoot);
}

bool Clip::overlaps(const Clip& other) const
{
    return rootBounds().touches(other.rootBounds());
}

bool Clip::visible() const
{
    return node().visible;
}

bool Clip::showing() const
{
    for (const Node* at = &node(); at; at = at->parent)
        if (!at->visible)
            return false;
    // A clip that was taken off the display can have nothing but visible ancestors, so this has to
    // be asked as well.
    return onDisplay();
}

const Clip& Clip::setVisible(bool visible) const
{
    node().setVisible(visible);
    return *this;
}

Tint Clip::tint() const
{
    return node().pose.tint;
}

const Clip& Clip::setTint(Tint tint) const
{
    Pose pose = node().pose;
    pose.tint = {tint.colour, std::clamp(tint.strength, 0.0, 1.0)};
    node().tintedByCode = true;
    node().setPose(pose);
    return *this;
}

std::optional<Colour> Clip::colour() const
{
    // Only a tint of full strength hides the original colours. At 0.5 they still show through, so
    // there is no single colour to report.
    return tint().strength == 1 ? std::optional{tint().colour} : std::nullopt;
}

const Clip& Clip::setMask(const Clip& mask) const
{
    // The test covers the clip itself as well as its ancestors. An empty mask skips it, and its
    // null pointer then clears the mask.
    if (mask && mask.contains(*this))
        throw MovieError{mask.path() + " cannot mask what is inside it"};
    node().setMask(mask.shared);
    return *this;
}

Input Clip::input() const
{
    return node().input;
}

const Clip& Clip::setInput(Input input) const
{
    node().input = input;
    return *this;
}

const Clip& Clip::drawLine(Point from, Point to, double width, Colour colour) const
{
    return addFigure(*this, {.path = Path{}.moveTo(from).lineTo(to), .stroke = {Paint::solid(colour), float(width)}});
}

const Clip& Clip::drawRect(const Rect& box, Colour colour) const
{
    return addFigure(*this, {.path = Path::rectangle(box), .fill = Paint::solid(colour)});
}

const Clip& Clip::clearDrawing() const
{
    Node& own = node();
    // Set only if the symbol's body is a shape; for other symbols, or without one, nothing
    // authored is kept.
    const ShapePtr* authored = own.symbol ? std::get_if<ShapePtr>(&own.symbol->body) : nullptr;
    // Goes back to the symbol's own shape, or to none, which drops the figures added by code. Text
    // fields are left alone, and touch() is skipped if the shape is already the one to keep.
    if (const ShapePtr kept = authored ? *authored : nullptr; !own.text && own.shape != kept) {
        own.shape = kept;
        own.touch();
    }
    return *this;
}

bool Clip::isText() const
{
    return node().text != nullptr;
}

TextField Clip::field(std::string_view name) const
{
    return TextField{(*this)[name]};
}

} // namespace zunto
