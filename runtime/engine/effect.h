#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zunto {

class Owner;

/// Keeps what has been given up until no callback is running any more.
class Graveyard {
public:
    void bury(std::shared_ptr<void> object) { waiting.push_back(std::move(object)); }
    void empty();

private:
    std::vector<std::shared_ptr<void>> waiting;
};

/// Something that a scope has set going. It is active from its adoption by an Owner until it ends.
class Effect : public std::enable_shared_from_this<Effect> {
public:
    explicit Effect(const char* kind) : kind(kind) {}
    virtual ~Effect() = default;

    const char* const kind; ///< What the census calls it.

    bool active() const { return owner != nullptr; }
    bool belongsTo(const Owner& other) const { return owner == &other; }
    bool sharesOwnerWith(const Effect& other) const { return owner && owner == other.owner; }
    /// The object lives on until the stack has unwound, so its own callback may do this.
    void end();
    /// Takes on the work of an effect that is replacing it, where that lets it keep its place in a list.
    virtual bool absorb(Effect& /*newer*/) { return false; }

protected:
    /// Called once, when it stops being active.
    virtual void ended() {}

    template <typename Self>
    std::shared_ptr<Self> sharedAs()
    {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    friend Owner;
    Owner* owner = nullptr;
    std::list<std::shared_ptr<Effect>>::iterator place;
};

/// The inside of a Scope: the effects that are alive in it.
class Owner {
public:
    Owner(Graveyard& graveyard, std::string name) : name(std::move(name)), graveyard(graveyard) {}

    const std::string name;
    bool open = true;

    /// Makes an effect, which is active unless the owner is closed.
    template <typename Kind, typename... Args>
    std::shared_ptr<Kind> make(Args&&... args)
    {
        auto effect = std::make_shared<Kind>(std::forward<Args>(args)...);
        adopt(effect);
        return effect;
    }

    /// Ends them all, the newest first.
    void clear();
    const std::list<std::shared_ptr<Effect>>& effects() const { return alive; }

private:
    friend Effect;
    void adopt(const std::shared_ptr<Effect>& effect);

    Graveyard& graveyard;
    std::list<std::shared_ptr<Effect>> alive;
};

/// Effects of one kind in order of arrival. The list keeps none of them alive.
template <typename Kind>
class EffectList {
public:
    void add(const std::shared_ptr<Kind>& effect)
    {
        if (entries.size() == entries.capacity())
            sweep();
        entries.push_back(effect);
    }

    /// Those that are active now. A dispatch walks this copy, and must skip any that has ended meanwhile.
    std::vector<std::shared_ptr<Kind>> snapshot()
    {
        sweep();
        return {entries.begin(), entries.end()};
    }

private:
    void sweep()
    {
        std::erase_if(entries, [](const std::weak_ptr<Kind>& entry) {
            const auto effect = entry.lock();
            return !effect || !effect->active();
        });
    }

    std::vector<std::weak_ptr<Kind>> entries;
};

/// An action that runs whenever its occasion comes: a frame, a named event, or a clip entering a frame.
class Hook : public Effect {
public:
    using Action = std::function<void()>;

    Hook(const char* kind, const void* list, Action action);

    void run() const;
    bool absorb(Effect& newer) override;

private:
    const void* list; ///< Tells which hooks wait for the same occasion.
    std::shared_ptr<Action> action;
};

/// Runs an action when it is ended.
class Finaliser : public Effect {
public:
    Finaliser(const char* kind, std::function<void()> action) : Effect(kind), action(std::move(action)) {}

private:
    void ended() override { action(); }

    std::function<void()> action;
};

} // namespace zunto
