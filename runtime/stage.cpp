/*
 * Puts one front on the engine's loop, mixer, pointer, display root and tick clock. The device
 * calls `advance` when `nextWake` falls due; it runs due work, then a pending pointer move, then
 * at most one tick, and ends with an empty turn. Presses, moves, releases and the back key run due
 * work first, so input meets a state that is up to date with the clock. Other methods forward to a
 * part, or build clips from movies, symbols, images and text.
 */
#include "runtime/stage.h"

#include "runtime/base/log.h"
#include "runtime/display/playhead.h"
#include "runtime/engine/engine.h"
#include "runtime/input/picking.h"
#include "runtime/movie_error.h"
#include "runtime/ports/system.h"
#include "runtime/ports/text_engine.h"

#include <algorithm>

namespace zunto {

Stage::Stage(const Device& device, Size size) : parts(std::make_unique<Engine>(device, size)) {}

Stage::~Stage()
{
    // Retired objects may own scopes, which need the engine in order to close.
    parts->loop.graveyard.empty();
}

const Clip& Stage::root() const
{
    return parts->root;
}

Size Stage::size() const
{
    return *root().node().stageSize;
}

Duration Stage::now() const
{
    return parts->loop.now();
}

Random& Stage::random() const
{
    return parts->random;
}

const Files& Stage::files() const
{
    return parts->files;
}

const Device& Stage::device() const
{
    return parts->device;
}

const DeviceInfo& Stage::info() const
{
    return device().system.info();
}

double Stage::frameRate() const
{
    return parts->frameRate;
}

void Stage::setFrameRate(double framesPerSecond)
{
    // The last tick stays the reference: with the next tick at 10.00 s and 20 frames a second it
    // was at 9.95 s, so a change to 25 moves the next one to 9.99 s. The clamp also keeps the
    // divisor from being zero.
    const double lastTick = parts->nextTick - 1 / parts->frameRate;
    parts->frameRate = std::clamp(framesPerSecond, 1.0, 240.0);
    parts->nextTick = lastTick + 1 / parts->frameRate;
}

Point Stage::pointer() const
{
    return parts->finger.position();
}

bool Stage::pointerDown() const
{
    return parts->finger.down();
}

Clip Stage::targetAt(Point onRoot) const
{
    return Clip{chainAt(root().node(), onRoot).front()};
}

void Stage::raise(std::string_view event)
{
    parts->loop.raise(event);
}

void Stage::stopAllSounds()
{
    parts->mixer.stopAll();
}

void Stage::stopAllSoundsButPlayOuts()
{
    parts->mixer.stopAllButPlayOuts();
}

void Stage::retire(std::shared_ptr<void> object)
{
    parts->loop.graveyard.bury(std::move(object));
}

Clip Stage::makeClip() const
{
    return Clip{std::make_shared<Node>()};
}

TextField Stage::makeText(TextBox box) const
{
    return TextField{Clip{zunto::instantiate(std::make_shared<const Symbol>(std::move(box)), device().text)}};
}

Clip Stage::makeImage(std::shared_ptr<const Image> image) const
{
    Clip made = makeClip();
    made.node().image = std::move(image);
    return made;
}

Clip Stage::instantiate(MoviePtr movie) const
{
    // A font that cannot be added is only logged; the instance is made all the same.
    for (const Font& font : movie->fonts)
        if (const Result<> added = device().text.addFont(font.name, font.bytes); !added)
            log::warn("the font {} is unusable: {}", font.name, added.error());
    const NodePtr node = zunto::instantiate(movie->root, device().text);
    node->movieRoot = true;
    // The node shares ownership of the movie, and `movieOf` finds it there. It is moved last
    // because the lines above still read it.
    node->movie = std::move(movie);
    return Clip{node};
}

const Movie& Stage::movieOf(const Clip& movieRoot) const
{
    // The search starts at the clip itself and goes up, so the nearest movie answers when one
    // movie sits inside another.
    for (const Node* node = &movieRoot.node(); node; node = node->parent)
        if (node->movie)
            return *node->movie;
    throw MovieError{movieRoot.path() + " is in no movie"};
}

bool Stage::hasSymbol(const Clip& movieRoot, std::string_view symbol) const
{
    return movieOf(movieRoot).find(symbol) != nullptr;
}

Clip Stage::makeSymbol(const Clip& movieRoot, std::string_view symbol) const
{
    const SymbolPtr found = movieOf(movieRoot).find(symbol);
    if (!found)
        throw MovieError{"missing symbol: " + std::string{symbol} + " of " + movieRoot.path()};
    return Clip{zunto::instantiate(found, device().text)};
}

void Stage::advance()
{
    Engine& engine = *parts;
    engine.loop.runDue();
    if (engine.finger.nextMoveDue() <= now())
        engine.finger.deliverMove();
    // At 20 frames a second, a tick due at 1.00 s and run at 1.01 s puts the next at 1.05 s; run
    // at 1.20 s, it puts it at 1.225 s, half a frame ahead.
    if (fromSeconds(engine.nextTick) <= now()) {
        // Under load the movie slows down: lost time is not made up.
        engine.nextTick = std::max(engine.nextTick + 1 / engine.frameRate, toSeconds(now()) + 0.5 / engine.frameRate);
        // The next tick is set before this one runs, so a frame rate changed during the tick is
        // worked out from the new value.
        engine.tick();
    }
    turn([] {}); // Frees what code outside any turn has retired.
}

Duration Stage::nextWake() const
{
    return std::min({fromSeconds(parts->nextTick), parts->loop.nextDue(), parts->finger.nextMoveDue()});
}

std::uint64_t Stage::ticks() const
{
    return parts->ticks;
}

std::uint64_t Stage::revision() const
{
    return root().node().revision;
}

void Stage::press(Point position)
{
    parts->loop.runDue();
    parts->finger.press(position);
}

void Stage::move(Point position)
{
    parts->loop.runDue();
    parts->finger.move(position);
}

void Stage::release(Point position)
{
    parts->loop.runDue();
    parts->finger.release(position, true);
}

void Stage::cancelPointer()
{
    // `false` marks a release that makes no tap.
    parts->finger.release(pointer(), false);
}

void Stage::wheel(Point position, double distance)
{
    parts->finger.wheel(position, distance);
}

void Stage::backKey()
{
    parts->loop.runDue();
    turn([this] {
        // Quits only when nothing listened for the event.
        if (!parts->loop.raise(events::backKey))
            device().system.quit();
    });
}

void Stage::setActive(bool active)
{
    // Repeating the current state does nothing, so the listeners hear only real changes.
    if (std::exchange(parts->active, active) == active)
        return;
    // The pointer is let go before the `deactivate` listeners run, so they do not meet a press
    // still held.
    if (!active)
        cancelPointer();
    device().audio.setMuted(!active);
    turn([&] { raise(active ? events::activate : events::deactivate); });
}

void Stage::turn(const std::function<void()>& action)
{
    parts->loop.turn(action);
}

std::vector<Problem> Stage::takeProblems()
{
    return parts->loop.takeProblems();
}

std::vector<std::string> Stage::census() const
{
    std::vector<std::string> lines;
    // A closed scope loses its own line, but its remaining effects are still listed. An open
    // "host" with one timer gives "host: scope" and "host: timer".
    for (const Owner* owner : parts->owners) {
        if (owner->open)
            lines.push_back(owner->name + ": scope");
        for (const auto& effect : owner->effects())
            lines.push_back(owner->name + ": " + effect->kind);
    }
    std::ranges::sort(lines);
    return lines;
}

} // namespace zunto
