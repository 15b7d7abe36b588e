#pragma once

#include "runtime/base/result.h"
#include "runtime/files/location.h"
#include "runtime/input/pointer_event.h"
#include "runtime/input/scroller.h"
#include "runtime/sound/channel.h"
#include "runtime/stage.h"
#include "runtime/subscription.h"
#include "runtime/time/tween.h"

namespace zunto {

struct Request;
class Owner;

using Action = std::function<void()>;

/// Owns all that a driver or a screen sets going. Closing or destroying the scope ends it all, also in the middle of
/// a dispatch. Whatever is asked of a closed scope is over before it begins.
class Scope {
public:
    /// The name shows in the stage's census.
    Scope(Stage& stage, std::string name);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Stage& stage() const { return host; }
    bool isOpen() const;
    /// For good.
    void close();
    /// Ends all that is going, and stays open for more.
    void clear();

    // Time

    Subscription after(Duration delay, Action action);
    Subscription every(Duration period, Action action);
    /// Runs on every tick, after the clips have advanced, in the order of attachment.
    Subscription eachFrame(Action action);
    /// Tests the condition as `eachFrame` would, and runs the action the first time that it holds.
    Subscription when(std::function<bool()> condition, Action action);
    /// The frame's script: runs whenever the clip enters that frame. It replaces the script that was there.
    Subscription atFrame(const Clip& clip, int frame, Action action);

    // Events

    /// Listens for a named event of the display root.
    Subscription on(std::string_view event, Action action);
    /// A scope has one listener to an object and kind of event: listening again replaces the handler.
    Subscription on(const Clip& clip, Pointer kind, PointerHandler handler);
    void off(const Clip& clip, Pointer kind);
    Subscription onTap(const Clip& clip, PointerHandler handler);
    Subscription onPress(const Clip& clip, PointerHandler handler);
    Subscription onMove(const Clip& clip, PointerHandler handler);
    Subscription onRelease(const Clip& clip, PointerHandler handler);
    void offTap(const Clip& clip) { off(clip, Pointer::Tap); }
    void offPress(const Clip& clip) { off(clip, Pointer::Press); }

    /// The object follows the pointer until the release, or until another drag begins.
    Subscription drag(const Clip& clip, DragOptions options = {});
    /// Scrolls `content`, a child of `container`, behind a window of that size at the container's origin.
    Scroller scroll(const Clip& content, const Clip& container, Size window, Axis axis);

    // Display

    /// Puts the object on top of the display root until the scope closes, and returns it.
    Clip addToRoot(const Clip& clip);
    Tween tween(const Clip& clip, Duration length, TweenOptions options);
    /// Kills every tween of the object, whoever made it.
    void killTweens(const Clip& clip);

    // Sound

    /// Plays on a new channel. A sound that cannot play is recorded as a problem, and gives a failed channel.
    Channel play(const Location& sound, PlayOptions options = {});
    /// Stops this scope's channels, without completions.
    void stopSounds();

    // Loading. The answer always comes on a later turn; for a file, before the next input.

    /// Gives the sound's length.
    Subscription loadSound(const Location& sound, std::function<void(Result<Duration>)> loaded);
    /// Gives a fresh instance of the movie's root, not yet on the display.
    Subscription loadMovie(const Location& file, std::function<void(Result<Clip>)> loaded);
    Subscription loadImage(const Location& file, int maxSide, std::function<void(Result<Clip>)> loaded);
    Subscription loadText(const Location& file, std::function<void(Result<std::string>)> loaded);
    /// See Network.
    Subscription fetch(const Request& request, std::function<void(Result<std::string>)> loaded,
                       std::function<void(std::size_t loaded, std::size_t total)> progress = {});
    Subscription monitor(const std::string& url, std::function<void(bool reachable)> report);

    /// Runs when the scope is closed or cleared, or when the subscription is cancelled.
    Subscription onClose(Action action);

private:
    Stage& host;
    std::unique_ptr<Owner> owner;
};

} // namespace zunto
