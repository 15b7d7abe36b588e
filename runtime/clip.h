#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/geometry.h"
#include "runtime/display/input_mode.h"
#include "runtime/movie/text_box.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zunto {

struct Label;
struct Node;
class TextField;

/// A handle to an object of the display tree: a timeline, a still shape, a text field or an image.
///
/// Copies name the same object and keep it alive, on the display or off it. A default-made handle names nothing:
/// it tests false, and using it throws MovieError. Setters return the handle, so they chain.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<Node> node) : shared(std::move(node)) {}

    explicit operator bool() const { return shared != nullptr; }
    friend bool operator==(const Clip&, const Clip&) = default;

    // The tree

    const std::string& name() const;
    const Clip& setName(std::string name) const;
    /// The names from the top down, joined with "/".
    std::string path() const;
    /// The first child of that name. Throws MovieError if there is none.
    Clip operator[](std::string_view name) const;
    /// The child whose name is the prefix and then the number: `letter.child("anim", 2)` is `letter["anim2"]`.
    Clip child(std::string_view prefix, int number) const;
    /// For optional children: a handle that tests false if there is none.
    Clip find(std::string_view name) const;
    Clip find(std::string_view prefix, int number) const;
    /// From the bottom up, bare art included.
    std::vector<Clip> children() const;
    std::vector<Clip> childrenContaining(std::string_view partOfName) const;
    int childCount() const;
    Clip childAt(int index) const;
    Clip parent() const;
    /// Its place among its siblings, from 0 at the bottom; -1 without a parent.
    int index() const;
    /// True for the object itself too.
    bool contains(const Clip& other) const;
    bool onDisplay() const;

    /// Puts the child on top, taking it from where it was, and returns it. For the root use `Scope::addToRoot`.
    Clip add(const Clip& child) const;
    Clip addAt(const Clip& child, int index) const;
    /// Moves it above its siblings.
    const Clip& raise() const;
    /// Takes it from its parent, if it has one.
    const Clip& remove() const;

    // Place and size, in the parent's space

    double x() const;
    double y() const;
    Point position() const;
    const Clip& setX(double x) const;
    const Clip& setY(double y) const;
    const Clip& moveTo(Point position) const;
    const Clip& moveBy(Point offset) const;
    double scaleX() const;
    double scaleY() const;
    const Clip& setScale(double both) const;
    const Clip& setScale(double x, double y) const;
    /// Multiplies both scales, so that the aspect and a mirroring stay.
    const Clip& scaleBy(double factor) const;
    /// Degrees, clockwise, in (-180, 180].
    double rotation() const;
    const Clip& setRotation(double degrees) const;

    /// The box around the present frame, with hidden and transparent children. The root's is the stage.
    Rect bounds() const;
    Rect boundsIn(const Clip& space) const;
    Rect rootBounds() const;
    double width() const;
    double height() const;
    /// Gives it that length along its own axis. An object without extent stays as it is.
    const Clip& setWidth(double width) const;
    const Clip& setHeight(double height) const;
    /// Scales it, keeping its aspect, until `width()` or `height()` is that length.
    const Clip& scaleToWidth(double width) const;
    const Clip& scaleToHeight(double height) const;

    /// Between its own space, in which its children stand, and the root's.
    Point toRoot(Point local = {}) const;
    Point fromRoot(Point onRoot) const;

    // Hit tests: in root coordinates, whatever is hidden or transparent

    bool hitsShape(Point onRoot) const;
    bool hitsBox(Point onRoot) const;
    bool overlaps(const Clip& other) const;

    // Look

    bool visible() const;
    /// On the display, with itself and all its ancestors visible.
    bool showing() const;
    const Clip& setVisible(bool visible) const;
    const Clip& show() const { return setVisible(true); }
    const Clip& hide() const { return setVisible(false); }
    double alpha() const;
    const Clip& setAlpha(double alpha) const;
    Tint tint() const;
    const Clip& setTint(Tint tint) const;
    /// The flat colour, if it has one.
    std::optional<Colour> colour() const;
    const Clip& setColour(Colour colour) const { return setTint({colour, 1}); }
    /// Shows it only inside the mask's drawn shape. An empty handle takes the mask away.
    const Clip& setMask(const Clip& mask) const;
    Input input() const;
    const Clip& setInput(Input input) const;

    /// Drawing by code, beneath the children.
    const Clip& drawLine(Point from, Point to, double width, Colour colour) const;
    const Clip& drawRect(const Rect& box, Colour colour) const;
    const Clip& clearDrawing() const;

    // The timeline. Frames count from 1 and clamp; anything that is not a timeline has one frame.

    int frame() const;
    int frameCount() const;
    bool atLastFrame() const { return frame() == frameCount(); }
    bool playing() const;
    const Clip& play() const;
    const Clip& stop() const;
    /// On return the frame's children exist and its script has run. An unknown label changes nothing.
    const Clip& gotoAndStop(int frame) const;
    const Clip& gotoAndStop(std::string_view label) const;
    const Clip& gotoAndPlay(int frame) const;
    const Clip& gotoAndPlay(std::string_view label) const;
    /// The label on this very frame; empty if there is none.
    std::string_view label() const;
    /// The nearest label at or before this frame.
    std::string_view sectionLabel() const;
    const std::vector<Label>& labels() const;

    // Text

    bool isText() const;
    /// The child of that name as a text field. Throws MovieError if it is absent or something else.
    TextField field(std::string_view name) const;

    /// For the runtime and for renderers.
    Node& node() const;
    const std::shared_ptr<Node>& nodePtr() const { return shared; }

private:
    std::shared_ptr<Node> shared;
};

/// A handle to a text field. Its bounds are its frame. Every change lays the text out at once.
class TextField : public Clip {
public:
    TextField() = default;
    /// Throws MovieError if the object is not a text field.
    explicit TextField(Clip clip);

    const std::string& text() const;
    /// Shows the text, all in the field's own format.
    const TextField& setText(std::string text) const;
    const TextFormat& format() const;
    /// Sets the field's own format, for the present text and for later ones.
    const TextField& setFormat(TextFormat format) const;
    const TextField& setTextColour(Colour colour) const;
    /// Formats the characters (not bytes) from `begin` up to but not including `end`, until the next `setText`.
    const TextField& setFormat(const TextFormat& format, int begin, int end) const;
    TextFormat formatAt(int character) const;

    /// Its frame, alignment, wrapping and fit, with its text and format.
    const TextBox& box() const;
    const TextField& setBox(TextBox box) const;
    const TextField& setFrame(const Rect& frame) const;

    /// Of the text as it is drawn, in the field's own space.
    Size textSize() const;
    int lineCount() const;
    Rect characterBounds(int character) const;
    /// Whether the text runs over the frame, or has a character that no font can draw.
    bool cutOff() const;
};

} // namespace zunto
