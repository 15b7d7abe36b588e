/*
 * Reads and changes the pose of a Clip and measures its box in various spaces. The setters come
 * down to repose, which edits a copy of the pose and hands it to the node only if its numbers are
 * finite. Boxes are measured by Node::bounds under a matrix, and that matrix decides the space of
 * the result: the clip's own matrix gives the parent's space, toRoot() the root's.
 */
#include "runtime/clip.h"
#include "runtime/display/node.h"

#include <cmath>

// The place, size and opacity of a Clip.
namespace zunto {
namespace {

/// Changes the pose on behalf of code. A change that would leave a number that is none is dropped.
const Clip& repose(const Clip& clip, const auto& change)
{
    Node& node = clip.node();
    Pose pose = node.pose;
    change(pose);
    node.posedByCode = true;
    // One infinite or undefined term makes the whole sum so, which lets a single test cover all
    // six numbers.
    if (std::isfinite(pose.x + pose.y + pose.scaleX + pose.scaleY + pose.rotation + pose.alpha))
        node.setPose(pose);
    return clip;
}

double normalised(double degrees)
{
    // remainder gives a value from -180 to 180: 270 becomes -90, and 540 becomes -180, which is
    // then reported as 180 so that each direction has one number.
    const double turned = std::remainder(degrees, 360);
    return turned == -180 ? 180 : turned;
}

const Clip& scaleToLength(const Clip& clip, double length, double Rect::* side)
{
    // At a scale of 0 on both axes there is no extent to measure, and multiplying would leave it
    // at 0, so it starts again from 1.
    if (clip.scaleX() == 0 && clip.scaleY() == 0)
        clip.setScale(1);
    const double present = clip.bounds().*side;
    // A clip 50 wide that should be 100 wide has both scales doubled. Measuring in the parent's
    // space takes its rotation into account.
    return present > 0 ? clip.scaleBy(length / present) : clip;
}

const Clip& stretch(const Clip& clip, double length, double Rect::* side, double Pose::* scale)
{
    // Measured without the clip's own matrix, so the present scale and rotation play no part.
    const double natural = clip.node().bounds().*side;
    if (natural <= 0)
        return clip;
    // The scale is replaced, not multiplied, so even a scale of 0 recovers. Its sign stays: a
    // natural width of 40 set to 100 at a scale of -1 gives -2.5, still mirrored.
    return repose(clip, [&](Pose& pose) { pose.*scale = std::copysign(length / natural, pose.*scale); });
}

} // namespace

double Clip::x() const
{
    return node().pose.x;
}

double Clip::y() const
{
    return node().pose.y;
}

Point Clip::position() const
{
    return {x(), y()};
}

const Clip& Clip::setX(double x) const
{
    return moveTo({x, y()});
}

const Clip& Clip::setY(double y) const
{
    return moveTo({x(), y});
}

const Clip& Clip::moveTo(Point position) const
{
    return repose(*this, [&](Pose& pose) {
        pose.x = position.x;
        pose.y = position.y;
    });
}

const Clip& Clip::moveBy(Point offset) const
{
    return moveTo(position() + offset);
}

double Clip::scaleX() const
{
    return node().pose.scaleX;
}

double Clip::scaleY() const
{
    return node().pose.scaleY;
}

const Clip& Clip::setScale(double both) const
{
    return setScale(both, both);
}

const Clip& Clip::setScale(double x, double y) const
{
    return repose(*this, [&](Pose& pose) {
        pose.scaleX = x;
        pose.scaleY = y;
    });
}

const Clip& Clip::scaleBy(double factor) const
{
    return setScale(scaleX() * factor, scaleY() * factor);
}

double Clip::rotation() const
{
    return normalised(node().pose.rotation);
}

const Clip& Clip::setRotation(double degrees) const
{
    return repose(*this, [&](Pose& pose) { pose.rotation = normalised(degrees); });
}

double Clip::alpha() const
{
    return node().pose.alpha;
}

const Clip& Clip::setAlpha(double alpha) const
{
    return repose(*this, [&](Pose& pose) { pose.alpha = alpha; });
}

Rect Clip::bounds() const
{
    return node().bounds(node().matrix);
}

Rect Clip::boundsIn(const Clip& space) const
{
    // Gathers the map from the clip's space upward, with each parent's matrix on the left because
    // the inner map applies first. If the space is the clip or an ancestor, the walk stops there
    // and needs no inverse. Otherwise it reaches the top, and the inverse leads down into the
    // other space; if that space is flattened, the result is an empty box.
    Matrix upward;
    for (const Node* at = &node(); at; at = at->parent) {
        if (at == &space.node())
            return node().bounds(upward);
        upward = at->matrix * upward;
    }
    const auto inward = space.node().toRoot().inverse();
    return inward ? node().bounds(*inward * upward) : Rect{};
}

Rect Clip::rootBounds() const
{
    return node().bounds(node().toRoot());
}

double Clip::width() const
{
    return bounds().width;
}

double Clip::height() const
{
    return bounds().height;
}

const Clip& Clip::setWidth(double width) const
{
    return stretch(*this, width, &Rect::width, &Pose::scaleX);
}

const Clip& Clip::setHeight(double height) const
{
    return stretch(*this, height, &Rect::height, &Pose::scaleY);
}

const Clip& Clip::scaleToWidth(double width) const
{
    return scaleToLength(*this, width, &Rect::width);
}

const Clip& Clip::scaleToHeight(double height) const
{
    return scaleToLength(*this, height, &Rect::height);
}

Point Clip::toRoot(Point local) const
{
    return node().toRoot().map(local);
}

Point Clip::fromRoot(Point onRoot) const
{
    const auto inward = node().toRoot().inverse();
    // A flattened clip has no way back from the root, so its origin stands in for the answer.
    return inward ? inward->map(onRoot) : Point{};
}

} // namespace zunto
