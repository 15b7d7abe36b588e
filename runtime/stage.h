#pragma once

#include "runtime/base/duration.h"
#include "runtime/base/random.h"
#include "runtime/clip.h"

#include <functional>

namespace zunto {

struct Device;
struct DeviceInfo;
struct Engine;
struct Image;
struct Movie;
class Files;

/// The named events that the stage raises itself.
namespace events {
inline constexpr std::string_view activate = "activate";
inline constexpr std::string_view deactivate = "deactivate";
/// While nothing listens for it, the back key closes the application.
inline constexpr std::string_view backKey = "backKey";
/// A callback has thrown MovieError. Raised once the stack has unwound.
inline constexpr std::string_view movieBroken = "movieBroken";
} // namespace events

/// Something that went wrong without the child being told.
struct Problem {
    enum class Kind { BrokenMovie, MissingSound };

    Kind kind;
    std::string detail;
};

/// The display root and the loop that drives all that is on it. Whatever has a lifetime is started through a Scope;
/// every scope must be gone before its stage is.
class Stage {
public:
    Stage(const Device& device, Size size);
    ~Stage();

    // For application code

    const Clip& root() const;
    Size size() const;
    Duration now() const;
    Random& random() const;
    const Files& files() const;
    const Device& device() const;
    const DeviceInfo& info() const;
    double frameRate() const;
    void setFrameRate(double framesPerSecond);

    /// Where the pointer is or last was, in root coordinates or in a clip's own.
    Point pointer() const;
    Point pointerIn(const Clip& space) const { return space.fromRoot(pointer()); }
    bool pointerDown() const;
    /// The object that a press at that point would go to; the root if there is none.
    Clip targetAt(Point onRoot) const;

    /// Runs the listeners of a named event before it returns. They may raise events and close scopes.
    void raise(std::string_view event);
    /// Stops every channel of every scope, without completions.
    void stopAllSounds();
    /// As `stopAllSounds`, but sounds let out to play out of their scope play on.
    void stopAllSoundsButPlayOuts();
    /// Frees an object once the running callback and all its callers have returned.
    void retire(std::shared_ptr<void> object);

    Clip makeClip() const;
    TextField makeText(TextBox box) const;
    Clip makeImage(std::shared_ptr<const Image> image) const;
    /// A fresh instance of a movie's root. The movie's fonts are registered.
    Clip instantiate(std::shared_ptr<const Movie> movie) const;
    /// A fresh instance of a symbol that the movie exports. `movieRoot` is a loaded root, or anything inside one.
    /// Throws MovieError if there is no such symbol.
    Clip makeSymbol(const Clip& movieRoot, std::string_view symbol) const;
    bool hasSymbol(const Clip& movieRoot, std::string_view symbol) const;
    /// The movie that a loaded root was made from.
    const Movie& movieOf(const Clip& movieRoot) const;

    // For the device

    /// Runs all that is due by the clock: loads, timers, ends of sounds and tweens, and at most one tick.
    void advance();
    /// When `advance` next has something to do.
    Duration nextWake() const;
    /// How many ticks have run.
    std::uint64_t ticks() const;
    /// Changes whenever the picture may have changed.
    std::uint64_t revision() const;

    /// In root coordinates, which may lie outside the stage. Moves are coalesced here.
    void press(Point position);
    void move(Point position);
    void release(Point position);
    /// The system took the touch away: a release where the pointer last was, without a tap.
    void cancelPointer();
    /// Scrolls the scroller under the point by a distance in stage units, positive towards the content's end.
    void wheel(Point position, double distance);
    void backKey();
    /// The application comes to the front or leaves it. The output is muted meanwhile.
    void setActive(bool active);
    /// Runs code as one turn of the loop: a MovieError is caught, and what was retired is freed afterwards.
    /// Callbacks from a port enter the application through this.
    void turn(const std::function<void()>& action);

    // For tests and tools

    /// The problems since the last call; of a flood, the first hundred.
    std::vector<Problem> takeProblems();
    /// One line for each open scope and each thing that is alive in it, as in "host: timer", sorted.
    std::vector<std::string> census() const;

    Engine& engine() const { return *parts; }

private:
    std::unique_ptr<Engine> parts;
};

} // namespace zunto
