#pragma once

#include "runtime/stage.h"

namespace zunto {

/// The host's buttons over a running item, as far as a game may touch them. The host fills it for each item; a game
/// that is run without a host gets one that has no buttons.
class HostButtons {
public:
    virtual ~HostButtons() = default;

    /// The back button, for a game that sizes, places, moves or shows it; nothing while the host shows none.
    virtual Clip back() const = 0;
    /// For the rest of the item.
    virtual void hideBack() = 0;
    /// For the rest of the item, also if it has not appeared yet.
    virtual void hideSkip() = 0;
    /// A new button with the look and the name of the back button, not yet on the display, for a game that must
    /// decide itself what its back does.
    virtual Clip backLook() const = 0;
};

/// For a game that runs without a host: its buttons are clips that are never on the display.
class NoHostButtons final : public HostButtons {
public:
    explicit NoHostButtons(const Stage& stage) : stage(stage), button(stage.makeClip()) {}

    Clip back() const override { return button; }
    void hideBack() override { button.hide(); }
    void hideSkip() override {}
    Clip backLook() const override { return stage.makeClip(); }

private:
    const Stage& stage;
    Clip button;
};

} // namespace zunto
