#pragma once

#include "runtime/input/finger.h"
#include "runtime/ports/device.h"
#include "runtime/sound/mixer.h"
#include "runtime/time/motion.h"

namespace zunto {

/// The parts behind a Stage, which its scopes share.
struct Engine {
    Engine(const Device& device, Size size);

    const Device device;
    Loop loop;
    Files files;
    Random random;
    Clip root;
    Mixer mixer;
    Finger finger;
    EffectList<Motion> motions;
    EffectList<Hook> frameHandlers;
    std::vector<const Owner*> owners;

    bool active = true;
    double frameRate = 24;
    double nextTick; ///< In seconds.
    std::uint64_t ticks = 0;

    void tick();
};

} // namespace zunto
