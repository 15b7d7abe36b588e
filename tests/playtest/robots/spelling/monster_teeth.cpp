#include "tests/playtest/robots/spelling/brushing.h"

namespace zunto {

/// Brushes the dirty teeth until the letter shows on each.
void playMonsterTeeth(Child& child)
{
    while (child.playing())
        brushTeeth(child, 1, "inner1");
}

} // namespace zunto
