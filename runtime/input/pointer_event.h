#pragma once

#include "runtime/clip.h"

#include <concepts>
#include <functional>

namespace zunto {

enum class Pointer : std::uint8_t {
    Press,
    Move,
    Release,
    Tap, ///< After the release, to the innermost object that contains the targets of both press and release.
    Enter, ///< The held pointer has come onto the object or one of its children; a press does that too. No bubbling.
    Leave ///< The held pointer has moved off them. No bubbling.
};

struct PointerEvent {
    Clip target; ///< The innermost object that was hit.
    Clip listener; ///< The object that is listened on.
    Point position; ///< In root coordinates.
};

/// Any callable that takes a PointerEvent, or takes nothing.
struct PointerHandler {
    template <std::invocable<const PointerEvent&> F>
    PointerHandler(F handler) : call(std::move(handler))
    {
    }
    template <std::invocable F>
    PointerHandler(F handler) : call([handler = std::move(handler)](const PointerEvent&) mutable { handler(); })
    {
    }

    std::function<void(const PointerEvent&)> call;
};

struct DragOptions {
    bool centred = false; ///< The object's origin jumps to the pointer; otherwise it keeps its offset.
    std::optional<Rect> bounds; ///< For its origin, in its parent's space.
    std::function<void()> onDrop; ///< Runs at the release, wherever that falls, before the release listeners.
};

} // namespace zunto
