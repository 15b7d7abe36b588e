#pragma once

#include "content/movie/art.h"
#include "runtime/base/duration.h"

/// Clips with the labels that make the tap engine play them in each of its ways. Each comment opens with the flags that
/// the clip's name needs. A `cue` is the label of a sound.
namespace zunto::content {

struct Toy {
    Art art;
    Point at;
    std::string cue;
};

/// No flags: swells at those times after it has appeared.
Art dancingAt(const Art& art, const std::vector<Duration>& times);
/// "_TAP_ONLYR": swells at those times of the music, and hops when tapped. Without a cue it is for "_DIS".
Art dancingOnCues(const Art& art, const std::vector<Duration>& times, const std::string& cue);

/// "_LOOP": sways, and turns right round when tapped.
Art twirler(const Art& art);

/// "_INNER": travels from its origin through the points and back again, and waits while it reacts to a tap.
Art wanderer(const Art& art, const std::vector<Point>& way, int frames, const std::string& cue);
/// "_INNER": rises by so much again and again, fading in and out; after a tap it starts from the bottom.
Art riser(const Art& art, double rise, int frames, const std::string& cue);
/// "_INNER", placed on the scene's left edge: things that drive to the left and come round again.
Art trafficToTheLeft(const std::vector<Toy>& vehicles);
/// "_INNER": a tap on any part sends the whole to a point and back.
Art convoy(const std::vector<Toy>& parts, Point away);

/// "_SYNC_D": a ball bounces between two things, and the one that is tapped jumps when the ball comes to it.
Art duet(const Toy& left, const Toy& right, const Art& ball);

/// Swells when tapped, and on the way passes a label that starts its followers: "SYNCPLAY" for "_SYNC", and for "_TAP"
/// either "both" or, with "_ASYNC", "PLAYANOTHER".
Art leader(const Art& art, const std::string& cue, const std::string& startLabel);
/// "_TAP": hops when it is tapped, and so many frames after the clip of that name was.
Art follower(const Art& art, const std::string& cue, const std::string& leaderName, int delay);

} // namespace zunto::content
