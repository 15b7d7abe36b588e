#pragma once

#include "runtime/engine/effect.h"
#include "runtime/input/pointer_event.h"

namespace zunto {

/// One scope's handler for one kind of pointer event on one object.
class Listener : public Effect {
public:
    explicit Listener(Pointer event) : Effect("listener"), event(event) {}

    const Pointer event;
    std::shared_ptr<PointerHandler> handler;
};

/// The listeners of an object. They end with it.
struct Listeners {
    ~Listeners() // NOLINT(bugprone-exception-escape): only running out of memory can throw here.
    {
        for (const auto& listener : list.snapshot())
            listener->end();
    }

    std::shared_ptr<Listener> find(const Owner& owner, Pointer event)
    {
        for (auto& listener : list.snapshot())
            if (listener->event == event && listener->belongsTo(owner))
                return listener;
        return nullptr;
    }

    EffectList<Listener> list;
};

} // namespace zunto
