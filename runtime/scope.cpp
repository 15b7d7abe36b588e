/*
 * Ties timers, handlers, tweens, sounds and transfers to a lifetime. Nearly all of them are made
 * through the scope's one Owner, on which `clear` and `close` act, and are then registered with
 * the engine's loop or lists; the caller gets a light handle. File loads run from a zero-delay
 * timer, while network work lives in a Transfer that holds its job. Callbacks from the network
 * enter the stage through `turn`.
 */
#include "runtime/scope.h"

#include "runtime/base/log.h"
#include "runtime/display/playhead.h"
#include "runtime/engine/engine.h"
#include "runtime/input/listeners.h"
#include "runtime/movie/movie_file.h"
#include "runtime/movie_error.h"
#include "runtime/ports/image_decoder.h"
#include "runtime/ports/network.h"

namespace zunto {
namespace {

Subscription startTimer(Owner& owner, Loop& loop, const char* kind, Duration delay, bool repeating, Action action)
{
    const auto timer = owner.make<Timer>(kind, loop, std::move(action));
    timer->start(delay, repeating);
    return Subscription{timer};
}

Subscription addHook(Owner& owner, EffectList<Hook>& list, const char* kind, Action action)
{
    const auto hook = owner.make<Hook>(kind, &list, std::move(action));
    list.add(hook);
    return Subscription{hook};
}

/// Reads a file on a later turn, and hands on what `convert` makes of its bytes.
template <typename T>
Subscription load(Owner& owner, Engine& engine, const Location& file, std::size_t maxBytes, auto convert,
                  std::function<void(Result<T>)> loaded)
{
    // The closure outlives this call, so it takes copies of the location and the converter. The
    // engine is held by reference and must outlive the timer.
    return startTimer(owner, engine.loop, "load", 0ms, false, [=, &engine, loaded = std::move(loaded)] {
        // The inner function gives both outcomes one type. A failed read skips `convert`, and its
        // error reaches the callback just as a failed conversion does.
        Result<T> result = [&]() -> Result<T> {
            Result<std::string> bytes = engine.files.read(file, maxBytes);
            return bytes ? convert(std::move(*bytes)) : failure(bytes.error());
        }();
        if (!result)
            log::warn("cannot load {}: {}", file.path, result.error());
        loaded(std::move(result));
    });
}

/// Keeps an object on the display root.
class RootChild : public Effect {
public:
    // Only a weak pointer is kept, so this record does not keep a removed clip alive.
    explicit RootChild(const Clip& clip) : Effect("child of the root"), node(clip.nodePtr()) {}

    const std::weak_ptr<Node> node;

    bool onRoot() const
    {
        // The root is known by its `stageSize`. A node that is gone, has no parent or sits under
        // another clip does not count.
        const NodePtr held = node.lock();
        return held && held->parent && held->parent->stageSize;
    }

private:
    void ended() override
    {
        // A clip that has since been moved under another parent is left where it is.
        if (onRoot())
            node.lock()->detach();
    }
};

class Transfer : public Effect {
public:
    using Effect::Effect;

    std::unique_ptr<Network::Job> job;

private:
    // Destroying the job is how the network port cancels: no callback follows.
    void ended() override { job.reset(); }
};

} // namespace

Scope::Scope(Stage& stage, std::string name)
    : host(stage), owner(std::make_unique<Owner>(stage.engine().loop.graveyard, std::move(name)))
{
    // The engine holds a plain pointer, so the destructor has to take it out before the owner is
    // freed.
    host.engine().owners.push_back(owner.get());
}

Scope::~Scope()
{
    close();
    std::erase(host.engine().owners, owner.get());
}

bool Scope::isOpen() const
{
    return owner->open;
}

void Scope::close()
{
    // The flag falls before the effects end, so an action that runs during the clearing finds the
    // scope closed and cannot start, say, a new tween in it.
    owner->open = false;
    clear();
}

void Scope::clear()
{
    // The scope stays open and can be used again afterwards.
    owner->clear();
}

Subscription Scope::after(Duration delay, Action action)
{
    return startTimer(*owner, host.engine().loop, "timer", delay, false, std::move(action));
}

Subscription Scope::every(Duration period, Action action)
{
    return startTimer(*owner, host.engine().loop, "timer", period, true, std::move(action));
}

Subscription Scope::eachFrame(Action action)
{
    return addHook(*owner, host.engine().frameHandlers, "per-frame handler", std::move(action));
}

Subscription Scope::when(std::function<bool()> condition, Action action)
{
    // The closure needs its own hook, which does not exist until after the closure is made, so it
    // reads it through this shared slot. The slot is weak because a hook that owned itself would
    // never be freed.
    const auto self = std::make_shared<std::weak_ptr<Hook>>();
    const auto hook = owner->make<Hook>("per-frame handler", nullptr, [=] {
        if (!condition())
            return;
        // The hook ends before the action runs, so the action happens once even if it throws. If
        // the condition first holds on the third frame, the fourth no longer asks.
        self->lock()->end();
        action();
    });
    *self = hook;
    host.engine().frameHandlers.add(hook);
    return Subscription{hook};
}

Subscription Scope::atFrame(const Clip& clip, int frame, Action action)
{
    // A clip without a playhead has no frames to put a script on, so the caller gets an empty
    // subscription.
    Playhead* head = clip.node().playhead.get();
    if (!head || !isOpen())
        return {};
    const auto script = owner->make<Hook>("frame script", nullptr, std::move(action));
    head->setScript(frame, script);
    return Subscription{script};
}

Subscription Scope::on(std::string_view event, Action action)
{
    return addHook(*owner, host.engine().loop.listenersOf(event), "event listener", std::move(action));
}

Subscription Scope::on(const Clip& clip, Pointer kind, PointerHandler handler)
{
    auto& listeners = clip.node().listeners;
    if (!listeners)
        listeners = std::make_unique<Listeners>();
    // A scope has one listener for each clip and kind. Calling `onTap` twice on a clip leaves only
    // the second handler, while the handlers of other scopes stay.
    auto listener = listeners->find(*owner, kind);
    if (!listener)
        listeners->list.add(listener = owner->make<Listener>(kind));
    // A new function object replaces the pointer instead of overwriting the old one, so whoever
    // still holds the former handler keeps it intact.
    listener->handler = std::make_shared<PointerHandler>(std::move(handler));
    return Subscription{listener};
}

void Scope::off(const Clip& clip, Pointer kind)
{
    // An empty clip is accepted here, unlike in `on`. Only this scope's listener is looked up.
    if (clip && clip.node().listeners)
        Subscription{clip.node().listeners->find(*owner, kind)}.cancel();
}

Subscription Scope::onTap(const Clip& clip, PointerHandler handler)
{
    return on(clip, Pointer::Tap, std::move(handler));
}

Subscription Scope::onPress(const Clip& clip, PointerHandler handler)
{
    return on(clip, Pointer::Press, std::move(handler));
}

Subscription Scope::onMove(const Clip& clip, PointerHandler handler)
{
    return on(clip, Pointer::Move, std::move(handler));
}

Subscription Scope::onRelease(const Clip& clip, PointerHandler handler)
{
    return on(clip, Pointer::Release, std::move(handler));
}

Subscription Scope::drag(const Clip& clip, DragOptions options)
{
    return Subscription{host.engine().finger.startDrag(*owner, clip, std::move(options))};
}

Scroller Scope::scroll(const Clip& content, const Clip& container, Size window, Axis axis)
{
    if (!isOpen() || !content.node().parent)
        return {};
    Finger& finger = host.engine().finger;
    // A container has one scroll at a time, whichever scope made the former one. Walking a
    // snapshot lets `end` change the list meanwhile.
    for (const auto& former : finger.scrolls.snapshot())
        if (former->container == container)
            former->end();
    const auto scroll =
        owner->make<Scroll>(host.engine().loop, content, Clip{container.node().shared_from_this()}, window, axis);
    scroll->attach();
    finger.scrolls.add(scroll);
    return Scroller{scroll};
}

Clip Scope::addToRoot(const Clip& clip)
{
    if (!isOpen())
        return clip;
    // Forget the children that have left the root, so that a scope that lives long does not collect them.
    bool known = false;
    // The effects are copied first because ending one may change the owner's list. This pass runs
    // before the clip is added, so a clip that had left the root loses its old record and gets a
    // new one below, while one that is still there keeps the record it has.
    for (const auto& effect : std::vector(owner->effects().begin(), owner->effects().end())) {
        const auto* child = dynamic_cast<const RootChild*>(effect.get());
        if (child && !child->onRoot())
            effect->end();
        else if (child && child->node.lock() == clip.nodePtr())
            known = true;
    }
    host.root().add(clip);
    if (!known)
        owner->make<RootChild>(clip);
    return clip;
}

Tween Scope::tween(const Clip& clip, Duration length, TweenOptions options)
{
    if (!isOpen())
        return {};
    Engine& engine = host.engine();
    const auto motion = owner->make<Motion>(engine.loop, engine.motions, clip, length, std::move(options));
    // Prepared before it joins the list, so the engine does not meet an unprepared motion.
    motion->prepare();
    engine.motions.add(motion);
    return Tween{motion};
}

void Scope::killTweens(const Clip& clip)
{
    // This reaches the motions of all scopes, not just those started through this one.
    for (const auto& motion : host.engine().motions.snapshot())
        if (motion->clip == clip)
            motion->end();
}

Channel Scope::play(const Location& sound, PlayOptions options)
{
    return host.engine().mixer.play(*owner, sound, options);
}

void Scope::stopSounds()
{
    // Unlike `killTweens`, this is limited to what this scope's owner started.
    host.engine().mixer.stopAllOf(*owner);
}

Subscription Scope::loadSound(const Location& sound, std::function<void(Result<Duration>)> loaded)
{
    Engine& engine = host.engine();
    // Measuring waits for a later turn, so the callback does not run before the caller has its
    // subscription.
    return startTimer(*owner, engine.loop, "load", 0ms, false, [=, &engine] { loaded(engine.mixer.measure(sound)); });
}

Subscription Scope::loadMovie(const Location& file, std::function<void(Result<Clip>)> loaded)
{
    // The clip is named after the last part of the path: "a/b.c" gives "b.c". Without a slash
    // `rfind` returns npos, and adding 1 wraps it to 0, so the whole path is taken.
    const auto convert = [&stage = host, name = file.path.substr(file.path.rfind('/') + 1)](std::string&& bytes) {
        const Result<MoviePtr> movie = readMovie(std::move(bytes));
        return movie ? Result<Clip>{stage.instantiate(*movie).setName(name)} : failure(movie.error());
    };
    return load(*owner, host.engine(), file, maxMovieBytes, convert, std::move(loaded));
}

Subscription Scope::loadImage(const Location& file, int maxSide, std::function<void(Result<Clip>)> loaded)
{
    const auto convert = [&stage = host, maxSide](const std::string& bytes) {
        Result<Image> image = stage.device().images.decode(bytes, maxSide);
        return image ? Result<Clip>{stage.makeImage(std::make_shared<Image>(std::move(*image)))}
                     : failure(image.error());
    };
    // The file is held to the same byte limit as a movie; `maxSide` separately limits the
    // picture's dimensions.
    return load(*owner, host.engine(), file, maxMovieBytes, convert, std::move(loaded));
}

Subscription Scope::loadText(const Location& file, std::function<void(Result<std::string>)> loaded)
{
    const auto convert = [](std::string bytes) { return Result<std::string>{std::move(bytes)}; };
    // The limit is 8 MiB, or 8,388,608 bytes.
    return load(*owner, host.engine(), file, 8 << 20, convert, std::move(loaded));
}

Subscription Scope::fetch(const Request& request, std::function<void(Result<std::string>)> loaded,
                          std::function<void(std::size_t, std::size_t)> progress)
{
    if (!isOpen())
        return {};
    const auto transfer = owner->make<Transfer>("request");
    // Ending the transfer destroys these two closures, so each works from copies.
    const auto report = [&stage = host, progress = std::move(progress)](std::size_t done, std::size_t total) {
        if (progress)
            stage.turn([progress, done, total] { progress(done, total); });
    };
    // The transfer owns the job, and the job may own this closure, so a shared pointer back would
    // form a cycle. The plain pointer suffices because a destroyed job makes no more callbacks.
    const auto finish = [&stage = host, self = transfer.get(), loaded = std::move(loaded)](Result<std::string> body) {
        // The body is taken by reference, which relies on `turn` running the closure before it
        // returns.
        stage.turn([self, loaded, &body] {
            // Ended first, so the request is already over when `loaded` runs, and that callback
            // may clear the scope or fetch again.
            self->end();
            loaded(std::move(body));
        });
    };
    // The port promises no callback before `get` returns, so `finish` cannot run while the job is
    // still unassigned.
    transfer->job = host.device().network.get(request, report, finish);
    return Subscription{transfer};
}

Subscription Scope::monitor(const std::string& url, std::function<void(bool)> report)
{
    if (!isOpen())
        return {};
    const auto transfer = owner->make<Transfer>("reachability monitor");
    transfer->job = host.device().network.monitor(url, [&stage = host, report = std::move(report)](bool reachable) {
        // The report is copied into the turn because it may cancel the monitor, which destroys the
        // closure it came from. Nothing here ends the transfer, so reports go on until it is
        // cancelled or its scope clears.
        stage.turn([report, reachable] { report(reachable); });
    });
    return Subscription{transfer};
}

Subscription Scope::onClose(Action action)
{
    // An error must not cut the closing short, nor leave a destructor.
    return Subscription{
        owner->make<Finaliser>("closing action", [&loop = host.engine().loop, action = std::move(action)] {
            // The closure works with the loop alone and not with the scope, which may be in its
            // destructor by now.
            try {
                action();
            } catch (const MovieError& error) {
                loop.report({Problem::Kind::BrokenMovie, error.what()});
            }
        })};
}

} // namespace zunto
