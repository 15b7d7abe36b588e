#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

using namespace puzzles::sorting;

/// Once the belt has stopped, puts the noun card into the box labelled for nouns and the other into the other box.
void playSortAdjective(Child& child)
{
    Point last;
    while (child.playing()) {
        const Clip noun = child.movie()[nounCard];
        const Clip adjective = child.movie()[adjectiveCard];
        const Point now = noun.position();
        const bool resting = now == last;
        last = now;
        if (!resting) {
            child.wait(100ms);
            continue;
        }
        const bool firstIsNoun = child.read(child.movie()[boxes[0]][labelHolders[0]][labelField][word]) == nounLabel;
        const Clip nounBox = child.movie()[boxes[firstIsNoun ? 0 : 1]];
        const Clip adjectiveBox = child.movie()[boxes[firstIsNoun ? 1 : 0]];
        if (noun.visible() && nounBox.y() < child.screen().bottom() + 1)
            child.dragOnto(noun, nounBox);
        if (adjective.visible() && adjectiveBox.y() < child.screen().bottom() + 1)
            child.dragOnto(adjective, adjectiveBox);
        child.wait(100ms);
    }
}

} // namespace zunto
