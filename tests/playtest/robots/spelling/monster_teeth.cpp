#include "games/spelling/contract.h"
#include "tests/playtest/robots/spelling/brushing.h"

namespace zunto {

namespace teeth = spelling::teeth;

/// Brushes the dirty teeth until the letter shows on each.
void playMonsterTeeth(Child& child)
{
    while (child.playing())
        brushTeeth(child, 1, teeth::letter::reach);
}

} // namespace zunto
