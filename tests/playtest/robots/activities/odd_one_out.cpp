/*
 * Both robots tap clips picked by name alone, and look them up afresh on each pass until play
 * ends.
 */
#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playOddOneOut(Child& child)
{
    while (child.playing())
        child.tapAny(child.seen(std::string{activities::odd::right} + "_*"));
}

void playOddOut(Child& child)
{
    while (child.playing())
        child.tapAny(child.seen(activities::odd::water::odd));
}

} // namespace zunto
