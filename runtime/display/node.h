#pragma once

#include "runtime/display/input_mode.h"
#include "runtime/movie/movie.h"

#include <optional>

namespace zunto {

struct Image;
struct Listeners;
struct Playhead;
struct TextState;
struct Node;
using NodePtr = std::shared_ptr<Node>;

/// An object of the display tree. Renderers read nodes; everything else holds a `Clip`.
///
/// A node is drawn, unless it is hidden or serves as a mask, as its `shape`, its `image` and then its children, all
/// cut to its `clip` and to the drawn shape of its `mask`. Its tint and its opacity apply to that picture as a whole.
struct Node : std::enable_shared_from_this<Node> {
    Node();
    ~Node();

    const std::uint64_t id; ///< Different for every node made in this run.
    std::string name;
    Node* parent = nullptr;
    std::vector<NodePtr> children; ///< From the bottom up.

    Pose pose;
    Matrix matrix; ///< The pose as a map into the parent's space.
    bool visible = true;
    ShapePtr shape; ///< Authored art, the letters of a text field, or lines drawn by code.
    std::shared_ptr<const Image> image; ///< One unit to a pixel, from (0, 0).
    std::shared_ptr<const Path> clip; ///< In the node's own space.
    NodePtr mask; ///< Stands wherever it is in the tree. Its figures count whether it is hidden or transparent.
    Node* masked = nullptr; ///< The node that this one is the mask of.

    /// Grows whenever the node's picture in its own space may have changed; its own pose plays no part. Changes
    /// inside hidden children do not count, so a root whose revision stands still needs no repaint.
    std::uint64_t revision = 0;

    Input input = Input::Normal;
    bool bare = false; ///< Art without a name: the pointer reports its parent.
    bool movieRoot = false;
    std::optional<Size> stageSize; ///< Of the display root.
    bool posedByCode = false; ///< The parent's timeline no longer animates it.
    bool orderedByCode = false; ///< Code has chosen its depth.
    bool tintedByCode = false; ///< The parent's timeline leaves its tint alone.
    bool scrollWindow = false; ///< All of its clip takes the pointer, drawn on or not.
    int placement = -1; ///< Its place in the parent's timeline; -1 if code added it.
    SymbolPtr symbol;
    MoviePtr movie; ///< Of a movie's root.
    std::unique_ptr<Playhead> playhead; ///< Of a timeline.
    std::unique_ptr<TextState> text; ///< Of a text field.
    std::unique_ptr<Listeners> listeners;

    /// The map from the node's own space to the space of its topmost ancestor's parent.
    Matrix toRoot() const;
    /// The box around the node's content, hidden children included, after the given map from its own space.
    Rect bounds(const Matrix& into = {}) const;
    /// Whether any of its art, hidden or not, lies at a point of its own space.
    bool covers(Point local) const;
    /// The same for its own shape, image or text frame alone.
    bool ownArtCovers(Point local) const;
    bool onDisplay() const;
    /// True for the node itself too.
    bool contains(const Node& other) const;

    void setPose(const Pose& next);
    void setVisible(bool shown);
    void setMask(NodePtr next);
    /// Takes the child from its present parent, and puts it at the index, or on top if that is too large.
    void insert(NodePtr child, std::size_t index);
    void detach();
    /// Records that the node's own picture has changed.
    void touch();
};

} // namespace zunto
