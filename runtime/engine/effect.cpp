/*
 * Runs, replaces and ends the effects that owners hold. Ending moves an effect from its owner's
 * list to the graveyard, which lets go of it when emptied.
 */
#include "runtime/engine/effect.h"

namespace zunto {

void Graveyard::empty()
{
    // A destructor may bury more.
    while (!waiting.empty()) {
        std::vector<std::shared_ptr<void>> batch;
        batch.swap(waiting);
    }
}

void Effect::end()
{
    if (!owner)
        return;
    owner->graveyard.bury(std::move(*place));
    owner->alive.erase(place);
    // This is cleared before `ended` runs, so a further `end` from in there returns at once.
    owner = nullptr;
    ended();
}

void Owner::adopt(const std::shared_ptr<Effect>& effect)
{
    if (!open)
        return;
    effect->owner = this;
    effect->place = alive.insert(alive.end(), effect);
}

void Owner::clear()
{
    // The list is read afresh each time, since ending one effect may end others.
    while (!alive.empty())
        alive.back()->end();
}

Hook::Hook(const char* kind, const void* list, Action action)
    : Effect(kind), list(list), action(std::make_shared<Action>(std::move(action)))
{
}

void Hook::run() const
{
    if (!active())
        return;
    const auto running = action; // The action may replace itself.
    (*running)();
}

bool Hook::absorb(Effect& newer)
{
    const auto* hook = dynamic_cast<const Hook*>(&newer);
    if (!hook || !list || hook->list != list || !sharesOwnerWith(newer))
        return false;
    action = hook->action;
    return true;
}

} // namespace zunto
