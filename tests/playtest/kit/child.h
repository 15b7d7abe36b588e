#pragma once

#include "runtime/stage.h"

#include <optional>

namespace zunto {

/// Plays as a child would: it may read the whole display tree, but it acts only by pressing, moving and releasing at
/// points of the screen. It touches a thing only where a fingertip's worth of it is on the screen and on top.
///
/// Every act takes time, also one that fails, so a loop of acts never spins. Points are in root coordinates.
/// In a pattern "*" stands for any run of characters and "?" for one.
class Child {
public:
    /// What the child plays on.
    class World {
    public:
        virtual ~World() = default;

        virtual Stage& stage() = 0;
        virtual void pass(Duration time) = 0;
        /// Each press, move and release reaches the stage through this.
        virtual void input(const std::function<void()>& act) { act(); }
        /// The root of the item's movie. It stays readable when the item is over.
        virtual Clip movie() const = 0;
        virtual bool over() const = 0;
        /// The sounds started since the item was opened, oldest first, without folder and ".mp3".
        virtual std::vector<std::string> heard() const = 0;
    };

    Child(World& world, std::uint64_t seed) : random(seed), world(world) {}

    // Looking and listening

    /// Whether the item is still going. Asked twice at the same moment, it lets a frame pass.
    bool playing();
    Clip movie() const { return world.movie(); }
    Stage& stage() const { return world.stage(); }
    Rect screen() const;
    std::vector<std::string> heard() const { return world.heard(); }

    /// Whether it is showing, not faded out, and at least partly on the screen. It may be covered.
    bool sees(const Clip& thing) const;
    /// A point at which a press would go to the thing or to a part of it, as near its middle as can be.
    std::optional<Point> reach(const Clip& thing) const;
    /// The things at any depth whose names match and that the child sees. It does not look inside a match.
    std::vector<Clip> showing(std::string_view pattern) const { return showing(movie(), pattern); }
    std::vector<Clip> showing(const Clip& within, std::string_view pattern) const;
    /// Those of `showing` that it can also reach.
    std::vector<Clip> seen(std::string_view pattern) const { return seen(movie(), pattern); }
    std::vector<Clip> seen(const Clip& within, std::string_view pattern) const;
    /// The text of the first field that shows in the thing; empty if there is none.
    std::string read(const Clip& thing) const;

    // Whole gestures. Those that take a thing give false, and only wait a moment, if it is out of reach.

    bool tap(const Clip& thing);
    /// One of them, at random.
    bool tapAny(const std::vector<Clip>& things);
    void tapAt(Point point);
    /// Brings the thing's middle onto the target's, following a target that moves, and lets go.
    bool dragOnto(const Clip& thing, const Clip& target);
    bool dragTo(const Clip& thing, Point middle);
    /// Takes the tool, sweeps its middle over the area row by row, and lets go.
    bool rub(const Clip& tool, const Rect& area);
    /// Presses at the first point, moves through the others, and lets go.
    void follow(const std::vector<Point>& path);

    // The parts of a gesture

    /// These lift a finger that is still down first.
    bool press(const Clip& thing);
    void pressAt(Point point);
    /// In a straight line, at `speed`, and never off the screen.
    void moveTo(Point point);
    /// To a point at which the finger is on the thing.
    bool moveOnto(const Clip& thing);
    /// Moves the finger so that the middle of what it holds comes to the point.
    void carry(const Clip& held, Point middle);
    void release();

    // Waiting

    void wait(Duration time);
    /// Looks after every frame. False if the time ran out or the item ended first.
    bool waitUntil(const std::function<bool()>& condition, Duration limit = 30s);
    /// Until the thing is within reach.
    bool waitFor(const Clip& thing, Duration limit = 30s);

    double speed = 1.5; ///< Of the moving finger, in screen heights a second.
    Duration pause = 250ms; ///< After each whole gesture.
    Random random; ///< The child's own, so that its draws leave the game's alone.

private:
    bool touches(const Clip& thing, Point point) const;
    /// One small move of the finger towards the point; true when it has arrived.
    bool stepTowards(Point point);
    bool hesitate();

    World& world;
    Point finger;
    std::optional<Duration> lastAsked;
};

/// Whether the text fits a pattern with "*" and "?".
bool matches(std::string_view pattern, std::string_view text);

} // namespace zunto
