/*
 * Builds the engine around a root node that has a stage size, and advances it tick by tick in a
 * fixed order. Motions, timelines and the drag are updated first, then the frame handlers run, and
 * last the scripts of clips that have entered a frame. Handlers thus start from a tree that has
 * already advanced.
 */
#include "runtime/engine/engine.h"

#include "runtime/display/playhead.h"

namespace zunto {
namespace {

Clip makeRoot(Size size)
{
    const auto node = std::make_shared<Node>();
    node->name = "root";
    node->stageSize = size;
    return Clip{node};
}

} // namespace

Engine::Engine(const Device& device, Size size)
    : device(device), loop(device.clock), files(device.fileSystem, device.applicationFolder, device.storageFolder),
      random(device.seed), root(makeRoot(size)), mixer(loop, device.audio, files), finger(loop, root),
      nextTick(toSeconds(loop.now()) + 1 / frameRate)
{
}

void Engine::tick()
{
    ++ticks;
    for (const auto& motion : motions.snapshot())
        motion->update();
    // The entries share ownership of their nodes, so a clip that a handler removes can still be
    // examined below.
    std::vector<Entry> entered;
    advanceTree(root.node(), entered);
    finger.updateDrag();

    for (const auto& handler : frameHandlers.snapshot())
        loop.turn([&] { handler->run(); });
    // A clip that a handler has sent elsewhere has had that frame's script already.
    for (const Entry& entry : entered)
        if (const Playhead& head = *entry.node->playhead; head.entries == entry.count)
            loop.turn([&] { head.runScript(); });
}

} // namespace zunto
