#pragma once

#include "platform/graphics/surface.h"
#include "runtime/movie/shape.h"

/// Draws from the outlines every time and remembers nothing: the reference for the cached renderer, and the way for
/// tools to make a picture. All of these draw over what is there, and any thread may use them.
namespace zunto {

struct Node;

/// What shows where nothing is drawn.
inline constexpr Colour stageColour = Colour::rgb(0xFFFFFF);

/// `view` maps the shape's space to the image's pixels.
void drawShape(Image& target, const Shape& shape, const Matrix& view = {});
/// The shape, as large as fits and centred.
Image pictureOf(const Shape& shape, int width, int height, Colour background = {.alpha = 0});

/// Draws a node, in its pose, with all that is in it. `view` maps its parent's space to the target's pixels.
void drawTree(const Surface& target, const Node& node, const Matrix& view = {});
void drawTree(Image& target, const Node& node, const Matrix& view = {});
/// Draws what a node holds, its own shape, image and children, as they are, but not its clip, mask, opacity or tint.
/// `toScreen` maps the node's own space to the target's pixels.
void drawInside(const Surface& target, const Node& node, const Matrix& toScreen);
/// The box that all of what a node holds stays within, in its own space, as `drawInside` draws it; and how many
/// figures and images that is.
Rect insideBounds(const Node& node, std::size_t* pieces = nullptr);

} // namespace zunto
