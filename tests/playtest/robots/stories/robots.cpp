#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playStory(Child& child);

void addStoryRobots(Robots& robots)
{
    robots.add("story", playStory);
}

} // namespace zunto
