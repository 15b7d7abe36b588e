/*
 * Registers playSong under the key that songs are played by.
 */
#include "tests/playtest/robots/all_robots.h"

namespace zunto {

void playSong(Child& child);

void addSongRobots(Robots& robots)
{
    robots.add("GeneralDocClass", playSong);
}

} // namespace zunto
