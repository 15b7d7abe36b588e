/*
 * Takes a driver's screen size and random source from its stage, and raises its end event.
 */
#include "runtime/driver.h"

#include <utility>

namespace zunto {

Driver::Driver(Stage& stage, ScreenForm form) : Driver(stage, displaySettings(stage.info(), stage.size(), form)) {}

Driver::Driver(Stage& stage, Size screen)
    : stage(stage), scope(stage, "driver"), random(stage.random()), W(screen.width), H(screen.height)
{
}

void Driver::finish()
{
    // The flag is set before the raise, so a nested call does nothing.
    if (scope.isOpen() && !std::exchange(finished, true))
        stage.raise(events::goBackToMainSongPage);
}

} // namespace zunto
