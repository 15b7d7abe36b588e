#pragma once

#include "content/movie/placing.h"

#include <list>

namespace zunto::content {

inline constexpr int framesPerSecond = 24;

/// Builds a clip, from the bottom up. Frames count from 1, and the clip has as many as anything in it needs. It
/// plays and loops unless it is given a stop. It turns into `Art` wherever that is asked for.
class ClipBuilder {
public:
    /// A child that a game can find by its name. The reference stays good for as long as the builder.
    Placing& place(std::string name, const Art& art);
    /// A nameless child. A drawing becomes part of this clip for the pointer; a clip is still a target of its own.
    Placing& place(const Art& art) { return place("", art); }
    /// A transparent box that gives the clip its bounds on every frame, and takes the pointer.
    Placing& frame(const Rect& box);
    /// Children show and take the pointer only inside the window, which also gives the clip its bounds.
    ClipBuilder& clipTo(Path window);

    ClipBuilder& label(int frame, std::string name);
    ClipBuilder& stop(int frame = 1);
    /// On playing into `frame`, shows `target` in its place and goes on from there.
    ClipBuilder& goToAndPlay(int frame, int target);
    ClipBuilder& goToAndStop(int frame, int target);
    /// Makes the clip at least this long.
    ClipBuilder& lasts(int frames);

    /// Adds a frame at the end, with a stop, a label unless that is empty, and art that is on this frame alone and
    /// plays by itself. This is how a clip gets its states: `mood.state("rest", resting); mood.state("eat", eating)`.
    Placing& state(std::string label, const Art& art, std::string childName = "");
    /// Adds a run of frames at the end, with a label on its first and art that lasts through it. It has no stop.
    Placing& section(std::string label, int frames, const Art& art, std::string childName = "");

    int frames() const;
    /// The first frame with the label. Throws `ContentError` if there is none.
    int frameOf(std::string_view label) const;
    Timeline timeline() const;

private:
    ClipBuilder& act(FrameAction action);

    std::list<Placing> children;
    Timeline marks; ///< All but the placements.
    int sectionsEnd = 0;
};

/// A clip with one piece of art on each frame, which rests on whichever frame it is sent to.
ClipBuilder oneToAFrame(const std::vector<Art>& pictures);
/// A clip that holds the art as its only child.
ClipBuilder holding(const Art& art, std::string childName = "");

} // namespace zunto::content
