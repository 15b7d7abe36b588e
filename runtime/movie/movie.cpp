/*
 * Works out where a placed object stands at a frame, and finds a symbol by its export name.
 * Placement::poseAt blends two keyframes field by field, and Pose::matrix turns a pose into a
 * matrix.
 */
#include "runtime/movie/movie.h"

#include <algorithm>

namespace zunto {

Matrix Pose::matrix() const
{
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    const Matrix turn = Matrix::rotation(rotation);
    return {turn.a * scaleX, turn.b * scaleX, turn.c * scaleY, turn.d * scaleY, x, y};
}

Pose Placement::poseAt(int frame) const
{
    if (keys.empty())
        return {};
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin())
        return next->pose;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end())
        return previous.pose;

    // The next key lies beyond the frame and the previous one does not, so the divisor is never
    // zero. With keys at 1 and 11, frame 6 gives 5 / 10 = 0.5 before easing.
    const double t = eased(next->ease, double(frame - previous.frame) / (next->frame - previous.frame));
    const Pose& a = previous.pose;
    const Pose& b = next->pose;
    return {mix(a.x, b.x, t),
            mix(a.y, b.y, t),
            mix(a.scaleX, b.scaleX, t),
            mix(a.scaleY, b.scaleY, t),
            mix(a.rotation, b.rotation, t),
            mix(a.alpha, b.alpha, t),
            mix(a.tint, b.tint, t)};
}

SymbolPtr Movie::find(std::string_view name) const
{
    const auto found = std::ranges::find(exports, name, &Export::name);
    return found == exports.end() ? nullptr : found->symbol;
}

} // namespace zunto
