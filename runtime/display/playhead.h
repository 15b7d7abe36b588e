#pragma once

#include "runtime/display/node.h"
#include "runtime/engine/effect.h"

#include <map>

namespace zunto {

class TextEngine;

/// A fresh instance of a symbol, on its start frame.
NodePtr instantiate(const SymbolPtr& symbol, TextEngine& text, int startFrame = 1, bool stopped = false);

/// Where an instance of a timeline stands, and the children that the timeline has given it.
struct Playhead {
    Playhead(Node& node, const Timeline& timeline, TextEngine& text);
    ~Playhead();

    const Timeline& timeline;
    int frame = 0;
    bool playing = true;
    std::uint64_t entries = 0; ///< How many times it has entered a frame.

    /// Goes to a frame as playing does, so that the frame's authored action acts.
    void arriveAt(int target);
    /// Goes to a frame on command, and runs its script.
    void goTo(int target, bool play);
    void setScript(int frame, const std::shared_ptr<Hook>& script);
    /// Runs the script of the present frame, unless the clip is off the display.
    void runScript() const;

private:
    void show(int target);
    void place(int index);

    Node& node;
    TextEngine& text;
    std::vector<NodePtr> slots; ///< For each placement its instance, while the playhead is within its frames.
    std::map<int, std::weak_ptr<Hook>> scripts;
};

/// A clip that has entered a frame by playing.
struct Entry {
    NodePtr node;
    std::uint64_t count; ///< Its playhead's `entries` just after.
};

/// Advances every playing clip of a tree by one frame. No application code runs.
void advanceTree(Node& node, std::vector<Entry>& entered);

} // namespace zunto
