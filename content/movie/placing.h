#pragma once

#include "content/movie/art.h"

namespace zunto::content {

/// How one child stands and moves in a clip. What sets the pose applies to the latest key:
///
///     clip.place("ball", ball).height(80).at(0, 0).key(12, Ease::QuadOut).at(0, -90).key(24, Ease::QuadIn).at(0, 0);
class Placing {
public:
    Placing(std::string name, const Art& art);

    /// Puts the art's origin there.
    Placing& at(double x, double y) { return at({x, y}); }
    Placing& at(Point position);
    /// From where it stands so far.
    Placing& moved(double x, double y);
    /// Puts the middle of the art's bounds there, at the size and angle given so far.
    Placing& centredAt(double x, double y) { return centredAt({x, y}); }
    Placing& centredAt(Point centre);

    /// These three set the child's natural size, evenly, on all of its keys.
    Placing& height(double units);
    Placing& width(double units);
    /// As large as fits into the box, and in its middle.
    Placing& fit(const Rect& box);

    /// Of the natural size. A negative factor mirrors.
    Placing& scaled(double factor) { return scaled(factor, factor); }
    Placing& scaled(double x, double y);
    Placing& rotated(double degrees);
    Placing& alpha(double opacity);
    Placing& tint(Colour colour, double strength = 1);

    /// Starts a key on a later frame of the clip, with the pose of the key before. The ease is that of the way there.
    Placing& key(int frame, Ease ease = Ease::SineInOut);
    /// Starts a key so many frames after the latest one.
    Placing& after(int frames, Ease ease = Ease::SineInOut) { return key(latestKey() + frames, ease); }
    /// The frame of the latest key.
    int latestKey() const { return child.keys.back().frame; }

    /// The child is there on these frames only, and its first key lies on the first. Otherwise it is there on all.
    Placing& frames(int first, int last);
    Placing& onFrame(int frame) { return frames(frame, frame); }
    Placing& from(int first) { return frames(first, toTheEnd); }
    /// The child's own frame when it appears.
    Placing& startFrame(int frame);
    Placing& hidden();
    Placing& stopped();
    /// The pointer goes through the child and all that is in it.
    Placing& passThrough();

    /// The last frame that this child needs its clip to have.
    int lastFrameUsed() const;
    Placement placement(int clipFrames) const;

private:
    static constexpr int toTheEnd = 0;

    Pose& pose() { return child.keys.back().pose; }
    Pose sized(Pose unsized) const;
    Placing& naturalSize(double wanted, double present);

    Placement child;
    Rect artBox;
    double naturalScale = 1;
};

} // namespace zunto::content
